#pragma once
// A label coloured for the Christmas look or the plain one, always fully opaque.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

class TextColor final : public engine::Component {
 public:
  engine::Color oldColor = engine::Color::white(), newColor = engine::Color::white();

  void Fields(engine::FieldVisitor& f) override {
    f("oldColor", oldColor);
    f("newColor", newColor);
  }
  void Start() override;
};
