#pragma once
// Buttons and the pointer as game code reads them. Buttons go by name ("left", "right", "down",
// "jump", "shoot", "back", or any other). Whatever feeds input (the keyboard, the on-screen
// buttons, a script, a test) calls Press/Release/Tap/Click; the calls are queued and take effect
// at the input step of the next frame, so every reader in a frame sees the same edges.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// Keyboard keys the game and the desktop build read.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow,
  Home = 278, End, PageUp, PageDown,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
  bool began = false;  // came down in this frame (also when it went up in the same frame)
  bool ended = false;  // went up in this frame
};

class Input final {
 public:
  Input() = delete;

  // Held down in this frame.
  static bool GetButton(std::string_view name);
  // Went down in this frame (only in the frame of the press).
  static bool GetButtonDown(std::string_view name);
  // Went up in this frame (only in the frame of the release).
  static bool GetButtonUp(std::string_view name);

  static void Press(std::string_view name);
  static void Release(std::string_view name);
  // Down in the next frame, up in the one after.
  static void Tap(std::string_view name);

  // Pointer buttons: 0 is the primary (left mouse button or a touch).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Screen pixels, origin at the bottom left, y up; z is always 0.
  static Vector3 mousePosition();

  static void PressPointer(int button, float x, float y);
  static void ReleasePointer(int button, float x, float y);
  static void MovePointer(float x, float y);
  // The primary button goes down at (x, y) in the next frame and up in the one after.
  static void Click(float x, float y);

  // Keys, with the same per-frame edges as buttons. A key also presses the buttons bound to it
  // (arrows or A/D left and right, Down or S down, Space or W jump, X or J shoot, Escape back),
  // and the button "back" is the Escape key, as a phone's back key is.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static std::string_view KeyName(KeyCode key);
  static std::optional<KeyCode> KeyFromName(std::string_view name);

  // Key bindings to buttons; the defaults come back with ResetKeyBindings (and with Reset).
  static void BindKey(KeyCode key, std::string button);
  static void UnbindKey(KeyCode key);
  static void ResetKeyBindings();
  static std::vector<std::string> ButtonsOfKey(KeyCode key);
  // The buttons the game reads (those of the default key bindings and any bound since), sorted.
  static std::vector<std::string> ButtonNames();
  static bool IsButtonName(std::string_view name);

  // Touches in this frame, in the order their fingers came down. A finger that went up in the
  // last frame is gone. The first finger down also drives pointer button 0.
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static void TouchDown(int fingerId, float x, float y);
  static void TouchMove(int fingerId, float x, float y);
  static void TouchUp(int fingerId, float x, float y);
  // Pointer button 0 is following a finger (so the interface takes it as that touch, not as a mouse).
  static bool mouseFollowsTouch();

  // The frame whose edges are current (the last one whose input step ran).
  static std::uint64_t frame();

  // Applies what was queued, as of `frame`; the input system calls it once per frame.
  static void BeginFrame(std::uint64_t frame);
  // Forgets every button, the pointer and anything queued.
  static void Reset();
};

}  // namespace engine
