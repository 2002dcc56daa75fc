#pragma once
// The social login: brings the social-login service up if needed, logs the user in (no login
// screen when a user is already logged in) and hands the account to BindAccountHelper. A
// service that cannot start and a login the user closes end in the failure callback; after
// that a new Login starts from the beginning.
#include <functional>
#include <string>
#include <string_view>

#include "core/SingletonObject.h"
#include "services/BindAccountHelper.h"

namespace TarvexSDK::SocialPlatforms {

class FacebookHelper final : public SingletonObject<FacebookHelper> {
 public:
  using OnLoginFailedEvent = BindAccountHelper::OnLoginFailedEvent;
  using OnLoginSuccessEvent = BindAccountHelper::OnLoginSuccessEvent;
  using OnLogoutFinishedEvent = BindAccountHelper::OnLogoutFinishedEvent;

  static constexpr std::string_view LOGIN_PATH = "/v3/games/facebook/login";
  static constexpr std::string_view LOGOUT_PATH = "/v3/games/facebook/logout";
  static constexpr std::string_view kInitFailed = "Failed to initialize the Facebook SDK";
  static constexpr std::string_view kCancelled = "User cancelled login";

  FacebookHelper() = default;

  void Login(OnLoginFailedEvent onLoginFailed, OnLoginSuccessEvent onLoginSuccess);
  // Logs out at the web service (not at the social-login service). Nothing sends it yet.
  void Logout(OnLogoutFinishedEvent callback);

 private:
  void OnInitComplete();
  void LoginOrBind();
  void OnLoginAnswer();
  void Bind();
  void Fail(std::string_view message);

  OnLoginFailedEvent onLoginFailed;
  OnLoginSuccessEvent onLoginSuccess;
};

}  // namespace TarvexSDK::SocialPlatforms
