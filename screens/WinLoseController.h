#pragma once
// Level end: the win bookkeeping, the level-complete screens, the game-over step, the next-level
// button with its world gate by stars, and the rate prompt.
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

  // The notice that asks for more stars, and the number still missing.
  engine::Handle<engine::GameObject> collectStar;
  engine::Handle<engine::Text> txtStarCollect;

  // Win bookkeeping; once per won level, before the level-complete screen.
  void SetNextLevel();
  void ShowDialogLevelComplete();
  void ShowDialogLevelCompleteNoel();
  void ShowDialogGameOver();
  // The next-level button: an interstitial, then the next-level check.
  void CallNextButton();
  // The rate prompt's answers (non-zero: rate now).
  void RateGame(int value);

  // The level just won closes its world and the next world still lacks stars.
  static bool WorldGateClosed(int level);

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;

 private:
  void CheckPlayNextGame();
  void CompleteScreen();
  engine::Coroutine ReloadLater(float seconds);
  bool nextAsked = false;
};
