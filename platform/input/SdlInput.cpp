/*
 * Translates SDL events into calls on Input, which queues them for the next input step. Handle
 * does the dispatch: keys go through KeyFromSdl, mouse buttons through MouseButton, and fingers
 * through a static table that maps SDL's finger ids to small numbers. That table is the only state
 * kept between events; an entry lives from a finger's down event to its up event, or until Reset.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <map>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

std::map<SDL_FingerID, int>& Fingers() {
  static std::map<SDL_FingerID, int> fingers;
  return fingers;
}

// Only a down event passes `make`. For a motion or up event of a finger that is not in the table
// the result is -1, and Handle drops the event.
int FingerId(SDL_FingerID id, bool make) {
  auto& f = Fingers();
  if (auto it = f.find(id); it != f.end()) return it->second;
  if (!make) return -1;
  // The smallest free number, as phones number their touches.
  int n = 0;
  // With fingers 0, 1 and 2 down, lifting 1 removes its entry, so the next new finger becomes 1
  // while 0 and 2 keep their numbers.
  auto used = [&](int n2) {
    for (const auto& [k, v] : f) {
      if (v == n2) return true;
    }
    return false;
  };
  while (used(n)) ++n;
  f[id] = n;
  return n;
}

int MouseButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

std::optional<KeyCode> SdlInput::KeyFromSdl(int k) {
  // Letters, digits and F1 to F12 are consecutive in both enums, so an offset is enough: SDLK_F3
  // is 2 past SDLK_F1 and gives 282 + 2 = 284, KeyCode::F3. The other keys need the table below.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape;  // a phone's back key
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return std::nullopt;
  }
}

void SdlInput::Handle(const SDL_Event& e, int w, int h) {
  const float fh = static_cast<float>(h);
  switch (e.type) {
    case SDL_QUIT:
      if (Engine* engine = Engine::Current()) engine->RequestQuit();
      break;
    case SDL_KEYDOWN:
      // SDL repeats the down event while a key is held; only the first one is a press.
      if (e.key.repeat) break;
      if (auto k = KeyFromSdl(e.key.keysym.sym)) Input::PressKey(*k);
      break;
    case SDL_KEYUP:
      if (auto k = KeyFromSdl(e.key.keysym.sym)) Input::ReleaseKey(*k);
      break;
    case SDL_MOUSEMOTION:
      // The finger events below already report this contact, so passing it on would feed the same
      // touch in twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // SDL counts y downwards from the top: in a window 720 high, y = 20 becomes 700.
      Input::MovePointer(static_cast<float>(e.motion.x), fh - static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int b = MouseButton(e.button.button);
      if (b < 0) break;
      const float x = static_cast<float>(e.button.x), y = fh - static_cast<float>(e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        Input::PressPointer(b, x, y);
      } else {
        Input::ReleasePointer(b, x, y);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window, from 0 to 1. With h = 720, a y of 0.25
      // becomes 0.75 * 720 = 540.
      const float x = e.tfinger.x * static_cast<float>(w), y = (1.0f - e.tfinger.y) * fh;
      const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        Input::TouchDown(id, x, y);
      } else if (e.type == SDL_FINGERMOTION) {
        Input::TouchMove(id, x, y);
      } else {
        Input::TouchUp(id, x, y);
        // Erased only after TouchUp has been given the number; from here on a new finger can take
        // it.
        Fingers().erase(e.tfinger.fingerId);
      }
      break;
    }
    default:
      break;
  }
}

// A finger still down at this point is ignored until it comes down again, since its motion and up
// events no longer find an entry.
void SdlInput::Reset() { Fingers().clear(); }

}  // namespace engine
