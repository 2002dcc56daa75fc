#pragma once
// The reacting part of a brick, on the sensor child of the brick object: a hit from below bumps
// the brick, pays a coin, releases an item or, by a big hero, breaks it into debris.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class Collider2D;
class Collision2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class DestroyableBlockParent;

class DestroyableBlock final : public engine::Component {
 public:
  enum class BonusType { none = 0, coin = 1, mush = 2, star = 3, diamond = 4, balloon = 5 };

  BonusType _bonusType = BonusType::none;
  int totalHit = 0;
  std::string bonusType;
  bool isCanDestroy = false;
  bool isCollishAgain = true;
  engine::Vector3 curPos;
  std::vector<engine::Vector3> lstPos;
  bool isMoveBlock = false;
  int indexPos = 0;
  bool envBlock = false;

  // What one hit from below does (the contact's body).
  void Hit();

  void Fields(engine::FieldVisitor& f) override {
    f("_bonusType", _bonusType);
    f("totalHit", totalHit);
    f("bonusType", bonusType);
    f("isCanDestroy", isCanDestroy);
  }
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

 private:
  void HeroEnters(engine::GameObject* go);
  void HeroLeaves(engine::GameObject* go);
  void StartBump();
  void UsedLook();
  void DebrisBurst();
  void CoinStep();
  bool BalloonStep();
  engine::Vector3 SensorPos() const;

  engine::Handle<engine::SpriteRenderer> sprite;
  engine::Handle<DestroyableBlockParent> parent;
  // The hero meets the sensor with several colliders at once: only the first of them hits.
  int heroContacts_ = 0;
};

template <>
struct engine::EnumNames<DestroyableBlock::BonusType> {
  static const std::vector<std::pair<std::string_view, DestroyableBlock::BonusType>>& Table() {
    using T = DestroyableBlock::BonusType;
    static const std::vector<std::pair<std::string_view, T>> table{
        {"none", T::none}, {"coin", T::coin}, {"mush", T::mush}, {"star", T::star}, {"diamond", T::diamond},
        {"balloon", T::balloon}};
    return table;
  }
};
