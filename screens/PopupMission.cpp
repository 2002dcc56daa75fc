/*
 * Fills the card once, in Start, from the GameData::dicEnemy entry of the current level, or hides
 * the icons and counts when there is none. OnEnable separately resets which of the two sub-panels
 * shows, so that choice is renewed at each opening while the mission content is not.
 */
#include "screens/PopupMission.h"

#include <fmt/format.h>

#include <string>

#include "core/GameData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/UIGameController.h"

void PopupMission::Fields(engine::FieldVisitor& f) {
  f("txtLevel", txtLevel);
  f("txtCoinMission", txtCoinMission);
  f("txtEnemyMission", txtEnemyMission);
  f("imgM1", imgM1);
  f("imgM2", imgM2);
  f("gMissionOnly", gMissionOnly);
  f("gHaveSaleOff", gHaveSaleOff);
  f("bgPanelmission", bgPanelmission);
}

void PopupMission::OnEnable() {
  if (engine::GameObject* g = gHaveSaleOff.Get()) g->SetActive(false);
  if (engine::GameObject* g = gMissionOnly.Get()) g->SetActive(true);
}

void PopupMission::Start() {
  if (engine::Text* t = txtLevel.Get()) t->text = std::to_string(GameData::level);
  const auto entry = GameData::dicEnemy.find(GameData::level);
  // Past the mission table, or a level the table skips: no mission to show.
  if (GameData::level > GameData::totalLevelMission || entry == GameData::dicEnemy.end()) {
    // The level number written above stays visible; only the two icons and two counts are hidden.
    for (engine::Image* image : {imgM1.Get(), imgM2.Get()}) {
      if (image) image->gameObject()->SetActive(false);
    }
    for (engine::Text* label : {txtCoinMission.Get(), txtEnemyMission.Get()}) {
      if (label) label->gameObject()->SetActive(false);
    }
    return;
  }
  const EnemyJSon& mission = entry->second;
  // The sprites come from the in-level UI controller. Without one the icons keep the sprites they
  // had, but the counts below are still written.
  if (UIGameController* ui = UIGameController::instance.Get()) {
    if (engine::Image* image = imgM1.Get()) image->sprite = ui->EnemySprite(mission.nameM1);
    if (engine::Image* image = imgM2.Get()) image->sprite = ui->EnemySprite(mission.nameM2);
  }
  if (engine::Text* t = txtCoinMission.Get()) t->text = fmt::format("x{}", mission.quantityM1);
  if (engine::Text* t = txtEnemyMission.Get()) t->text = fmt::format("x{}", mission.quantityM2);
}
