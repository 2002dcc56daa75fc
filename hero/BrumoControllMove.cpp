/*
 * Turns press and release events into a hero action that repeats while the button is held. Start
 * picks a pair of callbacks by button type, Move and Exit open and close the hold, and Update runs
 * the chosen action once per frame in between. The static holdingAMoveButton lets one button claim
 * the hold, and Move on another button returns at once until that claim is released.
 */
#include "hero/BrumoControllMove.h"

#include "hero/BrumoPlayerController.h"
#include "hero/TestControllEditor.h"
#include "world/GameController.h"

const std::vector<std::pair<std::string_view, BrumoControllMove::TypeControll>>&
engine::EnumNames<BrumoControllMove::TypeControll>::Table() {
  using T = BrumoControllMove::TypeControll;
  static const std::vector<std::pair<std::string_view, T>> table{{"left", T::left}, {"right", T::right}, {"down", T::down}};
  return table;
}

void BrumoControllMove::Fields(engine::FieldVisitor& f) {
  f("typeControll", type);  // "type" names the component in data
  f("btnRender", btnRender);
}

void BrumoControllMove::Start() {
  heroController = BrumoPlayerController::Instance;
  switch (type) {
    case TypeControll::left:
    case TypeControll::right:
      dirX = type == TypeControll::left ? -1.0f : 1.0f;
      btnActionControll = [this] { MoveHero(); };
      cancelActionControll = [this] { MoveRelease(); };
      break;
    case TypeControll::down:
      btnActionControll = [this] { Sit(); };
      cancelActionControll = [this] { SitRelease(); };
      break;
  }
  // Taken before a press enlarges the picture. ScaleRender multiplies this base, not the current
  // scale, so repeated calls with 1.1 do not add up.
  if (btnRender) firstScale = btnRender->transform()->localScale;
}

void BrumoControllMove::OnEnable() { holdingAMoveButton = false; }
void BrumoControllMove::OnDisable() { holdingAMoveButton = false; }

void BrumoControllMove::Move() {
  if (holdingAMoveButton) return;  // another hold button is held
  holdingAMoveButton = true;
  holdingThisButton = true;
  ScaleRender(1.1f);
}

void BrumoControllMove::Exit() {
  // Only the button that owns the hold frees the shared flag. The cancel action below runs in
  // either case.
  if (holdingThisButton) holdingAMoveButton = false;
  holdingThisButton = false;
  if (cancelActionControll) cancelActionControll();
  ScaleRender(1.0f);
}

void BrumoControllMove::Update() {
  if (holdingThisButton && btnActionControll) btnActionControll();
}

void BrumoControllMove::ScaleRender(float factor) {
  if (btnRender) btnRender->transform()->localScale = firstScale * factor;
}

void BrumoControllMove::MoveHero() {
  BrumoPlayerController* hero = heroController.Get();
  if (!hero) return;
  if (hero->testControll && hero->testControll->checkTestControll) return;
  if (hero->hiddenMap && hero->hiddenMap->checkSitSDowmTrunk) return;
  if (hero->isAutoMove || hero->isFly) return;
  if (GameController* gc = GameController::Instance.Get()) gc->checkhitSnail = false;
  hero->MovePlayer(dirX);
}

void BrumoControllMove::MoveRelease() {
  if (BrumoPlayerController* hero = heroController.Get()) hero->MovePlayer(0.0f);
}

void BrumoControllMove::Sit() {
  // Called every frame of the hold. Sit_ButtonDown returns at once when the hero already sits, and
  // retries while he is still moving.
  if (BrumoPlayerController* hero = heroController.Get()) hero->Sit_ButtonDown();
  ScaleRender(1.1f);
}

void BrumoControllMove::SitRelease() {
  if (BrumoPlayerController* hero = heroController.Get()) hero->Sit_ButtonUp();
  ScaleRender(1.0f);
}
