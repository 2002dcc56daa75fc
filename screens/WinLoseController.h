#pragma once
// Level end: the level-lost step, the level-complete screens, the next-level and rate buttons.
// This form carries the lost step and the buttons the level controller forwards; the complete
// screens' reward roulette and fades come with the screens themselves.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Text;
}

class WinLoseController final : public engine::Component {
 public:
  static inline engine::Handle<WinLoseController> instance;

  // The two labels that name the failed level.
  engine::Handle<engine::Text> txtLevelFailed, txtLevelFailed2;
  engine::Handle<engine::Text> txtLevelComplete;

  void ShowDialogGameOver();
  void ShowDialogLevelComplete();
  void ShowDialogLevelCompleteNoel();
  void SetNextLevel();
  void CallNextButton();
  void RateGame(int value);

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;

 private:
  void NextLevel();
  engine::Coroutine ReloadLater(float seconds);
};
