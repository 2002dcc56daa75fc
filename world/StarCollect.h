#pragma once
// A star collectible of a level. In this form it carries its number; picking it up comes with
// the level items.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class StarCollect final : public engine::Component {
 public:
  int id = 0;

  void Fields(engine::FieldVisitor& f) override { f("id", id); }
};
