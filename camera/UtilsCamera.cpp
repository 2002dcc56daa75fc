/*
 * Computes camera smoothing, view size and simple geometry from the arguments alone. No state is
 * kept between calls, so a caller of SmoothApproach must itself carry the previous position and
 * previous target into the next step.
 */
#include "camera/UtilsCamera.h"

#include <cmath>

#include "platform/render/Camera.h"

// Solves the exponential follow exactly for a target moving in a straight line during the step.
// Both speed and deltaTime must be non-zero because t is a divisor. From 0, with the target going
// from 0 to 10 and t = 1, v and f are 10 and the result is about 3.68.
float UtilsCamera::SmoothApproach(float pastPosition, float pastTargetPosition, float targetPosition, float speed,
                                  float deltaTime) {
  const float t = deltaTime * speed;
  const float v = (targetPosition - pastTargetPosition) / t;
  const float f = pastPosition - pastTargetPosition + v;
  return targetPosition - v + f * std::exp(-t);
}

engine::Vector2 UtilsCamera::GetScreenSizeInWorldCoords(const engine::Camera* gameCamera, float distance) {
  if (!gameCamera || gameCamera->orthographicSize <= 0.001f) return {0.0f, 0.0f};
  // Our cameras are orthographic only, so the distance does not change the size; measure at the
  // near plane as the viewport corners give it.
  (void)distance;
  const float z = gameCamera->nearClipPlane;
  const engine::Vector3 p1 = gameCamera->ViewportToWorldPoint({0.0f, 0.0f, z});
  const engine::Vector3 p2 = gameCamera->ViewportToWorldPoint({1.0f, 0.0f, z});
  const engine::Vector3 p3 = gameCamera->ViewportToWorldPoint({1.0f, 1.0f, z});
  return {engine::Vector3::Distance(p1, p2), engine::Vector3::Distance(p2, p3)};
}

engine::Vector3 UtilsCamera::GetVectorsSum(const std::vector<engine::Vector3>& input) {
  engine::Vector3 sum;
  for (const engine::Vector3& v : input) sum += v;
  return sum;
}

float UtilsCamera::AlignToGrid(float input, float gridSize) {
  // With gridSize 2, an input of 5 gives 2.5, rounds to 2 and returns 4.
  return std::nearbyint(input / gridSize) * gridSize;
}

bool UtilsCamera::IsInsideRectangle(float x, float y, float width, float height, float pointX, float pointY) {
  return pointX >= x - width * 0.5f && pointX <= x + width * 0.5f && pointY >= y - height * 0.5f &&
         pointY <= y + height * 0.5f;
}

bool UtilsCamera::IsInsideCircle(float x, float y, float radius, float pointX, float pointY) {
  const float dx = pointX - x;
  const float dy = pointY - y;
  // Comparing squares avoids a root; a point exactly on the circle counts as outside.
  return dx * dx + dy * dy < radius * radius;
}
