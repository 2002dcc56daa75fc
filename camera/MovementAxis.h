#pragma once
// Which world axes are the camera's horizontal (H), vertical (V) and depth (D).
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

enum class MovementAxis { XY = 0, XZ = 1, YZ = 2 };

template <>
struct engine::EnumNames<MovementAxis> {
  static const std::vector<std::pair<std::string_view, MovementAxis>>& Table() {
    static const std::vector<std::pair<std::string_view, MovementAxis>> t{
        {"XY", MovementAxis::XY}, {"XZ", MovementAxis::XZ}, {"YZ", MovementAxis::YZ}};
    return t;
  }
};

// The five axis functions of one plane; made once per axis and shared by every camera.
struct AxisFunctions {
  float (*Vector3H)(engine::Vector3 v) = nullptr;
  float (*Vector3V)(engine::Vector3 v) = nullptr;
  float (*Vector3D)(engine::Vector3 v) = nullptr;
  engine::Vector3 (*VectorHV)(float h, float v) = nullptr;
  engine::Vector3 (*VectorHVD)(float h, float v, float d) = nullptr;

  static const AxisFunctions& For(MovementAxis axis);
};
