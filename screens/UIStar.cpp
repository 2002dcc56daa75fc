/*
 * Draws the star rating and the progress bar of a level. Start greys every star and then hands the
 * game controller's current count to SetStar, which lights stars, plays a short pop and fills the
 * bar from the score. SetStar never greys a star again, so a lower count leaves lit ones as they
 * are.
 */
#include "screens/UIStar.h"

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "world/GameController.h"
#include "world/MapLevel.h"

void UIStar::Fields(engine::FieldVisitor& f) {
  f("star", star);
  f("processStar", processStar);
  f("animScore", animScore);
  f("gray", gray);
}

void UIStar::Awake() { instance = this; }

void UIStar::Start() {
  GameController* gc = GameController::Instance.Get();
  curStar = gc ? gc->curStar : 0;
  for (const auto& image : star) {
    if (engine::Image* i = image.Get()) i->material = gray;
  }
  engine::Debug::Log("curStart   " + std::to_string(curStar));
  SetStar(curStar);
}

float UIStar::BarFill(float score, float total) {
  // A level whose attainable score is unknown (0) keeps the bar empty rather than dividing by it.
  if (total <= 0.0f) return 0.0f;
  // The bar starts at 5% of the total and is full at 75%. With a total of 1000, a score of 50
  // gives 0, 400 gives 0.5 and 750 gives 1.
  return std::clamp((score - 0.05f * total) / (0.7f * total), 0.0f, 1.0f);
}

void UIStar::SetStar(int count) {
  curStar = count;
  if (engine::Animator* anim = animScore.Get()) {
    anim->SetEnabled(true);
    StartCoroutine(StopPop());
  }
  // A count above the number of star images is cut to fit.
  const int lit = std::min<int>(count, static_cast<int>(star.size()));
  for (int i = 0; i < lit; ++i) {
    engine::Image* image = star[static_cast<std::size_t>(i)].Get();
    if (!image) continue;
    engine::Debug::Log("cur" + std::to_string(count));
    if (image->transform()->childCount() > 0) image->transform()->GetChild(0)->gameObject()->SetActive(true);
    image->ResetMaterial();
  }
  if (count > 0) {
    MapLevel* map = MapLevel::instance.Get();
    const float total = map ? static_cast<float>(map->totalScore) : 0.0f;
    if (engine::Image* bar = processStar.Get()) bar->SetFillAmount(BarFill(GameData::scores, total));
  }
}

engine::Coroutine UIStar::StopPop() {
  co_await engine::WaitForSeconds(0.5f);
  if (engine::Animator* anim = animScore.Get()) {
    anim->SetEnabled(false);
    // Stopping the animator mid-pop could leave the label enlarged, so its scale is reset.
    anim->transform()->localScale = {1.0f, 1.0f, 1.0f};
  }
}
