#pragma once
// The small maths of the follow camera: the smoothing step, the view size in world units and a
// few geometric helpers.
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Camera;
}

class UtilsCamera final {
 public:
  // One step of a critically damped approach towards `targetPosition`.
  static float SmoothApproach(float pastPosition, float pastTargetPosition, float targetPosition, float speed,
                              float deltaTime);
  // (width, height) of the view in world units at `distance`; (0, 0) without a usable camera.
  static engine::Vector2 GetScreenSizeInWorldCoords(const engine::Camera* gameCamera, float distance);
  static engine::Vector3 GetVectorsSum(const std::vector<engine::Vector3>& input);
  // The multiple of gridSize nearest to input; halfway goes to the even multiple.
  static float AlignToGrid(float input, float gridSize);
  // The rectangle is centred on (x, y); its edges count as inside.
  static bool IsInsideRectangle(float x, float y, float width, float height, float pointX, float pointY);
  static bool IsInsideCircle(float x, float y, float radius, float pointX, float pointY);
};
