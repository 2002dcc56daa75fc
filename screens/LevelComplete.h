#pragma once
// The level-complete panel: the stars and scores of the run, and the first-clear reward, paid
// once per level.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LevelComplete final : public engine::Component {
 public:
  engine::Handle<engine::Text> txtScore, txtHighScore, txtCoins;
  std::vector<engine::Handle<engine::Image>> sprStars;
  engine::Handle<engine::GameObject> btnReward;

  void Fields(engine::FieldVisitor& f) override;
  void OnEnable() override;
};
