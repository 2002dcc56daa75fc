#pragma once
// Real input from SDL events into Input: keys (with their bound buttons), the mouse, fingers,
// the phone's back key as Escape, and the window's close as a quit of the engine. Mouse events
// that SDL makes up from touches are left out: the fingers come in as touches themselves.
#include <optional>

#include "platform/input/Input.h"

union SDL_Event;

namespace engine {

class SdlInput final {
 public:
  // `screenWidth` and `screenHeight` map SDL's top-left pixels and normalized finger positions to
  // the screen's bottom-left pixels.
  static void Handle(const SDL_Event& event, int screenWidth, int screenHeight);
  static std::optional<KeyCode> KeyFromSdl(int sdlKeycode);
  // Forgets the finger ids seen so far.
  static void Reset();
};

}  // namespace engine
