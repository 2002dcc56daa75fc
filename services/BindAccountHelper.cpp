#include "services/BindAccountHelper.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"
#include "services/JsonHelper.h"
#include "services/RestClient.h"
#include "services/ZelvorPlayerPrefs.h"

namespace TarvexSDK::SocialPlatforms {

using Core::ZelvorPlayerPrefs;
using Others::JsonHelper;

void BindAccountHelper::RequestBindAccount(const AuthInfoBody& body, OnLoginFailedEvent failed, OnLoginSuccessEvent success) {
  RequestBindAccount(body.ToJson(), std::move(failed), std::move(success));
}

void BindAccountHelper::RequestBindAccount(const std::string& body, OnLoginFailedEvent failed, OnLoginSuccessEvent success) {
  onLoginFailed = std::move(failed);
  onLoginSuccess = std::move(success);
  // The helper lives for the process, so the reply may always find it.
  Network::RestClient::SendPostRequest(LOGIN_PATH, body, [](std::int64_t status, const std::string& message, const std::string& json) {
    Instance().OnLoginRequestFinished(status, message, json);
  });
}

void BindAccountHelper::OnLoginRequestFinished(std::int64_t status, const std::string& message, const std::string& json) {
  engine::Debug::Log("<color=cyan>OnLoginRequestFinished: {}</color>", status);
  auto fail = [this, status](const std::string& text) {
    engine::Trace::Event("account_bind_failed", {{"status", status}});
    if (OnLoginFailedEvent failed = std::exchange(onLoginFailed, nullptr)) failed(text);
  };
  if (status != 200) {
    fail(message);
    return;
  }
  const auto reply = JsonHelper::ParseObject(json);
  const auto playerId = reply ? JsonHelper::IntMember(*reply, "playerId") : std::nullopt;
  const auto deviceId = reply ? JsonHelper::TextMember(*reply, "deviceId") : std::nullopt;
  const auto avatarUrl = reply ? JsonHelper::TextMember(*reply, "avatarUrl") : std::nullopt;
  const auto name = reply ? JsonHelper::TextMember(*reply, "name") : std::nullopt;
  const auto loginToken = reply ? JsonHelper::TextMember(*reply, "loginToken") : std::nullopt;
  if (!playerId || !deviceId || !avatarUrl || !name || !loginToken) {
    engine::Debug::LogError("BindAccountHelper: the reply is not an object with playerId, deviceId, avatarUrl, name and loginToken");
    fail("The server's answer could not be read");
    return;
  }
  const int previousId = ZelvorPlayerPrefs::PlayerId();
  ZelvorPlayerPrefs::PlayerId(*playerId);
  ZelvorPlayerPrefs::DeviceId(*deviceId);
  ZelvorPlayerPrefs::AvatarUrl(*avatarUrl);
  ZelvorPlayerPrefs::PlayerName(*name);
  ZelvorPlayerPrefs::LoginToken(*loginToken);
  ZelvorPlayerPrefs::FacebookLoggedIn(true);
  const bool needReloadData = previousId != ZelvorPlayerPrefs::PlayerId();
  engine::Trace::Event("account_bound", {{"needReloadData", needReloadData}});
  if (OnLoginSuccessEvent success = std::exchange(onLoginSuccess, nullptr)) success(needReloadData);
}

void BindAccountHelper::Logout(OnLogoutFinishedEvent callback) {
  nlohmann::ordered_json body;
  body["playerId"] = ZelvorPlayerPrefs::PlayerId();
  body["deviceId"] = ZelvorPlayerPrefs::DeviceId();
  body["loginToken"] = ZelvorPlayerPrefs::LoginToken();
  PostLogout(LOGOUT_PATH, body.dump(), std::move(callback), true);
}

void BindAccountHelper::PostLogout(std::string_view path, const std::string& body, OnLogoutFinishedEvent callback,
                                   bool logReply) {
  Network::RestClient::SendPostRequest(
      path, body,
      [callback = std::move(callback), logReply](std::int64_t status, const std::string&, const std::string&) {
        if (logReply) engine::Debug::Log("<color=cyan>Logout: {}</color>", status);
        if (status == 200) {
          ZelvorPlayerPrefs::FacebookLoggedIn(false);
          ZelvorPlayerPrefs::AvatarUrl("");
        }
        if (callback) callback(status == 200);
      });
}

}  // namespace TarvexSDK::SocialPlatforms
