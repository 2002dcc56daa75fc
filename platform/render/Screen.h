#pragma once
// The screen as the game sees it: size in pixels, orientation, and the safe area (the part not
// covered by a notch or rounded corners). The window sets the size; tests and desktop runs can
// simulate a safe area or a notch. Listeners hear every change of size, orientation or safe area.
#include <functional>

#include "platform/render/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

enum class NotchSide { None, Left, Right, Top, Bottom };

class Screen final {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  static float dpi();
  static ScreenOrientation orientation();
  // In pixels, origin bottom left; the whole screen unless a safe area or notch is simulated.
  static Rect safeArea();

  // Size changes keep a simulated notch on its side, resized to the new screen.
  static void SetResolution(int width, int height);
  // Landscape and portrait swap width and height when needed.
  static void SetOrientation(ScreenOrientation orientation);
  static void SetSimulatedSafeArea(Rect area);
  // A cut-out of `depth` pixels along one side (None removes it).
  static void SimulateNotch(NotchSide side, float depth);
  static void ClearSimulatedSafeArea();

  // Called after each change; returns an id for RemoveListener.
  static int AddListener(std::function<void()> onChanged);
  static void RemoveListener(int id);

  // Default size, landscape, no safe-area simulation, no listeners.
  static void Reset();
};

}  // namespace engine
