#pragma once
// Stand-in for the social-login SDK: init with an init-complete and a visibility callback,
// app activation, the link the game was opened with, the logged-in test, login with read
// permissions answering success, cancel or error as configured, and the access token's user id
// and token text. Every callback runs on the main thread, after "latencySeconds".
//
// Behaviour from "standIns.socialLogin" ({"initSucceeds", "loggedIn", "outcome": "success" |
// "cancel" | "error", "error", "userId", "token", "appLink", "hidesGame", "latencySeconds"}) or
// Configure. With "hidesGame" the login screen hides the game (visibility false) while it is
// open. The token is a secret: never logged. App events go to "social.jsonl".
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct AccessToken {
  std::string userId;
  std::string tokenString;
  std::vector<std::string> permissions;
};

struct LoginResult {
  bool cancelled = false;
  std::string error;  // empty unless the login failed
  std::optional<AccessToken> accessToken;
};

struct AppLinkResult {
  std::string url;  // empty when the game was not opened through a link
  std::string error;
};

enum class LoginOutcome { Success, Cancel, Error };

struct SocialLoginBehaviour {
  bool initSucceeds = true;
  bool loggedIn = false;  // a user is logged in from an earlier run
  LoginOutcome outcome = LoginOutcome::Success;
  std::string error = "login failed";
  std::string userId = "10000000000001";
  std::string token = "stand-in-access-token";
  std::string appLink;
  bool hidesGame = true;
  double latencySeconds = 0.2;

  static SocialLoginBehaviour FromSettings();
};

class SocialLogin final {
 public:
  SocialLogin() = delete;
  static constexpr std::string_view kFile = "social.jsonl";

  static bool IsInitialized();
  static void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onVisibilityChanged);
  static void ActivateApp();
  static void GetAppLink(std::function<void(const AppLinkResult&)> callback);
  static bool IsLoggedIn();
  static void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(const LoginResult&)> callback);
  static std::optional<AccessToken> CurrentAccessToken();
  static void LogAppEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& parameters);
  static void LogOut();

  static int ActivationCount();
  // How often the login screen was opened.
  static int LoginScreenCount();

  static void Configure(SocialLoginBehaviour behaviour);
  static void Reset();
};

}  // namespace sdk
