/*
 * Imitates a login SDK inside the process: calls change one shared State, and answers come back
 * through Later, which hands them to the main thread after the configured delay. The entry points
 * fetch the state through Ready, which fills in the behaviour on first use, so no setup call is
 * needed. Init must have completed before logins, tokens, activations and events count. Reset
 * raises a generation number, and answers posted under an older number are dropped.
 */
#include "platform/sdk/SocialLogin.h"

#include <atomic>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/sdk/SdkOutput.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/StandInJson.h"

namespace sdk {
namespace {

// Main thread only, like the SDK it stands for.
struct State {
  // True once the behaviour has been chosen, by Ready from the settings or by Configure, so Ready
  // does not overwrite it.
  bool taken = false;
  SocialLoginBehaviour behaviour;
  bool initialising = false;
  bool initialized = false;
  std::optional<AccessToken> token;
  std::function<void(bool)> visibility;
  int activations = 0;
  int loginScreens = 0;
};

State& S() {
  static State state;
  return state;
}

// Kept outside State because Reset assigns a fresh State; a number inside it would go back to zero
// and old answers could match again.
std::atomic<std::uint64_t> g_generation{0};

State& Ready() {
  State& s = S();
  if (!s.taken) {
    s.behaviour = SocialLoginBehaviour::FromSettings();
    s.taken = true;
    // The token of an earlier run exists from here on, but IsLoggedIn and CurrentAccessToken hide
    // it until Init has completed.
    if (s.behaviour.loggedIn) s.token = AccessToken{s.behaviour.userId, s.behaviour.token, {"public_profile"}};
  }
  return s;
}

// Remembers the generation at posting time. Posted at 3 and due after a Reset made it 4, the
// action is skipped and its callback never runs.
void Later(std::function<void()> action) {
  const std::uint64_t generation = g_generation.load();
  Delivery::OnMain(
      [generation, action = std::move(action)] {
        if (g_generation.load() == generation) action();
      },
      Ready().behaviour.latencySeconds);
}

}  // namespace

SocialLoginBehaviour SocialLoginBehaviour::FromSettings() {
  const nlohmann::json j = StandInSettings("socialLogin");
  SocialLoginBehaviour b;
  b.initSucceeds = standin::Flag(j, "socialLogin", "initSucceeds", b.initSucceeds);
  b.loggedIn = standin::Flag(j, "socialLogin", "loggedIn", b.loggedIn);
  const std::string outcome = standin::Text(j, "socialLogin", "outcome", "success");
  if (outcome == "cancel") {
    b.outcome = LoginOutcome::Cancel;
  } else if (outcome == "error") {
    b.outcome = LoginOutcome::Error;
  } else if (outcome != "success") {
    engine::Debug::LogWarning("stand-in setting 'socialLogin.outcome' is not success, cancel or error; using success");
  }
  b.error = standin::Text(j, "socialLogin", "error", b.error);
  b.userId = standin::Text(j, "socialLogin", "userId", b.userId);
  b.token = standin::Text(j, "socialLogin", "token", b.token);
  b.appLink = standin::Text(j, "socialLogin", "appLink", b.appLink);
  b.hidesGame = standin::Flag(j, "socialLogin", "hidesGame", b.hidesGame);
  // A negative latency counts as none: -1 becomes 0.
  b.latencySeconds = std::max(0.0, standin::Number(j, "socialLogin", "latencySeconds", b.latencySeconds));
  return b;
}

bool SocialLogin::IsInitialized() { return Ready().initialized; }

void SocialLogin::Init(std::function<void()> onInitComplete, std::function<void(bool)> onVisibilityChanged) {
  State& s = Ready();
  s.visibility = std::move(onVisibilityChanged);
  // While an Init is pending, a further call only replaces the visibility callback; its own
  // completion callback is not kept.
  if (s.initialising) return;
  s.initialising = true;
  Later([done = std::move(onInitComplete)] {
    State& st = Ready();
    st.initialising = false;
    st.initialized = st.behaviour.initSucceeds;
    if (!st.initialized) engine::Debug::LogWarning("social login: initialisation failed (configured)");
    if (done) done();
  });
}

void SocialLogin::ActivateApp() {
  State& s = Ready();
  if (!s.initialized) {
    engine::Debug::LogWarning("social login: activation before initialisation ignored");
    return;
  }
  ++s.activations;
}

void SocialLogin::GetAppLink(std::function<void(const AppLinkResult&)> callback) {
  Later([callback = std::move(callback)] {
    State& s = Ready();
    AppLinkResult result;
    // Tested when the answer is due, not when it was asked for, so an Init that completes in
    // between still counts.
    if (!s.initialized) {
      result.error = "not initialised";
    } else {
      result.url = s.behaviour.appLink;
    }
    if (callback) callback(result);
  });
}

bool SocialLogin::IsLoggedIn() {
  const State& s = Ready();
  return s.initialized && s.token.has_value();
}

void SocialLogin::LogInWithReadPermissions(std::vector<std::string> permissions,
                                           std::function<void(const LoginResult&)> callback) {
  State& s = Ready();
  if (!s.initialized) {
    Later([callback = std::move(callback)] {
      if (callback) callback(LoginResult{false, "not initialised", std::nullopt});
    });
    return;
  }
  ++s.loginScreens;
  // Captured now so that hiding and showing stay paired even if Configure changes hidesGame while
  // the login screen is open.
  const bool hides = s.behaviour.hidesGame;
  // Runs inside the call, before it returns; the matching true comes with the delayed answer, just
  // ahead of the login callback.
  if (hides && s.visibility) s.visibility(false);
  Later([permissions = std::move(permissions), callback = std::move(callback), hides] {
    State& st = Ready();
    LoginResult result;
    switch (st.behaviour.outcome) {
      case LoginOutcome::Success:
        // Grants exactly the permissions asked for and replaces any earlier token. Cancel and
        // error leave the earlier token in place.
        st.token = AccessToken{st.behaviour.userId, st.behaviour.token, permissions};
        result.accessToken = st.token;
        break;
      case LoginOutcome::Cancel:
        result.cancelled = true;
        break;
      case LoginOutcome::Error:
        // An empty error means "did not fail" to the caller, so an empty configured text gets a
        // replacement.
        result.error = st.behaviour.error.empty() ? std::string("login failed") : st.behaviour.error;
        break;
    }
    if (hides && st.visibility) st.visibility(true);
    if (callback) callback(result);
  });
}

std::optional<AccessToken> SocialLogin::CurrentAccessToken() {
  const State& s = Ready();
  return s.initialized ? s.token : std::nullopt;
}

void SocialLogin::LogAppEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& parameters) {
  if (!Ready().initialized) return;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // A list of name and value objects rather than one object, so order and repeated names survive:
  // a=1, a=2 gives two entries.
  for (const auto& [key, value] : parameters) list.push_back(nlohmann::ordered_json{{"name", key}, {"value", value}});
  SdkOutput::Append(kFile, nlohmann::ordered_json{{"type", "appEvent"}, {"name", name}, {"parameters", std::move(list)}});
}

void SocialLogin::LogOut() { Ready().token.reset(); }

int SocialLogin::ActivationCount() { return Ready().activations; }

int SocialLogin::LoginScreenCount() { return Ready().loginScreens; }

// Goes through S, not Ready, so the settings are not read first. Only behaviour and token change;
// the initialised flag, the counters and the visibility callback stay.
void SocialLogin::Configure(SocialLoginBehaviour behaviour) {
  State& s = S();
  s.behaviour = std::move(behaviour);
  s.taken = true;
  s.token.reset();
  if (s.behaviour.loggedIn) s.token = AccessToken{s.behaviour.userId, s.behaviour.token, {"public_profile"}};
}

void SocialLogin::Reset() {
  ++g_generation;
  S() = State{};
}

}  // namespace sdk
