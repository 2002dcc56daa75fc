#include "services/GameAnalytics.h"

#include <functional>
#include <mutex>

#include "platform/sdk/Attribution.h"
#include "platform/sdk/SocialLogin.h"
#include "platform/store/PlayerPrefs.h"
#include "services/ZelvorPlayerPrefs.h"

namespace {

struct State {
  // Held by every send and by the whole flush, so sends leave in call order whichever thread
  // flips the flag.
  std::mutex mutex;
  std::vector<std::function<void()>> onFinishFirebaseInit;
  std::atomic<bool> ready{false};
};

State& S() {
  static State state;
  return state;
}

void SendOrQueue(std::function<void()> send) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.ready.load()) {
    send();
  } else {
    s.onFinishFirebaseInit.push_back(std::move(send));
  }
}

}  // namespace

bool GameAnalytics::isFirebaseInitialized() { return S().ready.load(); }

void GameAnalytics::isFirebaseInitialized(bool value) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.ready = value;
  if (!value) return;
  for (const std::function<void()>& send : s.onFinishFirebaseInit) send();
  s.onFinishFirebaseInit.clear();
}

int GameAnalytics::EventSequenceID() { return engine::PlayerPrefs::GetInt(SEQUENCE_ID, -1); }

void GameAnalytics::EventSequenceID(int value) { engine::PlayerPrefs::SetInt(SEQUENCE_ID, value); }

void GameAnalytics::LogEventFirebase(std::string_view eventName, const Parameters& parameters) {
  Parameters numbered = parameters;
  // Taken at the call, so queued events keep their call order in their numbers.
  const int n = EventSequenceID() + 1;
  EventSequenceID(n);
  numbered.emplace_back(std::string(SEQUENCE_ID), n);
  SendOrQueue([name = std::string(eventName), numbered = std::move(numbered)] { sdk::Analytics::LogEvent(name, numbered); });
}

void GameAnalytics::LogEventAppsFlyer(std::string_view eventName, const TextParameters& parameters) {
  sdk::Attribution::SendEvent(eventName, parameters);
}

void GameAnalytics::LogEventFacebook(std::string_view eventName, const TextParameters& parameters) {
  if (!isFBInitialized.load()) return;
  sdk::SocialLogin::LogAppEvent(eventName, parameters);
}

void GameAnalytics::LogFirebaseUserProperty(std::string_view userProperty, std::string_view value) {
  SendOrQueue([name = std::string(userProperty), text = std::string(value)] { sdk::Analytics::SetUserProperty(name, text); });
}

void GameAnalytics::LogFirebaseDirectly(std::string_view name) {
  SendOrQueue([event = std::string(name)] { sdk::Analytics::LogEvent(event); });
}

void GameAnalytics::SetUserID(std::string_view /*uid*/) {
  // The store is the main thread's: read the id here, not when the queue leaves.
  const std::string id = std::to_string(TarvexSDK::Core::ZelvorPlayerPrefs::PlayerId());
  SendOrQueue([id] {
    sdk::Analytics::SetUserId(id);
    sdk::Attribution::SetCustomerUserId(id);
  });
}

void GameAnalytics::LogLevelUp(int Level) {
  LogEventFirebase(EVENT_LEVEL_UP, {{std::string(PARAM_CHARACTER_LEVEL), Level}});
}

void GameAnalytics::LogEventButton(std::string_view screenName, std::string_view buttonName) {
  LogEventFirebase(EVENT_tab_button,
                   {{std::string(PARAM_screen), std::string(screenName)}, {std::string(PARAM_name), std::string(buttonName)}});
}

std::size_t GameAnalytics::PendingCount() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.onFinishFirebaseInit.size();
}

void GameAnalytics::ResetStatics() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.onFinishFirebaseInit.clear();
  s.ready = false;
  isFBInitialized = false;
}
