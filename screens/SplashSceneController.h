#pragma once
// The splash of the first scene: fills its progress bar for about 4.5 s, reads the newest version
// from the remote values and moves on to the main menu through the scene loader.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Image;
}

class SplashSceneController final : public engine::Component {
 public:
  static constexpr int kSteps = 40;
  static constexpr float kFirstWait = 0.5f;
  static constexpr float kStepWait = 0.1f;

  static inline bool isNoel = true;
  int maxLevel = 80;
  // The panel that offers a newer version (shown only through its buttons).
  engine::Handle<engine::GameObject> gUpdate;
  // The progress bar; every write is skipped when it is not set.
  engine::Handle<engine::Image> defaultLoadImage;

  void LoadPanelUpdate();
  void NotUpdate();
  int CompareVersion() const { return compareVersion; }
  // Sign of the locale's comparison of two version texts: -1, 0 or 1.
  static int CompareVersionText(const std::string& appVersion, const std::string& latestVersion);

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;

 private:
  engine::Coroutine LoadScene();
  void SetFill(float amount);

  int compareVersion = 0;
  int i = 0;
};
