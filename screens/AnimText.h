#pragma once
// A label whose text is typed in over 4 s at its first frame.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Text;
}

class AnimText final : public engine::Component {
 public:
  static constexpr float kTypingSeconds = 4.0f;

  std::string txt;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;

 private:
  engine::Handle<engine::Text> txtWord;
};
