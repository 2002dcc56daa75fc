#pragma once
// The star meter of the in-level interface: three stars lit by the score's rating and the bar
// that fills between them.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Graphic.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class UIStar final : public engine::Component {
 public:
  static inline engine::Handle<UIStar> instance;

  std::vector<engine::Handle<engine::Image>> star;
  // The bar between the stars (its fill).
  engine::Handle<engine::Image> processStar;
  // The score pop.
  engine::Handle<engine::Animator> animScore;
  // The look of a star not yet earned.
  engine::Material gray = engine::Material::Grayscale();

  // Lights the first `count` stars and sets the bar from the score.
  void SetStar(int count);
  // How full the bar between the stars is for `score` out of the level's `total`.
  static float BarFill(float score, float total);

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;

 private:
  engine::Coroutine StopPop();
  int curStar = 0;
};
