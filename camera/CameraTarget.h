/*
 * Holds a target's handle with the weights and offset that CameraFollow's mid-point uses, and
 * caches the last position read. The codec below lets lists of these records be loaded and saved
 * through the same Fields method.
 */
#pragma once
// One object the follow camera looks at, with its weights and offset.
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

struct CameraTarget {
  engine::Handle<engine::Transform> TargetTransform;
  float TargetInfluenceH = 1.0f;
  float TargetInfluenceV = 1.0f;
  engine::Vector2 TargetOffset{0.0f, 0.0f};

  // The object's world position while it exists; afterwards the last one read.
  engine::Vector3 TargetPosition() {
    if (engine::Transform* t = TargetTransform.Get()) _targetPosition = t->position();
    return _targetPosition;
  }
  void SetTargetInfluence(float influence) { TargetInfluenceH = TargetInfluenceV = influence; }

  void Fields(engine::FieldVisitor& f) {
    f("TargetTransform", TargetTransform);
    f("TargetInfluenceH", TargetInfluenceH);
    f("TargetInfluenceV", TargetInfluenceV);
    f("TargetOffset", TargetOffset);
  }

 private:
  engine::Vector3 _targetPosition{0.0f, 0.0f, 0.0f};
};

template <>
struct engine::FieldCodec<CameraTarget> {
  static bool Read(const nlohmann::json& j, CameraTarget& value, LoadContext& ctx) {
    const int before = ctx.ErrorCount();
    // Errors from earlier records may already be counted, so success means that this read added
    // none: 3 before and 3 after is a success.
    ReadFields(value, j, ctx, "CameraTarget");
    return ctx.ErrorCount() == before;
  }
  static nlohmann::json Write(const CameraTarget& value, WriteContext& ctx) {
    // Fields serves reading and writing alike and so is not const.
    return WriteFields(const_cast<CameraTarget&>(value), ctx);
  }
};
