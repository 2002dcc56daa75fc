/*
 * Shows the result of a run when the panel is enabled and settles the level's reward. The saved
 * reward flag decides between paying now and showing the coins collected. The run's star count is
 * read first and reset at the end, so that order must stay.
 */
#include "screens/LevelComplete.h"

#include <fmt/format.h>

#include <string>

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/UIGameController.h"
#include "services/LogEventFireBase.h"
#include "world/GameController.h"

namespace {
constexpr int kBossMap = 7;

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->text = text;
}
}  // namespace

void LevelComplete::Fields(engine::FieldVisitor& f) {
  f("txtScore", txtScore);
  f("txtHighScore", txtHighScore);
  f("txtCoins", txtCoins);
  f("sprStars", sprStars);
  f("btnReward", btnReward);
}

void LevelComplete::OnEnable() {
  GameController* gc = GameController::Instance.Get();
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  const int level = GameData::levelComplete;
  // Stars and scores are refreshed only when the hero is moving by itself or the map type is
  // kBossMap; otherwise the labels keep their text.
  if ((hero && hero->isAutoMove) || GameData::typeMap == kBossMap) {
    if (!GameData::isNoel && gc) {
      for (std::size_t i = 0; i < sprStars.size(); ++i) {
        // With curStar at 2, images 0 and 1 are on and the rest are turned off.
        if (engine::Image* star = sprStars[i].Get()) star->gameObject()->SetActive(static_cast<int>(i) < gc->curStar);
      }
    }
    SetLabel(txtScore, fmt::format("{}", GameData::scores));
    SetLabel(txtHighScore, "HIGHSCORE: " + std::to_string(static_cast<int>(GameData::GetHighScore(level))));
  }
  UIGameController* ui = UIGameController::instance.Get();
  // Nonzero means this level's reward was already paid, so the reward button is hidden and nothing
  // is credited.
  if (GameData::GetSaveReward(level, "") != 0) {
    if (ui && ui->txtCoinX2) SetLabel(ui->txtCoinX2, "Coin: " + std::to_string(GameData::totalCoinsCollect));
    if (engine::GameObject* button = btnReward.Get()) button->SetActive(false);
  } else {
    // This label adds the completion bonus to the reward: 50 and 100 show as 150. The credit below
    // is levelReward alone.
    SetLabel(txtCoins, std::to_string(GameData::levelCompleteBonus + GameData::levelReward));
    if (engine::GameObject* button = btnReward.Get()) button->SetActive(true);
    // The reward is credited whether or not this panel has a label to show it: it is marked paid
    // right after, so a skipped credit would be lost for good.
    GameData::SetCoin(GameData::levelReward);
    if (ui) {
      if (ui->txtCoinX2) SetLabel(ui->txtCoinX2, "Reward: " + std::to_string(GameData::levelReward));
      ui->ShowCoins();
    }
    LogEventFireBase::LogEarnVirtualCurrency(GameData::levelReward, "level_reward", "first_reward", level,
                                             GameData::eventXMas);
    engine::Debug::Log("reward");
    // From here on, enabling the panel again for this level takes the branch above.
    GameData::SetSaveReward(1, level, "");
    engine::Trace::Event("first_clear_reward",
                         {{"level", level}, {"coins", GameData::levelReward}, {"wallet", GameData::GetCoin()}});
  }
  if (gc) gc->curStar = 0;
}
