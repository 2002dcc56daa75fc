/*
 * Runs the opening splash as one timed coroutine: Start prepares the game data, then LoadScene
 * fills the bar, compares the running version with the remote one and asks the scene loader for
 * the main menu. The result of the comparison is only stored and logged, so it never holds up the
 * move to the menu. The update panel has its own entry points, apart from that path.
 */
#include "screens/SplashSceneController.h"

#include <fmt/format.h>

#include <locale>

#include "core/GameData.h"
#include "core/StringConstant.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/LoadingScene.h"
#include "services/RemoteConfigManager.h"

void SplashSceneController::Fields(engine::FieldVisitor& f) {
  f("maxLevel", maxLevel);
  f("gUpdate", gUpdate);
  f("defaultLoadImage", defaultLoadImage);
}

void SplashSceneController::Start() {
  GameData::CheckFirstTime();
  StartCoroutine(LoadScene());
}

void SplashSceneController::SetFill(float amount) {
  if (engine::Image* bar = defaultLoadImage.Get()) bar->SetFillAmount(amount);
}

engine::Coroutine SplashSceneController::LoadScene() {
  SetFill(0.0f);
  co_await engine::WaitForSeconds(kFirstWait);
  // The app-open ads of the front end need no preparing in this build.
  for (i = 0; i < kSteps; ++i) {
    // The wait comes before the write, so the bar stays at 0/40 after the first step and reaches
    // 39/40 = 0.975 after the last. The full 1.0 is written only once the versions have been
    // compared.
    co_await engine::WaitForSeconds(kStepWait);
    SetFill(static_cast<float>(i) / static_cast<float>(kSteps));
  }
  const std::string appVersion = engine::DeviceInfo::Version();
  // The running version is passed as the fallback; when it comes back, both texts are equal and
  // the comparison gives 0.
  const std::string latest = RemoteConfigManager::GetString("latest_version", appVersion);
  compareVersion = CompareVersionText(appVersion, latest);
  engine::Debug::Log(fmt::format("compareVersion {}", compareVersion));
  SetFill(1.0f);
  if (LoadingScene* loader = LoadingScene::Instances.Get()) {
    loader->LoadSene(std::string(StringConstant::Scene::MAINMENU));
  } else {
    // Without a loader the scene stays on the full bar, and this log line is the only sign of it.
    engine::Debug::LogError("SplashSceneController: no scene loader in the first scene");
  }
}

int SplashSceneController::CompareVersionText(const std::string& appVersion, const std::string& latestVersion) {
  const auto& collate = std::use_facet<std::collate<char>>(std::locale());
  return collate.compare(appVersion.data(), appVersion.data() + appVersion.size(), latestVersion.data(),
                         latestVersion.data() + latestVersion.size());
}

void SplashSceneController::LoadPanelUpdate() {
  engine::GameObject* panel = gUpdate.Get();
  engine::Engine* game = engine::Engine::Current();
  engine::Canvas* canvas = game ? game->FindObjectOfType<engine::Canvas>() : nullptr;
  // Both the panel template and a canvas to hang the copy on are needed; if either is absent
  // nothing is created.
  if (!panel || !canvas) return;
  engine::Instantiate(panel, canvas->transform());
}

void SplashSceneController::NotUpdate() {
  engine::Debug::LogError("no thans");
  if (engine::GameObject* panel = gUpdate.Get()) panel->SetActive(false);
}
