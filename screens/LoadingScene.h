#pragma once
// The persistent scene loader: every change of scene goes through LoadSene. It puts up a copy of
// the loading canvas, loads the scene in place of the current one and lets it become active once
// the load has reached 0.9.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class AsyncOperation;
class Image;
class Slider;
}  // namespace engine

class LoadingScene final : public engine::Component {
 public:
  static inline engine::Handle<LoadingScene> Instances;
  static constexpr float kActivationProgress = 0.9f;

  // The loading canvas; its second child carries the progress slider.
  engine::TemplateRef gCanvasLoading;
  engine::Handle<engine::Image> defaultLoadImage;

  // Starts a change to the named scene; returns at once. Ignored while a change is under way.
  void LoadSene(const std::string& sceneName);
  // A change has been asked for and its scene is not active yet.
  bool IsLoading() const;
  // The canvas copy of the change under way (gone once the new scene is active).
  engine::GameObject* LoadingCanvas() const { return gLoadingPre.Get(); }

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Coroutine LoadAsyncScene(std::string sceneName);
  engine::Slider* ProgressSlider() const;

  engine::Handle<engine::GameObject> gLoadingPre;
  std::shared_ptr<engine::AsyncOperation> operation_;
};
