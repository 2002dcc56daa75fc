#pragma once
// A block that gives one item when bumped from below, then stays as a plain used block. It sits
// on the sensor child; the block object above it carries the look, the animator and the body.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Collision2D;
class Transform;
}  // namespace engine

class BonusBlock final : public engine::Component {
 public:
  enum class bonusType { none = 0, mush = 1, coin = 2, star = 3, diamond = 4, baloon = 5 };

  bonusType type = bonusType::none;
  bool isHiddenBlock = false;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::BoxCollider2D> box;
  engine::Handle<engine::Transform> brumo;
  engine::Vector3 curPos;
  std::vector<engine::Vector3> lstPos;
  bool isMoveBlock = false;
  int indexPos = 0;
  bool init = false;
  bool envBlock = false;
  // The used look, when the block object has no animator to play it.
  std::string usedSprite = "level_bonus_block_used";

  // A hit from below by the hero: the bump starts (the release follows in the same frame).
  void Bump();

  void Fields(engine::FieldVisitor& f) override {
    // "type" names the component in scene data, so the item is stored under its kind's name.
    f("bonusType", type);
    f("isHiddenBlock", isHiddenBlock);
    f("usedSprite", usedSprite);
  }
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  void Release();
  engine::Transform* Block() const;
};

template <>
struct engine::EnumNames<BonusBlock::bonusType> {
  static const std::vector<std::pair<std::string_view, BonusBlock::bonusType>>& Table() {
    using T = BonusBlock::bonusType;
    static const std::vector<std::pair<std::string_view, T>> table{
        {"none", T::none}, {"mush", T::mush}, {"coin", T::coin}, {"star", T::star}, {"diamond", T::diamond},
        {"baloon", T::baloon}};
    return table;
  }
};
