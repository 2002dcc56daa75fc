#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace engine {

void InputSystem::SetScript(InputScript script) {
  script_ = std::move(script);
  next_ = 0;
  // Frames that have already run are not played again.
  const std::uint64_t ran = Engine::Current() ? Engine::Current()->time().frameCount : 0;
  const auto& events = script_.Events();
  while (next_ < events.size() && events[next_].frame <= ran) ++next_;
}

void InputSystem::OnInput() {
  const std::uint64_t frame = Engine::Get().time().frameCount;
  const auto& events = script_.Events();
  for (; next_ < events.size() && events[next_].frame <= frame; ++next_) {
    const InputEvent& e = events[next_];
    switch (e.action) {
      case InputAction::Press:
        Input::Press(e.button);
        break;
      case InputAction::Release:
        Input::Release(e.button);
        break;
      case InputAction::Tap:
        Input::Tap(e.button);
        break;
      case InputAction::Click:
        Input::Click(e.x, e.y);
        break;
    }
  }
  Input::BeginFrame(frame);
  // Pointer events right after the edges they come from, whatever order the systems run in.
  Engine::Get().Service<UiSystem>().OnInput();
}

}  // namespace engine
