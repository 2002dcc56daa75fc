#pragma once
// Stand-in for push messaging and deep links of the analytics platform. A new token listener
// hears the configured token ("standIns.messaging.token"; none when empty) on the main thread
// after "standIns.messaging.latencySeconds"; a new deep-link listener hears the configured link
// ("standIns.deepLink.url"; none by default) the same way. Tests push more with the Simulate calls.
// Every listener runs on the main thread.
#include <functional>
#include <map>
#include <string>

namespace sdk {

struct RemoteMessage {
  std::string from;
  std::string messageId;
  std::map<std::string, std::string> data;
};

class Messaging final {
 public:
  Messaging() = delete;

  static int OnTokenReceived(std::function<void(const std::string& token)> listener);
  static int OnMessageReceived(std::function<void(const RemoteMessage& message)> listener);
  static void RemoveListener(int id);

  static void SimulateToken(std::string token);
  static void SimulateMessage(RemoteMessage message);
  // Drops every listener and whatever is on its way.
  static void Reset();
};

class DeepLinks final {
 public:
  DeepLinks() = delete;

  static int OnLinkReceived(std::function<void(const std::string& url)> listener);
  static void RemoveListener(int id);
  static void SimulateLink(std::string url);
  static void Reset();
};

}  // namespace sdk
