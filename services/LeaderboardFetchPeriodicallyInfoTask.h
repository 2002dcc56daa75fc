#pragma once
// Asks how long a periodic leaderboard still runs. Exactly one of the two actions hears the
// reply, once; a reply that is not an object with an integer (or absent) "remainSeconds" is a
// failure. Nothing sends it yet.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/BaseLeaderboardTask.h"
#include "services/LeaderboardRecords.h"

namespace TarvexSDK::SocialPlatforms {

class LeaderboardFetchPeriodicallyInfoTask final : public BaseLeaderboardTask {
 public:
  using OnFailed = std::function<void(const std::string& message)>;
  using OnSuccess = std::function<void(const PeriodicallyLeaderboardInfo& info)>;
  static constexpr std::string_view PATH = "/v3/games/leaderboards/{0}/scopes/periodically/info";

  LeaderboardFetchPeriodicallyInfoTask(int id, OnFailed onFailed, OnSuccess onSuccess);

  void FetchInfo();
  std::string Path() const;
  // The reply; the action it calls is then gone.
  void OnFetchInfoFinished(std::int64_t status, const std::string& message, const std::string& json);

 private:
  struct Actions {
    OnFailed onFailed;
    OnSuccess onSuccess;
  };
  static void Finish(Actions& actions, std::int64_t status, const std::string& message, const std::string& json);
  std::shared_ptr<Actions> actions;
};

}  // namespace TarvexSDK::SocialPlatforms
