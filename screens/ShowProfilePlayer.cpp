/*
 * Copies the player's coins, item counts, unlocked level and VIP state into the card each time it
 * is enabled; a change made while the card is open shows up at the next enabling.
 */
#include "screens/ShowProfilePlayer.h"

#include <string>

#include "core/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"

void ShowProfilePlayer::Fields(engine::FieldVisitor& f) {
  f("txtCoins", txtCoins);
  f("txtMush", txtMush);
  f("txtFlower", txtFlower);
  f("txtLevel", txtLevel);
  f("imgVIP", imgVIP);
}

void ShowProfilePlayer::OnEnable() {
  engine::Debug::Log("coin " + std::to_string(GameData::GetCoin()));
  if (engine::Text* t = txtCoins.Get()) t->text = std::to_string(GameData::GetCoin());
  if (engine::Text* t = txtMush.Get()) t->text = std::to_string(GameData::GetTotalItem(false));
  if (engine::Text* t = txtFlower.Get()) t->text = std::to_string(GameData::GetTotalItem(true));
  if (engine::Text* t = txtLevel.Get()) {
    // With 12 levels unlocked and a maxLevel of 80 the label reads "12/80".
    t->text = std::to_string(GameData::GetLevelUnlock("")) + "/" + std::to_string(GameData::maxLevel);
  }
  // Only a stored value of exactly 1 shows the badge.
  if (engine::GameObject* v = imgVIP.Get()) v->SetActive(engine::PlayerPrefs::GetInt("player_VIP", 0) == 1);
}
