#pragma once
// A button target that logs which button of which screen was pressed.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class ButtonClick final : public engine::Component {
 public:
  std::string nameScreen, nameButton;

  void LogEventButtonClick();
  void Fields(engine::FieldVisitor& f) override {
    f("nameScreen", nameScreen);
    f("nameButton", nameButton);
  }
};
