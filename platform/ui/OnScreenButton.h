#pragma once
// Ties an interface element to a named input button ("left", "jump"...): while the button is held
// (a key in the window, a line of an input script, Input::Press in a test) the element is held down
// as if a finger were on it, so its pointer down, up and click events run exactly as for a touch.
#include <string>

#include "platform/engine/Component.h"

namespace engine {

class OnScreenButton final : public Component {
 public:
  std::string button;

  bool isHeld() const { return held_; }
  // The interface runs it in the input step.
  void Poll();
  void OnDisable() override;
  void Fields(FieldVisitor& f) override;

 private:
  int PointerId() const;
  bool held_ = false;
};

}  // namespace engine
