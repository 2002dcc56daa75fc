#pragma once
// A beam from its object to an end point that creeps left at `speed` until it meets the map,
// where it then stays. The hero touching it is hurt by the shared rule, shield or not. The end
// point keeps its place while the beam is off, so whoever switches the beam calls ResetPos
// after each shot.
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Physics2D.h"

namespace engine {
class LineRenderer;
}

class LaserBeam final : public engine::Component {
 public:
  float speed = 3.5f;
  engine::LayerMask lmMap = 1 << 9;
  engine::LayerMask lmPlayer = 1 << 8;
  engine::Handle<engine::Transform> trVFXEnd;
  engine::Handle<engine::Transform> trEndPoint;
  engine::Vector3 startEndPoint;
  engine::RaycastHit2D hitMap, hitPlayer;
  engine::AudioClip sound;

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Back to the first end point at once.
  void ResetPos();
  // From the beam to its end point, in world units.
  float Reach() const;

 private:
  engine::Handle<engine::LineRenderer> _lineRenderer;
};
