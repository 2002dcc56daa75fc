/*
 * Stores the first level before asking the persistent loader for the play scene, since the loader
 * receives only a scene name.
 */
#include "screens/MainMenuPlay.h"

#include <string>

#include "core/GameData.h"
#include "core/StringConstant.h"
#include "platform/engine/Debug.h"
#include "screens/LoadingScene.h"

void MainMenuPlay::Play() {
  GameData::level = kFirstLevel;
  if (LoadingScene* loader = LoadingScene::Instances.Get()) {
    loader->LoadSene(std::string(StringConstant::Scene::MAINPLAY));
  } else {
    engine::Debug::LogError("MainMenuPlay: no scene loader; start the game from its first scene");
  }
}
