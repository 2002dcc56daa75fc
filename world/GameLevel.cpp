/*
 * Turns a level number into the look and the click of one map button. InitLevel stores the number
 * and the screen first, because the redraws and the click depend on them. Lock and stars are read
 * from GameData, so either redraw can be repeated when the stored progress changes.
 */
#include "world/GameLevel.h"

#include "core/GameData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/MapScroll.h"

void GameLevel::Fields(engine::FieldVisitor& f) {
  f("sprUnlock", sprUnlock);
  f("sprNotYetUnlock", sprNotYetUnlock);
  f("sprStarUnlock", sprStarUnlock);
  f("levelIndex", levelIndex);
  f("txtLevel", txtLevel);
  f("castle", castle);
  f("objLock", objLock);
  f("gStar1", gStar1);
  f("gStar2", gStar2);
  f("gStar3", gStar3);
}

void GameLevel::InitLevel(int lvIndex, MapScroll* screen) {
  levelIndex = lvIndex;
  const bool castleLevel = lvIndex % 10 == 0;
  if (engine::Image* c = castle.Get()) c->gameObject()->SetActive(castleLevel);
  // On a castle level the castle is the button's face.
  if (engine::Image* own = GetComponent<engine::Image>()) own->SetEnabled(!castleLevel);
  obj = screen;
  CheckLock();
  CheckStar();
  // A second InitLevel on the same button must not add another listener, or one click would call
  // OnClick twice.
  if (!listening) {
    if (engine::Button* button = GetComponent<engine::Button>()) {
      // The handle is looked up at click time, so a click after this component is gone does
      // nothing.
      engine::Handle<GameLevel> self = this;
      button->onClick.AddListener([self] {
        if (GameLevel* g = self.Get()) g->OnClick();
      });
      listening = true;
    }
  }
}

void GameLevel::OnClick() {
  if (MapScroll* map = obj.Get()) map->CallLoadMap(levelIndex);
}

void GameLevel::CheckLock() {
  // The stored value is the highest open level: with 12 stored, level 12 is open and 13 is locked.
  const bool locked = GameData::GetLevelUnlock("") < levelIndex;
  engine::Image* own = GetComponent<engine::Image>();
  if (engine::Text* label = txtLevel.Get()) {
    label->gameObject()->SetActive(!locked);
    if (!locked) label->text = std::to_string(levelIndex);
  }
  if (engine::GameObject* lock = objLock.Get()) lock->SetActive(locked);
  if (own) own->sprite = locked ? sprNotYetUnlock : sprUnlock;
  // An open castle level shows the castle in full colour, a locked one greyed.
  if (engine::Image* c = castle.Get()) c->color = locked ? engine::Color{0.55f, 0.55f, 0.6f, 1.0f} : engine::Color::white();
}

void GameLevel::CheckStar() {
  const int stars = GameData::LevelStars(levelIndex);
  engine::GameObject* all[] = {gStar1.Get(), gStar2.Get(), gStar3.Get()};
  // A negative count hides all three stars; a count of 2 gives the earned sprite to gStar1 and
  // gStar2 only.
  if (stars < 0) {
    for (engine::GameObject* s : all) {
      if (s) s->SetActive(false);
    }
    return;
  }
  if (stars < 1 || stars > 3) return;  // 0 and odd values keep the template's unearned look
  for (int i = 0; i < stars; ++i) {
    if (!all[i]) continue;
    if (auto* image = all[i]->GetComponent<engine::Image>()) image->sprite = sprStarUnlock;
  }
}
