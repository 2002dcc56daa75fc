/*
 * Sends one GET for a board and turns the reply into a single call of either action. FetchInfo and
 * OnFetchInfoFinished both end in Finish, which works on the shared Actions, so whichever reply
 * comes first uses them up.
 */
#include "services/LeaderboardFetchPeriodicallyInfoTask.h"

#include <utility>

#include "services/JsonHelper.h"
#include "services/RestClient.h"

namespace TarvexSDK::SocialPlatforms {

LeaderboardFetchPeriodicallyInfoTask::LeaderboardFetchPeriodicallyInfoTask(int id, OnFailed onFailed,
                                                                           OnSuccess onSuccess)
    : BaseLeaderboardTask(id), actions(std::make_shared<Actions>(Actions{std::move(onFailed), std::move(onSuccess)})) {}

std::string LeaderboardFetchPeriodicallyInfoTask::Path() const {
  std::string path(PATH);
  // Id 42 gives "/v3/games/leaderboards/42/scopes/periodically/info"; the 3 is the length of
  // "{0}", which PATH must contain or replace throws.
  path.replace(path.find("{0}"), 3, std::to_string(leaderboardId));
  return path;
}

void LeaderboardFetchPeriodicallyInfoTask::FetchInfo() {
  // The callback holds the actions and not `this`, so the task may be destroyed before the reply
  // arrives.
  Network::RestClient::SendGetRequest(Path(), std::nullopt,
                                      [held = actions](std::int64_t status, const std::string& message, const std::string& json) {
                                        Finish(*held, status, message, json);
                                      });
}

void LeaderboardFetchPeriodicallyInfoTask::OnFetchInfoFinished(std::int64_t status, const std::string& message,
                                                               const std::string& json) {
  Finish(*actions, status, message, json);
}

void LeaderboardFetchPeriodicallyInfoTask::Finish(Actions& held, std::int64_t status, const std::string& message,
                                                  const std::string& json) {
  // Both are emptied before either is called, so a second reply, even one arriving from inside an
  // action, finds nothing to call.
  OnFailed failed = std::exchange(held.onFailed, nullptr);
  OnSuccess success = std::exchange(held.onSuccess, nullptr);
  if (status == 200) {
    const auto reply = Others::JsonHelper::ParseObject(json);
    const bool present = reply && reply->contains("remainSeconds") && !reply->at("remainSeconds").is_null();
    PeriodicallyLeaderboardInfo info;
    if (reply && present) info.remainSeconds = Others::JsonHelper::IntMember(*reply, "remainSeconds");
    // Absent or null passes with no value, 3600 passes with 3600; "soon" or 5000000000 is present
    // but unreadable, so the two sides differ and it fails.
    if (reply && present == info.remainSeconds.has_value()) {
      if (success) success(info);
      return;
    }
    if (failed) failed("The server's answer could not be read");
    return;
  }
  if (failed) failed(message);
}

}  // namespace TarvexSDK::SocialPlatforms
