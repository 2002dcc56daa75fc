#pragma once
// The get-ready panel: holds the game time at the start of a level until the offers in front are
// closed, then plays its animation and lets the time run.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"

class PrepareStart final : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::GameObject> panelVip, panelStarter;
  // Without an animation (and its end event) the panel closes itself this long after the time runs.
  float showSeconds = 1.0f;

  // End of the panel's animation: the panel goes.
  void PrepareEnded();

  void Fields(engine::FieldVisitor& f) override {
    f("anim", anim);
    f("panelVip", panelVip);
    f("panelStarter", panelStarter);
    f("showSeconds", showSeconds);
  }
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine ContinueGame();
  bool check = false;
};
