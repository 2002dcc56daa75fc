#include "services/FacebookHelper.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/sdk/SocialLogin.h"
#include "services/AuthInfoBody.h"
#include "services/ZelvorPlayerPrefs.h"

namespace TarvexSDK::SocialPlatforms {

using Core::ZelvorPlayerPrefs;
using sdk::SocialLogin;

void FacebookHelper::Login(OnLoginFailedEvent failed, OnLoginSuccessEvent success) {
  onLoginFailed = std::move(failed);
  onLoginSuccess = std::move(success);
  if (SocialLogin::IsInitialized()) {
    LoginOrBind();
    return;
  }
  // The helper lives for the process: the answers may always reach it through Instance.
  SocialLogin::Init([] { Instance().OnInitComplete(); },
                    [](bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); });
}

void FacebookHelper::OnInitComplete() {
  if (SocialLogin::IsInitialized()) {
    LoginOrBind();
    return;
  }
  engine::Debug::Log("{}", kInitFailed);
  Fail(kInitFailed);
}

void FacebookHelper::LoginOrBind() {
  if (SocialLogin::IsLoggedIn()) {
    Bind();
    return;
  }
  SocialLogin::LogInWithReadPermissions({"public_profile", "email"},
                                        [](const sdk::LoginResult&) { Instance().OnLoginAnswer(); });
}

void FacebookHelper::OnLoginAnswer() {
  if (SocialLogin::IsLoggedIn()) {
    Bind();
    return;
  }
  engine::Debug::Log("{}", kCancelled);
  Fail(kCancelled);
}

void FacebookHelper::Bind() {
  const std::optional<sdk::AccessToken> token = SocialLogin::CurrentAccessToken();
  AuthInfoBody body;
  body.authId = token ? token->userId : std::string();
  body.authToken = token ? token->tokenString : std::string();
  body.playerId = ZelvorPlayerPrefs::PlayerId();
  body.deviceId = ZelvorPlayerPrefs::DeviceId();
  body.advertisingId = ZelvorPlayerPrefs::AdvertisingId().value_or("");
  BindAccountHelper::Instance().RequestBindAccount(body, onLoginFailed, onLoginSuccess);
}

void FacebookHelper::Fail(std::string_view message) {
  if (OnLoginFailedEvent failed = std::exchange(onLoginFailed, nullptr)) failed(std::string(message));
}

void FacebookHelper::Logout(OnLogoutFinishedEvent callback) {
  nlohmann::ordered_json body;
  body["playerId"] = ZelvorPlayerPrefs::PlayerId();
  body["deviceId"] = ZelvorPlayerPrefs::DeviceId();
  BindAccountHelper::PostLogout(LOGOUT_PATH, body.dump(), std::move(callback), false);
}

}  // namespace TarvexSDK::SocialPlatforms
