#pragma once
// The demo screen's popup: its buttons show and close it.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace TarvexSDK::Demo {

class PopupManager final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& f) override;
  void ShowPopUp();
  void ClosePopUp();

  engine::Handle<engine::GameObject> popup;
};

}  // namespace TarvexSDK::Demo
