#pragma once
// The foot trigger on a child of the hero: stomps classic enemies and handles their shells.
#include "platform/engine/Component.h"

namespace engine {
class Collider2D;
}
class BrumoPlayerController;

class CheckGround final : public engine::Component {
 public:
  engine::Handle<BrumoPlayerController> mpc;

  void Start() override;
  // The stomps come with the enemies they act on.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
