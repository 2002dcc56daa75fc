#pragma once
// The spider boss's minion: a hit makes it die, sink away and come back 6 s later.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class Animator;
}

class Spider final : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;
  bool isHurt = false;

  // Once until it respawns: "die", a 2.2 s fade, sinks 5 in 2 s, layer 0; back 6 s later.
  void SpiderHurt();

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;

 private:
  engine::Vector3 startPos_;
  int startLayer_ = 0;
  engine::Coroutine Respawn();
};
