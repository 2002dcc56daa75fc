#pragma once
// A full-screen ad as the window build shows it: a panel with the ad's countdown and a close
// button. Closing before the countdown ends counts as not watched (a rewarded video pays nothing).
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/AdMediation.h"

namespace engine {
class Text;
}

class AdOverlayView final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::Text> txtCountdown;

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Update() override;

  void Show(const sdk::FullScreenAd& ad, std::function<void(bool)> close);
  // The close button.
  void CloseAd();
  bool IsShown() const { return static_cast<bool>(close_); }

 private:
  std::function<void(bool)> close_;
  double endsAt_ = 0.0;  // real time
  bool rewarded_ = false;
};
