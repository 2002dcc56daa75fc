#pragma once
// The run state of the game: process-wide fields that every subsystem reads and writes directly,
// never stored. A GameData component placed in a scene also redraws the score when it changes.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hero/RevivePoint.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "screens/EnemyJSon.h"

namespace engine {
class Text;
}  // namespace engine

class GameData final : public engine::Component {
 public:
  // The shared reward kind; its value names appear in reward texts.
  enum class TypeItem { Bomb = 0, Coin = 1, Power = 2, Bullet = 3, Shield = 4, ShowHidden = 5, TiketLucky = 6 };

  // --- level and progress of the current attempt ---
  static inline int level = 0;
  static inline int curLevel = 1;
  static inline int maxLevel = 80;
  static inline int perWorld = 20;
  static inline int levelComplete = 0;
  static inline int mapScrollIndex = 0;
  static inline float scores = 0.0f;
  static inline float curScore = 0.0f;
  static inline int totalCoinsCollect = 0;
  static inline int coinsBeforeStartLevel = 0;
  static inline int coinsAddWin = 49;
  static inline int shootCount = 0;
  static inline int itemMushUse = 0;
  static inline int itemBombUse = 0;
  static inline int levelReward = 0;
  static inline int levelCompleteBonus = 0;
  static inline float timePlay = 0.0f;
  static inline float posStartX = 0.0f;
  static inline int totalLevelMission = 0;
  static inline std::map<int, EnemyJSon> dicEnemy;

  // --- hero and power-ups ---
  static inline bool playerHasMush = false;
  static inline bool playerCanShoot = false;
  static inline bool playerHasSheild = false;
  static inline bool curHaveMush = false;
  static inline bool curHaveShots = false;
  static inline float playerSpeed = 3.0f;
  static inline float flySpeed = 1.6f;
  static inline float timeShootAgain = 0.05f;
  static inline bool hasUseRevival = false;
  static inline bool isReplayClick = false;
  static inline bool shootFireHasRespawn = false;
  static inline bool hasDetectDropMush = false;
  static inline bool hasDetectDragon = false;

  // --- positions ---
  static inline std::vector<RevivePoint> lstRevival;
  static inline engine::Vector2 vtFinish{0.0f, 0.0f};
  static inline engine::Vector3 vPlayerDie{0.0f, 0.0f, 0.0f};
  static inline engine::Vector2 posDie{0.0f, 0.0f};
  static inline bool isCheckPoint = false;
  static inline engine::Vector3 vCheckPointPos{0.0f, 0.0f, 0.0f};
  static inline engine::Vector3 vPosStart{0.0f, 0.0f, 0.0f};
  static inline engine::Vector3 vSpawnPlayer{6.0f, -5.0f, 0.0f};
  static inline engine::Handle<engine::Transform> trMaxX;
  static inline float maxX = 0.0f;
  static inline float minX = 0.0f;
  static inline engine::Vector3 fallDownPos{0.0f, 0.0f, 0.0f};
  static inline engine::Vector3 spawnPos{0.0f, 0.0f, 0.0f};
  static inline engine::Vector3 enterPos{0.0f, 0.0f, 0.0f};
  static inline engine::Vector3 exitPos{0.0f, 0.0f, 0.0f};
  static inline engine::Vector3 balloonPos{0.0f, 0.0f, 0.0f};

  // --- map and series ---
  static inline int typeMap = 0;
  static inline int typeUnderMap = 0;
  static inline bool inSecretMap = false;
  static inline bool isNoel = false;
  static inline std::string eventXMas;
  static inline int environment = 0;

  // --- flags and settings of the run ---
  static inline bool isPauseGame = false;
  static inline std::string positionInter = "";
  static inline bool buyShowHidden = false;
  static inline bool hasBuyItem = false;
  static inline float volumeSound = 0.0f;
  static inline float volumeMusic = 0.0f;
  static inline int dieNumberPopupStarterPack = 0;
  static inline bool enableXmas = false;
  static inline bool eventNoel = false;
  static inline bool canSuggestPackgeXmas = true;
  static inline bool suggestFreeGift = false;
  static inline int coinBuyMush = 0;
  static inline int coinBuyBomb = 0;
  static inline int coinBuyRevive = 0;
  static inline bool canShowPopupVIP = false;
  static inline bool canShowPopupStarter = false;
  static inline bool canShowPopupMission = false;
  static inline int lose_count = 0;
  static inline int totalTimesDie = 0;
  static inline int countToShowAds = 0;
  static inline int startCoin = 0;
  static inline int totalEnemy = 0;
  static inline int totalBrick = 0;
  static inline int totalBonus = 0;
  static inline int totalCoin = 0;
  static inline float timeCurrentAfterRevive = 0.0f;
  static inline std::string sceneName;
  static inline std::string leaderBoardID = "peltoleaderboard";
  static inline bool isLoginGameCenter = false;
  static inline bool map1 = false;
  static inline bool shouldReloadLeaderBoard = true;
  static inline std::chrono::system_clock::time_point timeShowAds{};

  // Level objects shared across the level; the level controller empties it when a level is left
  // for the world map, nothing adds to it.
  static inline std::vector<engine::Handle<engine::GameObject>> lstLevelObjects;

  // --- stored keys ---
  static constexpr std::string_view PWKEY = "ITEM-POWER";
  static constexpr std::string_view BMKEY = "ITEM_BOMB";
  static constexpr std::string_view aCoinsCollect = "pElto-CoinCollect";
  static constexpr std::string_view aKilledEnemies = "pElto-KilledEnemies";
  static constexpr std::string_view aFoundHiddenBlock = "pElto-FoundHiddenBlock";
  static constexpr std::string_view lDestroyableBlock = "pElto-DestroyableBlock";
  static constexpr std::string_view lTotalScores = "pElto-TotalScore";
  static constexpr std::string_view KEY_FIRST_TIME = "pelto.land.voyage2_KEY_FIRST_TIME_INSTALL_APP";
  static constexpr std::string_view TOTAL_BULLET = "prefs_total_bullet";
  static constexpr std::string_view HAS_FREE_SPIN = "has_free_spin";
  static constexpr std::string_view KEY_CLAIM_GIFT = "pelto.land.voyage2_KEY_CLAIM_GIFT";
  static constexpr std::string_view DATEKEY = "PELTO_DATE_KEY";

  // Every static field back to its initial value, as a fresh process has it.
  static void ResetStatics();

  // --- operations on the run state ---

  // The revive point for a hero who died at `vPos`: the closest one behind him; none when the
  // level has no revive points.
  static std::optional<RevivePoint> GetClosestPos(engine::Vector3 vPos);
  // Clean-up when a level is left for the world map.
  static void ResetCacheData();
  // The level time limit in seconds.
  static float totalTime();
  // Coin counts shortened for display: 250k, 2m, 1b.
  static std::string RECoin(int coins);
  // The first sprite whose name contains `name` ("beetle_run1" for "worm"); none when no sprite
  // matches. Works on any pointer-like sprite reference with a `name`.
  template <class SpriteRef>
  static SpriteRef NameByIMG(std::string_view name, const std::vector<SpriteRef>& sprites);
  // Whole minutes from `date` to now, truncated toward zero.
  static int GetTime(std::chrono::system_clock::time_point date);
  // Tweens the sprite of `g` to transparent white over `aTime` seconds, then deactivates `g`.
  // `aValue` has no effect: the sprite always ends transparent.
  static void FadeTo(float aValue, float aTime, engine::GameObject* g);
  // The same fade; `g` stays active.
  static void FadeToActive(float aValue, float aTime, engine::GameObject* g);
  // A routine that fades the label from its alpha to `aValue` over `aTime` seconds in white, then
  // deactivates the label's object (without a last colour step).
  static engine::Coroutine FadeText(float aValue, float aTime, engine::Handle<engine::Text> txt);

  // --- saved progress ---
  // Typed accessors over the device's key-value store; every read goes to the store, nothing is
  // cached. A missing entry reads as the accessor's default. `series` is appended to the key:
  // "" for the normal levels, "isNoel" for the Christmas levels. The adding setters store the
  // stored value plus the argument (callers pass a negative number to spend) and stop at the edges
  // of the int range instead of wrapping.

  // Wallet, "Coins" (0). No lower bound: callers check the balance before they spend.
  static int GetCoin();
  static void SetCoin(int coins);

  // Highest unlocked level of a series, "GameLevel" + series (1). SetLevelUnlock adds `level`;
  // UnlockLevel raises the value to `levelIndex` and never lowers it.
  static int GetLevelUnlock(std::string_view series);
  static void SetLevelUnlock(int level, std::string_view series);
  static void UnlockLevel(int levelIndex, std::string_view series);
  // The world that starts at `level` was opened, "level_unlock_" + level (0).
  static int GetLevelUnlockWorld(int level);
  static void SetLevelUnlockWorld(int level, int value);
  // Stars of a normal level under its number (-1: never finished); the setter keeps the larger.
  static int LevelStars(int level);
  static void SetLevelStars(int level, int totalStars);
  // Stars of the normal levels 1 to the unlocked level + 1, never-finished levels left out.
  static int TotalStarCurrent();
  // Stars needed to open the world of `level`: element level / 20 of the remote list
  // "star_collected_unlock_map". A list too short or an element that is no number gives the
  // built-in list's element (its last one beyond its end).
  static int GetStarCollectUnlock(int level);
  static bool UnlockNewWorld(int level);
  // Best score of a level, "MrRenko-Score-" + level (0); the setter keeps the larger.
  static float GetHighScore(int level);
  static void SetScore(float scores, int level);
  // First-clear reward taken, "reward_saved" + level + series (0).
  static int GetSaveReward(int level, std::string_view series);
  static void SetSaveReward(int value, int level, std::string_view series);

  // Inventory: fire flowers ("ITEM_BOMB") or mushrooms ("ITEM-POWER"); a count never goes below 0.
  static int GetTotalItem(bool isBomb);
  static void SetPowerItem(int total, bool isBomb);
  // Spare fire bombs, "prefs_total_bullet" (0).
  static int totalBullet();
  static void SetTotalBullet(int value);
  // A free lucky spin is available, "has_free_spin" (stored 1 or 0).
  static bool hasFreeSpin();
  static void SetHasFreeSpin(bool value);

  // Volumes, 0 to 1 (0.5): "Pelto2.Sound" when `isSound`, else "Pelto2.Music". SaveSound writes
  // both and commits at once.
  static float GetSound(bool isSound);
  static void SaveSound(float sound, float music);

  // Flags, true when the entry is 1: "like_fb", "join_fb", "buy_event_xmas".
  static bool LikeFB();
  static void SetLikeFB(bool value);
  static bool JoinFB();
  static void SetJoinFB(bool value);
  static bool BuyEvent();
  static void SetBuyEvent(bool value);
  // Christmas pack rewards: "count_reward_xmas" (0) and "total_reward_xmas" (5).
  static int CountTotalReward();
  static void SetCountTotalReward(int value);
  static int TotalReward();
  static void SetTotalReward(int value);
  // Coins earned from videos, "add_coins_ads" (0); the setter adds.
  static int GetCoinAddReward();
  static void SetCoinAddReward(int value);

  // Analytics once-only flags: "log_start_first_level" + level, "log_pass_first_level" + level,
  // and the scene's own name.
  static int GetStartFirstLevel(int level);
  static void SetStartFirstLevel(int level, int value);
  static int GetPassFirstLevel(int level);
  static void SetPassFirstLevel(int level, int value);
  static int GetStartScene(std::string_view name);
  static void SetStartScene(std::string_view name, int value);

  // Lifetime statistics; the setters add.
  static void SetDestroyableBlock(int total);
  static int GetDestroyableBlock();
  static void SetCoinCollected(int coins);
  static int GetCoinCollected();
  static void SetEnemiesKilled(int total);
  static int GetEnemiesKilled();
  static void SetHiddenFound(int total);
  static int GetHiddenFound();
  static void SetTotalScore(int scores);
  static int GetTotalScores();

  // The first run and the Christmas gift claim, as at-sign date texts. CheckFirstTime writes now
  // only when nothing is stored yet; the elapsed reads answer whole units, 0 without a date.
  static void CheckFirstTime();
  static int GetTimeByDay();
  static int GetTimeByHours();
  static void SetClaim();
  static bool HasKeyNoelEvent();
  static int GetTimeByDay_EventNoel();
  // Now as the locale date text under "PELTO_DATE_KEY", and whole seconds since that date.
  static void SetDate();
  static int GetDateValue();

  // --- the scene component ---
  void Awake() override;
  void Update() override;

 private:
  float tempScore = 0.0f;  // the score last handed to the in-level interface
};

template <>
struct engine::EnumNames<GameData::TypeItem> {
  static const std::vector<std::pair<std::string_view, GameData::TypeItem>>& Table() {
    using T = GameData::TypeItem;
    static const std::vector<std::pair<std::string_view, T>> table{
        {"Bomb", T::Bomb},     {"Coin", T::Coin},             {"Power", T::Power},          {"Bullet", T::Bullet},
        {"Shield", T::Shield}, {"ShowHidden", T::ShowHidden}, {"TiketLucky", T::TiketLucky}};
    return table;
  }
};

template <class SpriteRef>
SpriteRef GameData::NameByIMG(std::string_view name, const std::vector<SpriteRef>& sprites) {
  const std::string_view wanted = name == "worm" ? std::string_view("beetle_run1") : name;
  for (const SpriteRef& sprite : sprites) {
    if (sprite && std::string_view(sprite->name).find(wanted) != std::string_view::npos) return sprite;
  }
  return SpriteRef{};
}
