#pragma once
// App-open ads: this build shows none, it only runs the caller's steps.
#include <functional>

#include "platform/engine/Component.h"

class AdmobAdManager final : public engine::Component {
 public:
  void InitAdmobAdManager() {}
  // Logs, then runs `onBeforeOpen` and `onClose` at once.
  void ShowOpenAds(const std::function<void()>& onBeforeOpen, const std::function<void()>& onClose);
};

// Holds a close step for an app-open ad.
class IOpenAdListener final {
 public:
  explicit IOpenAdListener(std::function<void()> onClose) : onClose_(std::move(onClose)) {}
  void onAdClose() const {
    if (onClose_) onClose_();
  }

 private:
  std::function<void()> onClose_;
};
