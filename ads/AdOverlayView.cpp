/*
 * Runs one full-screen ad at a time. Show keeps the caller's close step and an end time, Update
 * redraws the countdown while that step is held, and CloseAd hands back whether the end time had
 * passed. The held step doubles as the shown flag, so Update and CloseAd do nothing without it.
 */
#include "ads/AdOverlayView.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Text.h"

void AdOverlayView::Fields(engine::FieldVisitor& f) {
  f("panel", panel);
  f("txtCountdown", txtCountdown);
}

void AdOverlayView::Awake() {
  if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}

void AdOverlayView::Show(const sdk::FullScreenAd& ad, std::function<void(bool)> close) {
  if (close_) close_(false);  // one ad at a time
  close_ = std::move(close);
  rewarded_ = ad.unit == sdk::AdUnit::RewardedVideo;
  endsAt_ = engine::Time::realtimeSinceStartupAsDouble() + ad.seconds;
  if (engine::GameObject* p = panel.Get()) p->SetActive(true);
  engine::Trace::Event("ad_overlay", {{"shown", true}, {"seconds", ad.seconds}});
  Update();
}

void AdOverlayView::Update() {
  if (!close_) return;
  engine::Text* label = txtCountdown.Get();
  if (!label) return;
  const double left = endsAt_ - engine::Time::realtimeSinceStartupAsDouble();
  if (left > 0) {
    // Rounded up, so 4.2 s left reads 5 s and the label never says 0 s.
    label->text = (rewarded_ ? "Reward in " : "Ad ends in ") + std::to_string(static_cast<int>(std::ceil(left))) + " s";
  } else {
    label->text = rewarded_ ? "Reward earned - close the ad" : "Close the ad";
  }
}

void AdOverlayView::CloseAd() {
  if (!close_) return;
  const bool watched = engine::Time::realtimeSinceStartupAsDouble() >= endsAt_;
  // Emptied before the call, so a close step that shows another ad finds the view free.
  std::function<void(bool)> close = std::exchange(close_, nullptr);
  if (engine::GameObject* p = panel.Get()) p->SetActive(false);
  engine::Trace::Event("ad_overlay", {{"shown", false}, {"watched", watched}});
  close(watched);
}
