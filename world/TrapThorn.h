#pragma once
// A thorn trap that warns, strikes with a hit box and rests, by turns once the hero has come
// near; the box is on for `timerAttack` seconds of every 3 x timerAttack + 1.05 s. It switches
// itself off for the level once the hero is more than 8 units past it in its own part of the map
// (a thorn beyond the finish pole lies in the secret area).
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {
class SkeletonAnimation;
}

class TrapThorn final : public engine::Component {
 public:
  engine::Handle<engine::SkeletonAnimation> anim;
  std::string idle = "idle";
  std::string attack = "attack";
  std::string waring = "waring";
  engine::Handle<engine::GameObject> boxAttack;
  float timerAttack = 1.0f;
  bool meet = false;
  bool stop = false;
  int typeStart = 1;  // 1 starts resting, 2 starts striking
  bool envTrap = false;
  engine::AudioClip sound;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

  bool BoxOn() const;

 private:
  engine::Coroutine Attack();
  void SetBox(bool on);
  void Strike();
  void Show(const std::string& clip, bool loop);
};
