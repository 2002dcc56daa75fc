/*
 * Delivers push tokens, messages and deep links to listeners on the main thread. A newly added
 * token or link listener is sent the value from the settings, if there is one, while the Simulate
 * calls reach the listeners registered at delivery time. Messaging and DeepLinks keep separate
 * states, so resetting one leaves the other's listeners and pending deliveries alone.
 */
#include "platform/sdk/Messaging.h"

#include <atomic>
#include <utility>

#include "platform/sdk/SdkEvent.h"
#include "platform/sdk/SdkOutput.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/StandInJson.h"

namespace sdk {
namespace {

struct MessagingState {
  SdkEvent<const std::string&> tokens;
  SdkEvent<const RemoteMessage&> messages;
  std::atomic<std::uint64_t> generation{0};
};

MessagingState& M() {
  static MessagingState state;
  return state;
}

struct LinkState {
  SdkEvent<const std::string&> links;
  std::atomic<std::uint64_t> generation{0};
};

LinkState& L() {
  static LinkState state;
  return state;
}

double MessagingLatency() {
  return standin::Seconds(StandInSettings("messaging"), "messaging", "latencySeconds", 0.0);
}

}  // namespace

int Messaging::OnTokenReceived(std::function<void(const std::string&)> listener) {
  if (!listener) return 0;
  const std::string token = standin::Text(StandInSettings("messaging"), "messaging", "token", "stand-in-push-token");
  if (!token.empty()) {
    const std::uint64_t generation = M().generation.load();
    // Calls this listener directly instead of invoking the event, so adding a second listener does
    // not repeat the token to the first. The lambda takes its copy here, before the original is
    // moved into the event below.
    Delivery::OnMain(
        [generation, listener, token] {
          if (M().generation.load() == generation) listener(token);
        },
        MessagingLatency());
  }
  return M().tokens.Add(std::move(listener));
}

int Messaging::OnMessageReceived(std::function<void(const RemoteMessage&)> listener) {
  return M().messages.Add(std::move(listener));
}

void Messaging::RemoveListener(int id) {
  M().tokens.Remove(id);
  M().messages.Remove(id);
}

void Messaging::SimulateToken(std::string token) {
  const std::uint64_t generation = M().generation.load();
  // Only the token is captured; the listeners are looked up when this runs, so one added in the
  // meantime hears it too.
  Delivery::OnMain([generation, token = std::move(token)] {
    if (M().generation.load() == generation) M().tokens.Invoke(token);
  });
}

void Messaging::SimulateMessage(RemoteMessage message) {
  const std::uint64_t generation = M().generation.load();
  Delivery::OnMain([generation, message = std::move(message)] {
    if (M().generation.load() == generation) M().messages.Invoke(message);
  });
}

void Messaging::Reset() {
  // Clearing the events would not stop a settings token on its way, because its delivery holds its
  // own copy of the listener; the changed generation does.
  ++M().generation;
  M().tokens.Clear();
  M().messages.Clear();
}

int DeepLinks::OnLinkReceived(std::function<void(const std::string&)> listener) {
  if (!listener) return 0;
  // Read once, so that the address and its latency come from the same settings.
  const nlohmann::json j = StandInSettings("deepLink");
  const std::string url = standin::Text(j, "deepLink", "url", "");
  if (!url.empty()) {
    const std::uint64_t generation = L().generation.load();
    Delivery::OnMain(
        [generation, listener, url] {
          if (L().generation.load() == generation) listener(url);
        },
        standin::Seconds(j, "deepLink", "latencySeconds", 0.0));
  }
  return L().links.Add(std::move(listener));
}

void DeepLinks::RemoveListener(int id) { L().links.Remove(id); }

void DeepLinks::SimulateLink(std::string url) {
  const std::uint64_t generation = L().generation.load();
  Delivery::OnMain([generation, url = std::move(url)] {
    if (L().generation.load() == generation) L().links.Invoke(url);
  });
}

void DeepLinks::Reset() {
  // As in Messaging, this cancels links already queued, including those bound directly to a
  // listener.
  ++L().generation;
  L().links.Clear();
}

}  // namespace sdk
