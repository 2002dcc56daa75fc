/*
 * Runs a scene change in two steps: LoadSene puts up the loading canvas, then a coroutine starts
 * the load, feeds the slider and releases activation. The kept operation is what blocks a second
 * request, and it outlives the coroutine, so the block lasts until the operation reports done.
 */
#include "screens/LoadingScene.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "services/LogEventFireBase.h"

void LoadingScene::Fields(engine::FieldVisitor& f) {
  f("gCanvasLoading", gCanvasLoading);
  f("defaultLoadImage", defaultLoadImage);
}

void LoadingScene::Awake() {
  // The first loader survives scene changes, so a scene that carries its own copy would add a
  // second; the newcomer removes itself.
  if (Instances && Instances.Get() != this) {
    Destroy(gameObject());
    return;
  }
  Instances = this;
  DontDestroyOnLoad(gameObject());
}

void LoadingScene::OnDestroy() {
  // A duplicate being destroyed must not clear the handle of the loader that stays.
  if (Instances.Get() == this) Instances = nullptr;
}

bool LoadingScene::IsLoading() const { return operation_ && !operation_->isDone(); }

void LoadingScene::LoadSene(const std::string& sceneName) {
  if (IsLoading()) {
    // A second request (the back key during a level load, say) would bounce the player around.
    engine::Debug::LogWarning(
        fmt::format("LoadSene {}: the change to {} is under way; ignored", sceneName, operation_->sceneName()));
    return;
  }
  operation_.reset();
  if (gCanvasLoading.empty()) {
    engine::Debug::LogError("LoadingScene: no loading canvas set");
  } else if (engine::GameObject* copy = engine::Instantiate(gCanvasLoading)) {
    // The copy is made in the outgoing scene and goes with it.
    copy->SetActive(true);
    gLoadingPre = copy;
  }
  StartCoroutine(LoadAsyncScene(sceneName));
}

engine::Slider* LoadingScene::ProgressSlider() const {
  engine::GameObject* canvas = gLoadingPre.Get();
  if (!canvas) return nullptr;
  // The slider is expected on child 1, so a canvas with fewer than two children has none.
  engine::Transform* bar = canvas->transform()->childCount() > 1 ? canvas->transform()->GetChild(1) : nullptr;
  return bar ? bar->gameObject()->GetComponent<engine::Slider>() : nullptr;
}

// The name is taken by value because the coroutine outlives the caller's string.
engine::Coroutine LoadingScene::LoadAsyncScene(std::string sceneName) {
  engine::Engine* game = engine::Engine::Current();
  std::shared_ptr<engine::AsyncOperation> op = game ? game->LoadSceneAsync(sceneName) : nullptr;
  if (!op) {
    // Nothing will replace this scene, so its loading canvas must not stay over it.
    if (engine::GameObject* canvas = gLoadingPre.Get()) Destroy(canvas);
    co_return;
  }
  // Holds the loaded scene back until the loop below sees kActivationProgress.
  op->allowSceneActivation = false;
  operation_ = op;
  LogEventFireBase::LogStartScene();
  engine::Slider* slider = ProgressSlider();
  if (!slider && gLoadingPre) engine::Debug::LogError("LoadingScene: the loading canvas has no slider as its second child");
  if (slider) slider->SetValue(op->progress());
  engine::Debug::Log(fmt::format("Step Progress: {}", op->progress()));
  while (true) {
    // At 0.5 the slider moves and the loop waits a frame; at 0.9 activation is allowed and the
    // coroutine ends.
    if (op->progress() >= kActivationProgress) {
      op->allowSceneActivation = true;
      co_return;
    }
    // The slider runs over 0..1 like the progress itself.
    if (engine::Slider* s = ProgressSlider()) s->SetValue(op->progress());
    co_await engine::NextFrame{};
  }
}
