#pragma once
// Binds a social account to this install's player at the web service and stores the answer:
// the (possibly different) player id, device id, avatar link, name and login token. The success
// callback hears whether the player id changed, so the caller reloads its data. A 200 whose body
// is not an object with all five members is a failure and stores nothing.
//
// Only the latest caller hears the outcome: a new request replaces the stored callbacks.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/SingletonObject.h"
#include "services/AuthInfoBody.h"

namespace TarvexSDK::SocialPlatforms {

class BindAccountHelper final : public SingletonObject<BindAccountHelper> {
 public:
  using OnLoginFailedEvent = std::function<void(const std::string& message)>;
  using OnLoginSuccessEvent = std::function<void(bool needReloadData)>;
  using OnLogoutFinishedEvent = std::function<void(bool success)>;

  static constexpr std::string_view LOGIN_PATH = "/v4/games/services/login";
  static constexpr std::string_view LOGOUT_PATH = "/v4/games/services/logout";

  BindAccountHelper() = default;

  void RequestBindAccount(const AuthInfoBody& body, OnLoginFailedEvent onLoginFailed, OnLoginSuccessEvent onLoginSuccess);
  void RequestBindAccount(const std::string& body, OnLoginFailedEvent onLoginFailed, OnLoginSuccessEvent onLoginSuccess);
  // Logs out at the web service (not at the social-login service). Nothing sends it yet.
  void Logout(OnLogoutFinishedEvent callback);
  // Both logouts: on 200 the social-login state and the avatar are forgotten; the callback hears
  // whether it worked.
  static void PostLogout(std::string_view path, const std::string& body, OnLogoutFinishedEvent callback, bool logReply);

 private:
  void OnLoginRequestFinished(std::int64_t status, const std::string& message, const std::string& json);

  OnLoginFailedEvent onLoginFailed;
  OnLoginSuccessEvent onLoginSuccess;
};

}  // namespace TarvexSDK::SocialPlatforms
