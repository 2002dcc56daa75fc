/*
 * Builds the player registration request as JSON, posts it through RestClient and turns the raw
 * reply into one completion call. Report serialises the body at once, so it carries the device
 * facts and stored name of that moment. When the reply comes, Finished looks at the status before
 * the body and ends in either the success call or the failure call, never both.
 */
#include "services/ReportPlayerTask.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"
#include "services/JsonHelper.h"
#include "services/RestClient.h"
#include "services/ZelvorPlayerPrefs.h"

namespace TarvexSDK::SocialPlatforms {

using Core::ZelvorPlayerPrefs;
using Others::JsonHelper;

namespace {

// An absent value becomes JSON null, so its member is still present in the body; an empty text
// stays "".
nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

// Success needs status 200 and all three members. A 200 with only playerId and name is logged,
// traced with the reason "bad_reply" and completed as a failure; a 404 is traced by its status
// alone.
void Finished(const ReportPlayerTask::OnReportPlayerFinished& done, std::int64_t status, const std::string& message,
              const std::string& json) {
  engine::Debug::Log("ReportPlayerTask {} {}", status, message);
  if (status == 200) {
    if (const auto reply = JsonHelper::ParseObject(json)) {
      const auto playerId = JsonHelper::IntMember(*reply, "playerId");
      const auto deviceId = JsonHelper::TextMember(*reply, "deviceId");
      const auto name = JsonHelper::TextMember(*reply, "name");
      if (playerId && deviceId && name) {
        if (done) done(true, *playerId, deviceId, name);
        return;
      }
    }
    // The body may hold ids: say what is wrong, not what came.
    engine::Debug::LogError("ReportPlayerTask: the reply is not an object with playerId, deviceId and name");
    engine::Trace::Event("player_registration_failed", {{"status", status}, {"reason", "bad_reply"}});
  } else {
    engine::Trace::Event("player_registration_failed", {{"status", status}});
  }
  if (done) done(false, -1, std::nullopt, std::nullopt);
}

}  // namespace

ReportPlayerTask::ReportPlayerTask(OnReportPlayerFinished onFinished)
    : onReportPlayerFinished(std::move(onFinished)) {}

std::string ReportPlayerTask::Body(const std::optional<std::string>& advertisingId) {
  const engine::DeviceFacts device = engine::DeviceInfo::Facts();
  nlohmann::ordered_json body;
  body["advertisingId"] = TextOrNull(advertisingId);
  body["name"] = TextOrNull(ZelvorPlayerPrefs::PlayerName());
  body["dModel"] = device.model;
  body["dName"] = device.name;
  body["dIdentifier"] = device.identifier;
  body["dOs"] = device.operatingSystem;
  body["dCpuCount"] = device.processorCount;
  body["dMemory"] = device.systemMemoryMB;
  body["dLanguage"] = device.systemLanguage;
  body["afid"] = ZelvorPlayerPrefs::AppsFlyerId();
  return body.dump();
}

void ReportPlayerTask::Report(const std::optional<std::string>& advertisingId) {
  Network::RestClient::SendPostRequest(
      PATH, Body(advertisingId),
      [done = onReportPlayerFinished](std::int64_t status, const std::string& message, const std::string& json) {
        Finished(done, status, message, json);
      });
}

}  // namespace TarvexSDK::SocialPlatforms
