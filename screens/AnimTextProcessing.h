#pragma once
// A label that cycles through its text followed by none to three dots, every 0.5 s.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Text;
}

class AnimTextProcessing final : public engine::Component {
 public:
  static constexpr float kInterval = 0.5f;

  std::string strDot = ".";
  engine::Handle<engine::Text> txtProcess;
  std::string strProcess;

  int Count() const { return count; }

  void Fields(engine::FieldVisitor& f) override;
  void OnEnable() override;

 private:
  engine::Coroutine DotLoop();
  // Survives disabling and enabling.
  int count = 0;
};
