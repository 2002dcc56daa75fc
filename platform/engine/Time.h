#pragma once
// Frame time, as game code reads it. Inside FixedUpdate the frame time is the fixed step.
#include <cstdint>

namespace engine {

class Time final {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative is clamped to 0
  static float time();
  static float unscaledTime();
  static float fixedTime();
  static float realtimeSinceStartup();
  static double timeAsDouble();
  static double realtimeSinceStartupAsDouble();
  static std::uint64_t frameCount();
};

class Application final {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void Quit();
  static bool isQuitting();
};

}  // namespace engine
