#pragma once
// The surface of a collider: friction and bounce. One material may be worn by many colliders;
// changing its values reaches all of them at the next physics step.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace engine {

// A material's number. Any change anywhere is counted, so the physics step looks at materials
// again only after one changed.
class MaterialValue {
 public:
  MaterialValue(float v = 0.0f) : v_(v) {}  // NOLINT: reads and writes as a float
  MaterialValue(const MaterialValue&) = default;
  MaterialValue& operator=(const MaterialValue& other) { return *this = other.v_; }
  [[gnu::noinline]] MaterialValue& operator=(float v) {  // see Tracked.h
    if (v == v_) return *this;
    v_ = v;
    ++changes_;
    return *this;
  }
  operator float() const { return v_; }  // NOLINT
  static std::uint64_t Changes() { return changes_; }

 private:
  float v_;
  static inline std::uint64_t changes_ = 0;
};

template <>
struct FieldCodec<MaterialValue> {
  static bool Read(const nlohmann::json& j, MaterialValue& value, LoadContext& ctx) {
    float v = value;
    if (!FieldCodec<float>::Read(j, v, ctx)) return false;
    value = v;
    return true;
  }
  static nlohmann::json Write(const MaterialValue& value, WriteContext& ctx) { return FieldCodec<float>::Write(value, ctx); }
};

struct PhysicsMaterial2D {
  std::string name;
  MaterialValue friction = 0.4f;
  MaterialValue bounciness = 0.0f;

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
