#pragma once
// The hero's balloon ride into the sky area and his way back to the main map through the area's
// exit pipe.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine
class BrumoPlayerController;
class MapHidden;

class CloundMap final : public engine::Component {
 public:
  // From the exit: the hero hangs without gravity this long, and is on the main map a little
  // before it ends.
  static constexpr float kHangSeconds = 1.0f;
  static constexpr float kBackOnMainMap = 0.9f;

  engine::Handle<engine::Rigidbody2D> rb;
  float gravity = 0.0f;
  // Scene data: the cloud picture of the sky ride.
  engine::Handle<engine::Transform> imgClound;
  engine::Handle<MapHidden> mapHidden;
  engine::Handle<BrumoPlayerController> brumoPlayerController;

  // The balloon has brought the hero high enough: he goes over into the sky area.
  void MoveToSecretMap();
  // The hero touched the sky area's exit: back to the main map.
  void ExitFromSecretMap();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  engine::Coroutine EndFade();
  engine::Coroutine LeaveSkyArea();
  engine::Coroutine EndHang();
};
