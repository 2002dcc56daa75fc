#pragma once
// The level controller of the play scene: play state, start and revive, the game-over watch, the
// level timer, pause, restart, leaving for the map, the win coins and the in-level item buttons.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {
class CanvasScaler;
class Slider;
}  // namespace engine

class UIGameController;
class BrumoPlayerController;

class GameController final : public engine::Component {
 public:
  enum class GAME_STATE { RUNNING = 0, GAMEOVER = 1, NORMAL = 2, WIN = 3, MOVE = 4, PREPARE = 5, PAUSE = 6 };

  static inline engine::Handle<GameController> Instance;
  // The level's hero object (the controller's gPlayer), else the hero singleton's, for whatever
  // needs to know where he is.
  static engine::Transform* HeroTransform();
  // The level timer holds while an ad shows.
  static inline bool PauseCountDown = false;

  GAME_STATE gameState = GAME_STATE::NORMAL;
  engine::Handle<engine::GameObject> panelPause, panelGameOver, panelComplete, panelSetting, panelRateThanks;
  engine::Handle<engine::Slider> slSound, slMusic;
  engine::Handle<engine::GameObject> gX2Coin;
  engine::Handle<engine::CanvasScaler> gGameGUI;
  // The score's rating of the attempt (the star meter, the level end and the stored stars read it).
  int curStar = 0;
  // Level stars taken in this attempt, at most 3.
  int starsTaken = 0;
  engine::Handle<engine::GameObject> gShopPanel;
  engine::Handle<engine::GameObject> gBalloon;
  engine::Handle<engine::Transform> gPlayer;
  engine::Handle<engine::GameObject> gBone;
  engine::Handle<engine::GameObject> gPrepareStart;
  bool isMeetBoss = false;
  engine::Handle<engine::GameObject> gButtonPlay;
  engine::Handle<engine::GameObject> panelLoading;
  std::vector<engine::Handle<engine::GameObject>> lstEnemies;
  int curLevel = 0;
  // Level time left, in seconds; realTime is the whole seconds shown.
  float totalTime = 0.0f;
  int realTime = 0;
  bool isShowGameComplete = false;
  engine::Handle<UIGameController> ui;
  bool checkhitSnail = false;
  int shootCoinsSpent = 0;
  bool logEndLevel = false;
  bool isTimeout = false;
  bool isBossDie = false;
  bool isWinBossMap = false;
  int rewardCoins = 0;
  bool isComplete = false;
  // How the coming revive was paid ("coins", "video", "vip"), for its trace.
  std::string reviveBy;

  // Read-only: the play state is GAMEOVER. Reads as a bool where a flag is tested.
  class GameOverView {
   public:
    explicit GameOverView(const GameController& owner) : owner_(owner) {}
    explicit operator bool() const { return owner_.gameState == GAME_STATE::GAMEOVER; }

   private:
    const GameController& owner_;
  };
  const GameOverView isGameOver{*this};

  // The static run state back to a fresh process's.
  static void ResetStatics();

  // Start and revive.
  void RevivalPlayer();
  void ShowDialogGameOver();
  void SetStarLevel();

  // Timer, pause, restart, level end.
  engine::Coroutine CountTimePlay();
  void CallPauseEvent();
  void CallResumeGame();
  void CallReStartGame();
  void RestartGame();
  void CallShowMapMenu();
  void CheckShowMapMenu();
  void LoadScene();
  int CoinsRewardWin();
  void SetX2Coins();
  void ShowPanelComplete();
  void UseMush();
  void UseBomb();
  void AddMoreCoin();
  void CallShowShop(const std::string& sceneName);
  void ShopView(bool isBuyCoin);
  void CloseShopPanel();
  void CallShowSetting();
  void CloseSetting();
  void InitInterInGame(int mapLevel);
  void CallNextButton();
  void RateGame(int value);
  void ShowDialogLevelComplete();
  void ShowDialogLevelCompleteNoel();
  void SetNextLevel();

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override;

 private:
  void StartLevel();
  void LevelRevive();
  void CheckRevival();
  void SetUpGameplayButtonScaler();
  void PlayStartMusic();
  // Protects the hero for `seconds` after a start or revive; ends early, and clears nothing, once
  // that protection has run out, so a later hit keeps its own full window.
  engine::Coroutine KeepStartImmortal(float seconds);
  void PanelShopControl_evBuyResult(const std::string& result);
  engine::Coroutine ShowCoins(int coins);
  engine::Coroutine ShowPanelCompleteLater();
  void LogCurrencyOnce();
  // Where the revive point is looked for: the place of death when the hero died, else where he is.
  engine::Vector3 SearchPosition() const;
  static void SetTimeScale(float scale);

  BrumoPlayerController* Hero() const;

  engine::Handle<BrumoPlayerController> brumoPlayerController;
  int totalCoinCollect = 0;
  bool isShowDialog = false;
  float coinsCount = 0.0f;
  // The hurry-up warning and its loop sound start once per attempt.
  bool hurryUpShown = false;
  std::vector<int> shopSubscriptions;
  // Where the hero stood when the level began, for a revive in a level without revive points.
  static inline float startX = 0.0f;
  static inline float startY = 0.0f;
};
