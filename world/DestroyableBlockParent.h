#pragma once
// The brick object: its look by sprite variant.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class DestroyableBlockParent final : public engine::Component {
 public:
  int index = 0;
  // Intact look per variant, and the used look per variant.
  std::vector<std::string> mySpr;
  std::vector<std::string> spr;

  // Shows mySpr[index]; a variant without a sprite keeps the look it has.
  void ShowVariant();

  void Fields(engine::FieldVisitor& f) override {
    f("index", index);
    f("mySpr", mySpr);
    f("spr", spr);
  }
  void Start() override { ShowVariant(); }
};
