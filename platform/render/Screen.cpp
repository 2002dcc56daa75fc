/*
 * Keeps one shared record of the simulated screen and tells listeners when it changes. The setters
 * store the new values first and call Notify last, so a listener that reads the size or safe area
 * sees the new state. The safe area is worked out from the current size at each call, which is how
 * a notch follows a resize.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct ScreenState final {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool hasArea = false;
  Rect area;
  NotchSide notch = NotchSide::None;
  float notchDepth = 0.0f;
  std::map<int, std::function<void()>> listeners;
  int nextId = 1;
};

ScreenState& State() {
  static ScreenState s;
  return s;
}

// Listeners run in the order they were added, since the map is sorted by id. One removed by an
// earlier listener in the same round still runs, from the copy.
void Notify() {
  // Copied first: a listener may add or remove listeners.
  std::vector<std::function<void()>> calls;
  for (auto& [id, fn] : State().listeners) calls.push_back(fn);
  for (auto& fn : calls) fn();
}

bool IsPortrait(ScreenOrientation o) {
  return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return 96.0f; }
ScreenOrientation Screen::orientation() { return State().orientation; }

// An explicit area wins over a notch. On 1280 x 720 a left notch of 100 gives x 100 and width
// 1180.
Rect Screen::safeArea() {
  const ScreenState& s = State();
  const Rect full(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
  if (s.hasArea) return s.area.Intersect(full);
  const float d = std::clamp(s.notchDepth, 0.0f, static_cast<float>(std::max(s.width, s.height)));
  switch (s.notch) {
    case NotchSide::Left:
      return Rect(d, 0, full.width - d, full.height).Intersect(full);
    case NotchSide::Right:
      return Rect(0, 0, full.width - d, full.height).Intersect(full);
    case NotchSide::Top:
      return Rect(0, 0, full.width, full.height - d).Intersect(full);
    case NotchSide::Bottom:
      return Rect(0, d, full.width, full.height - d).Intersect(full);
    case NotchSide::None:
      break;
  }
  return full;
}

void Screen::SetResolution(int w, int h) {
  ScreenState& s = State();
  w = std::max(1, w);
  h = std::max(1, h);
  if (w == s.width && h == s.height) return;
  s.width = w;
  s.height = h;
  Notify();
}

void Screen::SetOrientation(ScreenOrientation o) {
  ScreenState& s = State();
  if (o == s.orientation) return;
  s.orientation = o;
  const bool tall = s.height > s.width;
  // Swaps only when shape and orientation disagree: 1280 x 720 turned to Portrait becomes 720 x
  // 1280, while LandscapeLeft to LandscapeRight keeps the size.
  if (IsPortrait(o) != tall) std::swap(s.width, s.height);
  Notify();
}

void Screen::SetSimulatedSafeArea(Rect area) {
  ScreenState& s = State();
  s.hasArea = true;
  s.area = area;
  s.notch = NotchSide::None;
  Notify();
}

void Screen::SimulateNotch(NotchSide side, float depth) {
  ScreenState& s = State();
  s.hasArea = false;
  s.notch = depth > 0.0f ? side : NotchSide::None;
  s.notchDepth = depth;
  Notify();
}

void Screen::ClearSimulatedSafeArea() {
  ScreenState& s = State();
  s.hasArea = false;
  s.notch = NotchSide::None;
  s.notchDepth = 0.0f;
  Notify();
}

int Screen::AddListener(std::function<void()> onChanged) {
  ScreenState& s = State();
  const int id = s.nextId++;
  s.listeners.emplace(id, std::move(onChanged));
  return id;
}

void Screen::RemoveListener(int id) { State().listeners.erase(id); }

// Listeners are dropped without being called, and ids start from 1 again, so earlier ids must not
// be used afterwards.
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
