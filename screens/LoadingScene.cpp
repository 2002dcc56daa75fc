#include "screens/LoadingScene.h"

#include "platform/engine/Engine.h"

// Least form: the loading canvas and its progress bar come with the loader itself.
void LoadingScene::Awake() {
  if (Instances && Instances.Get() != this) {
    Destroy(gameObject());
    return;
  }
  Instances = this;
  DontDestroyOnLoad(gameObject());
}

void LoadingScene::LoadSene(const std::string& sceneName) {
  if (engine::Engine* game = engine::Engine::Current()) game->LoadSceneAsync(sceneName);
}
