/*
 * Holds the crumbling block's scene settings, its clock and its contact state. The collision
 * callbacks write the state, and standing() sums it up for the fixed step.
 */
#pragma once
// A crumbling block: cracks twice while the hero stands on it and is gone after 1.3 s of
// standing, summed over his visits.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Object.h"

namespace engine {
class SpriteRenderer;
}

class StandDestroyBlock final : public engine::Component {
 public:
  std::vector<std::string> sprs;
  engine::LayerMask lmPlayer = 1 << 8;
  // Seconds stood on since the last enabling.
  float timeChange = 0.0f;

  // Needs a lasting contact and at least one cast that hit when it began, so a touch with nobody
  // found above the block does not count.
  bool standing() const { return check && (isCheckMid || isCheckR || isCheckL || isCheckR1 || isCheckL1); }

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

 private:
  void ShowPicture(const std::string& picture);

  // Valid only once remembered_ is set.
  std::string sprCur;
  bool remembered_ = false;
  engine::Handle<engine::SpriteRenderer> sprite;
  bool check = false;
  int heroContacts_ = 0;
  bool isCheckMid = false, isCheckR = false, isCheckL = false, isCheckR1 = false, isCheckL1 = false;
  bool envBlock = false;
};
