#pragma once
// The surface of a collider: friction and bounce. One material may be worn by many colliders;
// changing its values reaches all of them at the next physics step.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace engine {

struct PhysicsMaterial2D {
  std::string name;
  float friction = 0.4f;
  float bounciness = 0.0f;

  void Fields(FieldVisitor& f) {
    f("name", name);
    f("friction", friction);
    f("bounciness", bounciness);
  }
};

// A material field in data: {"friction": 0.1, "bounciness": 0} inline, a resource path of a file
// holding such an object, or null. Copies of live objects share the original's material.
template <>
struct FieldCodec<std::shared_ptr<PhysicsMaterial2D>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<PhysicsMaterial2D>& value, LoadContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<PhysicsMaterial2D>& value, WriteContext& ctx);
};

}  // namespace engine
