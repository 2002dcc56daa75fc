#pragma once
// A sea mine; the hero's touch and his fire bombs make its animator play "explosive".
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {
class Animator;
}

class SeaBoom final : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
};
