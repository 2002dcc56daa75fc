#pragma once
// A fire jet that burns and goes out by turns once the hero has come near, until he has gone far
// enough: a trap that starts burning burns 1 s and is out 4.5 s; one that starts out waits 1.5 s,
// burns 1.5 s and is out 4 s. The cycle only looks at its stop mark between turns, so a stopped
// burning trap stays lit and a stopped dark one stays out for the rest of the level.
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

class TrapFire final : public engine::Component {
 public:
  enum class TypeStart { fire = 0, notFire = 1 };

  engine::Handle<engine::GameObject> fire;
  engine::Handle<engine::GameObject> fxFire;
  TypeStart type = TypeStart::fire;
  bool meet = false;
  bool stop = false;
  engine::AudioClip sound;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void FixedUpdate() override;

  // Both the flame and its effect on or off.
  void SetOn(bool on);
  bool IsOn() const;

 private:
  engine::Coroutine Burn();
};
