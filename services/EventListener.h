#pragma once
// Listeners of the SDK's event registry, one interface per event type.
namespace TarvexSDK::Others {

class EventListenerBase {
 public:
  virtual ~EventListenerBase() = default;
};

template <class T>
class EventListener : public virtual EventListenerBase {
 public:
  virtual void OnEvent(const T& event) = 0;
};

}  // namespace TarvexSDK::Others
