#pragma once
// One car of the level's train: it rides its track once, from where its train put it to its place
// at the end (car 3 on the last waypoint, cars 2 and 1 one and two spacings before it), and
// carries the hero while he stands on it.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Math.h"
#include "world/PlatformRider.h"
#include "world/TrapPath.h"

class TrapTrain final : public TrapPath {
 public:
  float minDistance = 0.0f;
  int index = 1;  // which car: 1, 2 or 3
  engine::AudioClip sound;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnDisable() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

  // Fills the ride's points and starts it. One ride only.
  void Ride();
  bool riding() const { return rider_.riding(); }

 private:
  PlatformRider rider_{"train"};
  bool rode_ = false;
};
