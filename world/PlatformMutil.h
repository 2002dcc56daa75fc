#pragma once
// The column of an endless lift: moves up or down for ever, carrying its platforms; a platform
// that reaches the end trigger comes back in at the other end.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class BoxCollider2D;
}

class PlatformMutil final : public engine::Component {
 public:
  enum class TypeMove { up = 0, down = 1 };

  // Top platform first, bottom one last.
  std::vector<engine::Handle<engine::Transform>> posPlatform;
  TypeMove type = TypeMove::up;
  float speedMove = 0.0f;
  engine::Handle<engine::BoxCollider2D> box;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void FixedUpdate() override;

  // Where a platform that reached the far end is put back.
  engine::Vector2 ReturnPosition() const { return tempPos; }
  float spacing() const { return dis; }

 private:
  float dis = 0.0f;
  engine::Vector2 vtForward;
  engine::Vector2 maxDownUp;
  engine::Vector2 tempPos;
};
