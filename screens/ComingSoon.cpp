/*
 * Compares the unlocked event level with DataLevelNoel::levelUpdate and, when it is higher, opens
 * a panel owned by the main menu and starts a coroutine to close it.
 */
#include "screens/ComingSoon.h"

#include "christmas/DataLevelNoel.h"
#include "core/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "screens/UIMainMenuController.h"

void ComingSoon::ShowComingsoon() {
  const int level = GameData::GetLevelUnlock("isNoel");
  engine::Debug::Log("level event " + std::to_string(level));
  if (level <= DataLevelNoel::levelUpdate) return;
  UIMainMenuController* host = UIMainMenuController::instance.Get();
  engine::GameObject* panel = host ? host->panelComingSoon.Get() : nullptr;
  if (!panel) return;
  panel->SetActive(true);
  engine::Trace::Event("menu_popup", {{"name", "coming_soon"}, {"open", true}});
  StartCoroutine(HideLater());
}

engine::Coroutine ComingSoon::HideLater() {
  co_await engine::WaitForSeconds(3.0f);
  // Looked up again after the wait, because the menu or its panel may have gone in those three
  // seconds.
  UIMainMenuController* host = UIMainMenuController::instance.Get();
  if (engine::GameObject* panel = host ? host->panelComingSoon.Get() : nullptr) panel->SetActive(false);
}
