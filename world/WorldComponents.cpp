#include "world/WorldComponents.h"

#include "hero/LoadRevivalPos.h"
#include "platform/engine/Registry.h"
#include "platform/ui/UiEvent.h"
#include "world/BonusBlock.h"
#include "world/CheckPoint.h"
#include "world/DestroyableBlock.h"
#include "world/DestroyableBlockParent.h"
#include "world/GameController.h"
#include "world/GroundView.h"
#include "world/HiddenBonusLevel.h"
#include "world/InterInGameController.h"
#include "world/LimitPosX.h"
#include "world/LoadBonusBlocks.h"
#include "world/LoadLevelObject.h"
#include "world/LoadTiledEnemy.h"
#include "world/MapLevel.h"
#include "world/MapObject.h"
#include "world/MapObjectActive.h"
#include "world/PrepareStart.h"
#include "world/StarCollect.h"

void RegisterWorldComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The level controller publishes itself before the level loader reads it at its own creation.
  registry.Register<GameController>("GameController", -100);
  registry.Register<LoadLevelObject>("LoadLevelObject", -50);
  registry.Register<MapLevel>("MapLevel");
  registry.Register<MapObject>("MapObject");
  registry.Register<MapObjectActive>("MapObjectActive");
  registry.Register<LoadBonusBlocks>("LoadBonusBlocks");
  registry.Register<LoadTiledEnemy>("LoadTiledEnemy");
  registry.Register<BonusBlock>("BonusBlock");
  registry.Register<DestroyableBlock>("DestroyableBlock");
  registry.Register<DestroyableBlockParent>("DestroyableBlockParent");
  registry.Register<StarCollect>("StarCollect");
  registry.Register<HiddenBonusLevel>("HiddenBonusLevel");
  registry.Register<CheckPoint>("CheckPoint");
  registry.Register<PrepareStart>("PrepareStart");
  registry.Register<InterInGameController>("InterInGameController");
  registry.Register<LimitPosX>("LimitPosX");
  registry.Register<GroundView>("GroundView");
  // The revive-point marker of the level templates is built with the level.
  registry.Register<LoadRevivalPos>("LoadRevivalPos");

  using engine::EventMethods;
  EventMethods::Register<GameController>("CallPauseEvent", &GameController::CallPauseEvent);
  EventMethods::Register<GameController>("CallResumeGame", &GameController::CallResumeGame);
  EventMethods::Register<GameController>("CallReStartGame", &GameController::CallReStartGame);
  EventMethods::Register<GameController>("CallShowMapMenu", &GameController::CallShowMapMenu);
  EventMethods::Register<GameController>("UseMush", &GameController::UseMush);
  EventMethods::Register<GameController>("UseBomb", &GameController::UseBomb);
  EventMethods::Register<GameController>("AddMoreCoin", &GameController::AddMoreCoin);
  EventMethods::Register<GameController>("CloseShopPanel", &GameController::CloseShopPanel);
  EventMethods::Register<GameController>("CallShowSetting", &GameController::CallShowSetting);
  EventMethods::Register<GameController>("CloseSetting", &GameController::CloseSetting);
  EventMethods::Register<GameController>("CallNextButton", &GameController::CallNextButton);
  EventMethods::Register<GameController, int>("RateGame", &GameController::RateGame);
  EventMethods::Register<PrepareStart>("PrepareEnded", &PrepareStart::PrepareEnded);
}
