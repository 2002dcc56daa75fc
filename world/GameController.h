#pragma once
// The level controller of the play scene.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class UIGameController;

class GameController final : public engine::Component {
 public:
  enum class GAME_STATE { RUNNING = 0, GAMEOVER = 1, NORMAL = 2, WIN = 3, MOVE = 4, PREPARE = 5, PAUSE = 6 };

  static inline engine::Handle<GameController> Instance;
  // The level timer holds while an ad shows.
  static inline bool PauseCountDown = false;

  GAME_STATE gameState = GAME_STATE::NORMAL;
  engine::Handle<engine::Transform> gPlayer;
  engine::Handle<UIGameController> ui;
  bool isGameOver = false;
  bool isTimeout = false;
  bool isBossDie = false;
  bool isMeetBoss = false;
  bool checkhitSnail = false;
  bool isShowGameComplete = false;
  bool isComplete = false;
  bool isWinBossMap = false;
  bool logEndLevel = false;
  int shootCoinsSpent = 0;
  int curLevel = 0;
  int curStar = 0;
  int rewardCoins = 0;
  // Level time left, in seconds.
  float totalTime = 0.0f;
  float realTime = 0.0f;

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;

  // --- Level-end steps the hero's finish calls; least forms until the level end is built. ---
  engine::Handle<engine::GameObject> gGameGUI;
  void SetNextLevel() { logEndLevel = true; }
  void ShowDialogLevelComplete() { isShowGameComplete = true; }
  // --- end of the hero's finish block ---
};
