#pragma once
// A spinning saw that sweeps back and forth along its waypoints end to end, from the first time
// the hero comes within 9 units; it spins only while he is that near, and stops sweeping at the
// end of the first pass that finds him more than 9 units past it (not while he is in a secret area).
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Math.h"
#include "world/TrapPath.h"

class SawBlade final : public TrapPath {
 public:
  bool meet = false;
  std::vector<engine::Vector3> temp;
  int total = 0;
  bool flip = false;
  float minDistance = 0.0f;
  engine::AudioClip sound;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

  // The waypoints the next pass follows, after the pass just ended.
  void Reverse();

 private:
  void Lap();
};
