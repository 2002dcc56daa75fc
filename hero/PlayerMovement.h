/*
 * Receives pointer presses and releases and answers each by choosing one of two sprite names
 * loaded through Fields.
 */
#pragma once
// A touch pad that swaps its picture while it is pressed.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/ui/EventSystem.h"

class PlayerMovement final : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
 public:
  enum class MOVE_DIR { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };
  // UP is also the default, so a pad without a loaded direction does not change its picture on
  // press.
  MOVE_DIR moveDir = MOVE_DIR::UP;
  // The pressed picture; `sprDown` is the one shown after release.
  std::string sprUp;
  std::string sprDown;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void Fields(engine::FieldVisitor& f) override;

 private:
  void Show(const std::string& sprite);
};
