#include "platform/ui/OnScreenButton.h"

#include <functional>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace engine {

int OnScreenButton::PointerId() const {
  // One pointer per button name, apart from mice and fingers.
  return 1000 + static_cast<int>(std::hash<std::string>{}(button) % 100000u);
}

void OnScreenButton::Poll() {
  if (button.empty()) return;
  const bool held = Input::GetButton(button);
  const bool down = Input::GetButtonDown(button);
  const bool up = Input::GetButtonUp(button);
  UiSystem& ui = UiSystem::Get();
  auto press = [&] {
    if (held_) return;
    held_ = true;
    ui.PressObject(PointerId(), gameObject());
  };
  auto release = [&] {
    if (!held_) return;
    held_ = false;
    ui.ReleaseObject(PointerId());
  };
  // A release and a press in one frame: their order follows where the button ends up.
  if (held) {
    if (up) release();
    if (down || !held_) press();
  } else {
    if (down) press();
    release();
  }
}

void OnScreenButton::OnDisable() {
  if (!held_) return;
  held_ = false;
  if (Engine* e = Engine::Current(); e && e->FindService<UiSystem>()) UiSystem::Get().ReleaseObject(PointerId());
}

void OnScreenButton::Fields(FieldVisitor& f) { f("button", button); }

}  // namespace engine
