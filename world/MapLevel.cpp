/*
 * Works out the score a level can give and rates a result against it. SumTotalScore runs at Start
 * and adds the scene's coins, bricks, blocks and enemies to totalScore; StarLevel measures against
 * that sum, so it has to run later.
 */
#include "world/MapLevel.h"

#include <string>

#include "hero/ScoreObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "world/BonusBlock.h"
#include "world/DestroyableBlock.h"
#include "world/DestroyableBlockParent.h"

int MapLevel::StarLevel(float score) const {
  const float t = static_cast<float>(totalScore);
  // With a total of 1000, a score of 50 gives 0 stars, 51 to 399 one, 400 to 699 two and 700 or
  // more three. The test for three must come before the one for two, which would also accept such
  // scores.
  if (0.05f * t < score && score < 0.4f * t) return 1;
  if (score >= 0.7f * t) return 3;
  if (score >= 0.4f * t) return 2;
  return 0;
}

void MapLevel::SumTotalScore() {
  // Starts from the present total, so a second call would count the scene twice. From 0, with 3
  // coins, 2 brick parents and one mushroom block, the sum is 90 + 20 + 150 = 260.
  int total = totalScore;
  total += 30 * static_cast<int>(engine::GameObject::FindGameObjectsWithTag("Coin").size());
  total += 10 * static_cast<int>(engine::FindObjectsOfType<DestroyableBlockParent>().size());
  for (DestroyableBlock* brick : engine::FindObjectsOfType<DestroyableBlock>()) {
    switch (brick->_bonusType) {
      case DestroyableBlock::BonusType::coin: total += 30; break;
      case DestroyableBlock::BonusType::mush: total += 150; break;
      case DestroyableBlock::BonusType::star: total += 300; break;
      case DestroyableBlock::BonusType::diamond: total += 200; break;
      case DestroyableBlock::BonusType::balloon: total += 200; break;
      // Kinds without a case add nothing beyond the 10 for the brick's parent.
      default: break;
    }
  }
  for (BonusBlock* block : engine::FindObjectsOfType<BonusBlock>()) {
    switch (block->type) {
      case BonusBlock::bonusType::coin: total += 30; break;
      case BonusBlock::bonusType::mush: total += 150; break;
      case BonusBlock::bonusType::star: total += 300; break;
      case BonusBlock::bonusType::diamond: total += 200; break;
      case BonusBlock::bonusType::baloon: total += 200; break;
      default: break;
    }
  }
  if (engine::GameObject* enemies = engine::GameObject::Find("Enemy")) {
    // Only direct children of the object named "Enemy" count, each by the score of its own
    // ScoreObject.
    for (engine::Transform* child : enemies->transform()->Children()) {
      if (auto* score = child->gameObject()->GetComponent<ScoreObject>()) total += score->score;
    }
  }
  totalScore = total;
  engine::Debug::Log("totalScore " + std::to_string(total));
}
