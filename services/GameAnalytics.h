#pragma once
// The gateway to the analytics service. Every numbered event carries "sequence_id", the
// per-install count kept in the store. Events, user properties and the user id wait in one queue,
// in call order, until the start-up declares the platform ready; the attribution and social-login
// sends go out at once.
//
// The game calls from the main thread. Declaring the platform ready may happen on the platform's
// worker thread: the flush and every send hold one lock, so a send made after the flag flips waits
// for the queue to leave and never overtakes it.
#include <atomic>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/sdk/Analytics.h"

class GameAnalytics final {
 public:
  using Parameter = sdk::Parameter;
  using Parameters = std::vector<sdk::Parameter>;
  // Text parameters in order, as the attribution and social-login services take them.
  using TextParameters = std::vector<std::pair<std::string, std::string>>;

  GameAnalytics() = delete;

  static constexpr std::string_view SEQUENCE_ID = "sequence_id";
  static constexpr std::string_view EVENT_LEVEL_UP = "level_up";
  static constexpr std::string_view PARAM_CHARACTER_LEVEL = "level";
  static constexpr std::string_view EVENT_tab_button = "tab_button";
  static constexpr std::string_view PARAM_screen = "screen";
  static constexpr std::string_view PARAM_name = "name";

  // For callers that send events without parameters.
  static inline const Parameters emptyParams{};

  // The social-login service is ready (set by the start-up).
  static inline std::atomic<bool> isFBInitialized{false};

  // Whether the analytics service may be called. Setting true sends the queue, in order.
  static bool isFirebaseInitialized();
  static void isFirebaseInitialized(bool value);

  // The number of the last numbered event of this install; -1 before the first.
  static int EventSequenceID();
  static void EventSequenceID(int value);

  // Numbered now, sent when ready.
  static void LogEventFirebase(std::string_view eventName, const Parameters& parameters);
  // To the attribution service at once: no number, no queue.
  static void LogEventAppsFlyer(std::string_view eventName, const TextParameters& parameters);
  // To the social-login service when it is ready; dropped otherwise.
  static void LogEventFacebook(std::string_view eventName, const TextParameters& parameters);
  // The property's text; integers in decimal. Sent when ready.
  static void LogFirebaseUserProperty(std::string_view userProperty, std::string_view value);
  template <std::integral T>
  static void LogFirebaseUserProperty(std::string_view userProperty, T value) {
    if constexpr (std::is_same_v<T, bool>) {
      LogFirebaseUserProperty(userProperty, std::string_view(value ? "True" : "False"));
    } else {
      LogFirebaseUserProperty(userProperty, std::string_view(std::to_string(value)));
    }
  }
  // An event without parameters and without number, sent when ready.
  static void LogFirebaseDirectly(std::string_view name);
  // The analytics user id and the attribution customer id, both the stored player id in decimal
  // (read now, sent when ready). The argument is the same text and is not used.
  static void SetUserID(std::string_view uid);

  static void LogLevelUp(int Level);
  static void LogEventButton(std::string_view screenName, std::string_view buttonName);

  // Sends still waiting for the platform.
  static std::size_t PendingCount();

  // A fresh process: empty queue, both flags false. The stored sequence number stays.
  static void ResetStatics();
};
