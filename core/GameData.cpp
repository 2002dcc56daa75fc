/*
 * Implements the operations on the static run state and the typed accessors over PlayerPrefs. The
 * two halves stay separate: changing a run field stores nothing, and the saved-progress accessors
 * leave the run fields alone. Key builds the store keys for numbered levels and series, AddInt
 * carries the setters that add, and WholeUnits turns elapsed times into ints. Star thresholds come
 * from remote config with a built-in list behind it, and are compared with the sum of the stored
 * stars. A scene instance contributes a little more: Awake fetches one remote setting, and Update
 * polls the score and has the level interface redraw it.
 */
#include "core/GameData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "camera/CameraFollow.h"
#include "core/Constants.h"
#include "core/DateTime.h"
#include "core/DateTimeUtils.h"
#include "hero/BrumoPlayerController.h"
#include "hero/LoadRevivalPos.h"
#include "hero/MapHidden.h"
#include "platform/device/DeviceClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/NativeClasses.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "screens/UIGameController.h"
#include "services/RemoteConfigManager.h"

using namespace engine;

// Each value here repeats the field's initializer in the header, so a new or changed field has to
// be edited in both places. Saved progress is not touched, and neither is the tempScore of a live
// component, which therefore notices the score's return to 0 on its next Update.
void GameData::ResetStatics() {
  level = 0;
  curLevel = 1;
  maxLevel = 80;
  perWorld = 20;
  levelComplete = 0;
  mapScrollIndex = 0;
  scores = 0.0f;
  curScore = 0.0f;
  totalCoinsCollect = 0;
  coinsBeforeStartLevel = 0;
  coinsAddWin = 49;
  shootCount = 0;
  itemMushUse = 0;
  itemBombUse = 0;
  levelReward = 0;
  levelCompleteBonus = 0;
  timePlay = 0.0f;
  posStartX = 0.0f;
  totalLevelMission = 0;
  dicEnemy.clear();

  playerHasMush = false;
  playerCanShoot = false;
  playerHasSheild = false;
  curHaveMush = false;
  curHaveShots = false;
  playerSpeed = 3.0f;
  flySpeed = 1.6f;
  timeShootAgain = 0.05f;
  hasUseRevival = false;
  isReplayClick = false;
  shootFireHasRespawn = false;
  hasDetectDropMush = false;
  hasDetectDragon = false;

  lstRevival.clear();
  vtFinish = {0.0f, 0.0f};
  vPlayerDie = {0.0f, 0.0f, 0.0f};
  posDie = {0.0f, 0.0f};
  isCheckPoint = false;
  vCheckPointPos = {0.0f, 0.0f, 0.0f};
  vPosStart = {0.0f, 0.0f, 0.0f};
  vSpawnPlayer = {6.0f, -5.0f, 0.0f};
  trMaxX.Reset();
  maxX = 0.0f;
  minX = 0.0f;
  fallDownPos = {0.0f, 0.0f, 0.0f};
  spawnPos = {0.0f, 0.0f, 0.0f};
  enterPos = {0.0f, 0.0f, 0.0f};
  exitPos = {0.0f, 0.0f, 0.0f};
  balloonPos = {0.0f, 0.0f, 0.0f};

  typeMap = 0;
  typeUnderMap = 0;
  inSecretMap = false;
  isNoel = false;
  eventXMas.clear();
  environment = 0;

  isPauseGame = false;
  positionInter = "";
  buyShowHidden = false;
  hasBuyItem = false;
  volumeSound = 0.0f;
  volumeMusic = 0.0f;
  dieNumberPopupStarterPack = 0;
  enableXmas = false;
  eventNoel = false;
  canSuggestPackgeXmas = true;
  suggestFreeGift = false;
  coinBuyMush = 0;
  coinBuyBomb = 0;
  coinBuyRevive = 0;
  canShowPopupVIP = false;
  canShowPopupStarter = false;
  canShowPopupMission = false;
  lose_count = 0;
  totalTimesDie = 0;
  countToShowAds = 0;
  startCoin = 0;
  totalEnemy = 0;
  totalBrick = 0;
  totalBonus = 0;
  totalCoin = 0;
  timeCurrentAfterRevive = 0.0f;
  sceneName.clear();
  leaderBoardID = "peltoleaderboard";
  isLoginGameCenter = false;
  map1 = false;
  shouldReloadLeaderBoard = true;
  timeShowAds = {};

  lstLevelObjects.clear();
}

// Lets the loader refresh lstRevival first, then walks the list in its stored order, so the answer
// depends on that order. vtFinish, spawnPos and enterPos must already describe the current level,
// because they decide which area the death belongs to.
std::optional<RevivePoint> GameData::GetClosestPos(Vector3 vPos) {
  if (LoadRevivalPos* loader = LoadRevivalPos::Instance.Get()) loader->LoadPosRevive();

  float groundX = vPos.x;
  if (vtFinish.x < vPos.x) {
    // Beyond the finish lies the secret area; its points are filed under the pipe's ground x.
    bool exitMapHidden = false;
    // Without a hero or a pipe object the flag stays false and spawnPos.x is used.
    if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) {
      if (MapHidden* pipes = hero->hiddenMap.Get()) exitMapHidden = pipes->exitMapHidden;
    }
    // With enterPos.x 40 and spawnPos.x 60, the probe gets 50 when exitMapHidden is set and 60
    // otherwise.
    groundX = exitMapHidden ? (enterPos.x + spawnPos.x) * 0.5f : spawnPos.x;
  }
  const RevivePoint probe(groundX, vPos.x, vPos.y, Constants::ENVIRONMENT_NORMAL, false);

  // A death on the main map never sends the hero into the secret area: its points are filed
  // under the pipe's x, so without a main-map point between pipe and death one would come first.
  const bool onMainMap = vPos.x <= vtFinish.x;
  // Points into lstRevival, which must not change during the walk; the caller receives a copy.
  const RevivePoint* last = nullptr;
  for (const RevivePoint& p : lstRevival) {
    if (onMainMap && p.isHidden) continue;
    // Stops at the first eligible point that the probe sorts before. If there is none, the last
    // eligible point passed is the answer.
    if (probe.CompareTo(p) < 0) return p;
    last = &p;
  }
  if (last) return *last;
  // An empty result means an empty list. If the filter skipped every point, the list's final entry
  // is still returned.
  if (lstRevival.empty()) return std::nullopt;
  return lstRevival.back();
}

// After a revival that was not followed by a replay click, the secret-map state and its camera are
// kept; otherwise the flag is cleared. Both input flags are only read here, so they keep their
// values for later code.
void GameData::ResetCacheData() {
  if (hasUseRevival && !isReplayClick) {
    inSecretMap = true;
    if (CameraFollow* camera = CameraFollow::Instance.Get()) camera->SetCameraHiddenMap();
  } else {
    inSecretMap = false;
  }
  maxX = 0.0f;
  minX = 0.0f;
  totalBonus = 0;
  totalBrick = 0;
  totalCoin = 0;
  totalEnemy = 0;
  playerHasSheild = false;
  Resources::UnloadUnusedAssets();
}

// The remote value is a whole number of seconds; 300, or five minutes, is the default passed
// along.
float GameData::totalTime() {
  return static_cast<float>(RemoteConfigManager::GetLong(Constants::LEVEL_DURATION, 300));
}

// Integer division drops the remainder instead of rounding: 250999 gives "250k" and 1999999 gives
// "1m". Shortening starts at 100000, so 99999 is written in full, as are negative amounts.
std::string GameData::RECoin(int coins) {
  if (coins >= 100000 && coins <= 999999) return std::to_string(coins / 1000) + "k";
  if (coins >= 1000000 && coins <= 999999999) return std::to_string(coins / 1000000) + "m";
  if (coins >= 1000000000) return std::to_string(coins / 1000000000) + "b";
  return std::to_string(coins);
}

namespace {

// Returns an empty tween when the object is null or has no sprite, which FadeTo detects with
// IsValid. The target colour is white, so a tinted sprite also loses its tint on the way. Both
// lambdas hold a raw sprite pointer, so the tween must not outlive the sprite.
Tween FadeSprite(float aTime, GameObject* g) {
  SpriteRenderer* sprite = g ? g->GetComponent<SpriteRenderer>() : nullptr;
  if (!sprite) return {};
  return Tweens::ToColor([sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; },
                         Color{1.0f, 1.0f, 1.0f, 0.0f}, aTime, sprite);
}

}  // namespace

void GameData::FadeTo(float /*aValue*/, float aTime, GameObject* g) {
  Tween fade = FadeSprite(aTime, g);
  if (!fade.IsValid()) return;
  // The object may be destroyed while the tween runs, so the callback keeps a handle and looks it
  // up again instead of holding the raw pointer.
  Handle<GameObject> target = g;
  fade.OnComplete([target] {
    if (GameObject* go = target.Get()) go->SetActive(false);
  });
}

void GameData::FadeToActive(float /*aValue*/, float aTime, GameObject* g) { FadeSprite(aTime, g); }

Coroutine GameData::FadeText(float aValue, float aTime, Handle<Text> txt) {
  if (!txt) co_return;
  const float alpha = txt->color.a;
  // With aTime 2 and frames of 0.5 s, t takes 0, 0.25, 0.5 and 0.75, and the loop ends at 1. A
  // zero or negative aTime makes the step 1, which avoids the division and leaves one frame at the
  // starting alpha.
  for (float t = 0.0f; t < 1.0f; t += aTime > 0.0f ? Time::deltaTime() / aTime : 1.0f) {
    // The label can be destroyed during any wait between frames, so it is checked again after each
    // resume.
    if (!txt) co_return;
    txt->color = Color{1.0f, 1.0f, 1.0f, Mathf::Lerp(alpha, aValue, t)};
    co_await NextFrame{};
  }
  if (txt) txt->gameObject()->SetActive(false);
}

// 90 seconds give 1. A date in the future gives zero or a negative count.
int GameData::GetTime(std::chrono::system_clock::time_point date) {
  const auto elapsed = DeviceClock::UtcNow() - date;
  return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(elapsed).count());
}

void GameData::Awake() {
  if (PlayerPrefs::GetInt("user", 0) == 0) {
    // Nothing uses the answer; a refusal is silent.
    sdk::AdvertisingId::Request([](const std::string&, bool, const std::string&) {});
  }
  // Until a component awakes, the field holds the 0 from its initializer or from ResetStatics, so
  // a reset after this point discards the remote value.
  dieNumberPopupStarterPack =
      static_cast<int>(RemoteConfigManager::GetLong(Constants::POPUP_STARTERPACK_LOSE_DIE_NUMBER));
}

// Polling lets any code write `scores` directly without notifying the interface. The new value is
// remembered even when no interface exists, so ShowScore is called once per change at most.
void GameData::Update() {
  if (scores == tempScore) return;
  tempScore = scores;
  if (UIGameController* ui = UIGameController::instance.Get()) ui->ShowScore();
}

// ----------------------------------------------------------------------------- saved progress

namespace {

// These strings locate players' existing saves; renaming one makes its old entry read as missing.
constexpr std::string_view kCoins = "Coins";
constexpr std::string_view kGameLevel = "GameLevel";
constexpr std::string_view kHighScore = "MrRenko-Score-";
constexpr std::string_view kLevelUnlockWorld = "level_unlock_";
constexpr std::string_view kRewardSaved = "reward_saved";
constexpr std::string_view kSound = "Pelto2.Sound";
constexpr std::string_view kMusic = "Pelto2.Music";
constexpr std::string_view kAddCoinsAds = "add_coins_ads";
constexpr std::string_view kBuyEventXmas = "buy_event_xmas";
constexpr std::string_view kCountRewardXmas = "count_reward_xmas";
constexpr std::string_view kTotalRewardXmas = "total_reward_xmas";
// Seven thresholds, at indexes 0 to 6. GetStarCollectUnlock names 6 as the last index and
// dereferences that element unchecked, so list and index must change together and both end
// elements must stay valid numbers.
constexpr std::string_view kStarUnlockBuiltIn = "30,60,150,210,270,330,390";

// For example, prefix "reward_saved", number 12 and suffix "isNoel" give "reward_saved12isNoel".
std::string Key(std::string_view prefix, int number, std::string_view suffix = "") {
  return std::string(prefix) + std::to_string(number) + std::string(suffix);
}

std::string Key(std::string_view prefix, std::string_view suffix) { return std::string(prefix) + std::string(suffix); }

// stored + delta, held at the int range's edges.
void AddInt(std::string_view key, int delta, int defaultValue = 0) {
  // The sum is formed in 64 bits because signed int overflow is undefined: 2147483600 + 100 is
  // stored as 2147483647. A missing entry counts as defaultValue before the addition.
  const std::int64_t sum = std::int64_t{PlayerPrefs::GetInt(key, defaultValue)} + delta;
  PlayerPrefs::SetInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                                     std::numeric_limits<int>::max())));
}

// Whole units toward zero, within the int range.
int WholeUnits(float value) {
  // Converting NaN or an out-of-range value to int is undefined, hence this test and the clamp.
  // The clamp works in double because float cannot represent the largest int exactly. 2.9 becomes
  // 2 and -2.9 becomes -2.
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(std::trunc(static_cast<double>(value)),
                                     static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

// Accepts one int with optional surrounding spaces, so " 60 " gives 60, while "", "60x" and a
// number beyond the int range give none.
std::optional<int> ParseListInt(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // from_chars accepts a leading minus but no plus, so the plus is removed here. The second sign
  // check keeps "+-5" from being read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  }
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// Element `index` of a comma-separated list of ints; none when missing or not a number.
std::optional<int> ListElement(std::string_view list, int index) {
  // In "30,60,150", index 1 starts after the first comma and yields 60. An empty element still
  // takes up a position, so index 1 of "30,,150" is none rather than 150.
  if (index < 0) return std::nullopt;
  int i = 0;
  for (std::size_t start = 0;; ++i) {
    const std::size_t comma = list.find(',', start);
    if (i == index) {
      return ParseListInt(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    }
    if (comma == std::string_view::npos) return std::nullopt;
    start = comma + 1;
  }
}

}  // namespace

int GameData::GetCoin() { return PlayerPrefs::GetInt(kCoins, 0); }

void GameData::SetCoin(int coins) { AddInt(kCoins, coins); }

int GameData::GetLevelUnlock(std::string_view series) { return PlayerPrefs::GetInt(Key(kGameLevel, series), 1); }

void GameData::SetLevelUnlock(int level, std::string_view series) {
  const std::string key = Key(kGameLevel, series);
  // The default of 1 makes a first call with `level` 1 store 2, in step with what GetLevelUnlock
  // reports for a missing entry.
  AddInt(key, level, 1);
  Debug::Log("SetLevelUnlock " + std::to_string(PlayerPrefs::GetInt(key, 1)));
}

void GameData::UnlockLevel(int levelIndex, std::string_view series) {
  const std::string key = Key(kGameLevel, series);
  if (PlayerPrefs::GetInt(key, 1) < levelIndex) PlayerPrefs::SetInt(key, levelIndex);
}

int GameData::GetLevelUnlockWorld(int level) { return PlayerPrefs::GetInt(Key(kLevelUnlockWorld, level), 0); }

void GameData::SetLevelUnlockWorld(int level, int value) { PlayerPrefs::SetInt(Key(kLevelUnlockWorld, level), value); }

// The key is the bare number, such as "12", without a prefix, so no other entry may use a plain
// number as its key.
int GameData::LevelStars(int level) { return PlayerPrefs::GetInt(std::to_string(level), -1); }

void GameData::SetLevelStars(int level, int totalStars) {
  Debug::Log("level_ " + std::to_string(level) + "|" + std::to_string(totalStars));
  const std::string key = std::to_string(level);
  // The -1 default lets a first result of 0 stars be stored, which marks the level as finished.
  const int stored = PlayerPrefs::GetInt(key, -1);
  PlayerPrefs::SetInt(key, totalStars >= stored ? totalStars : stored);
}

// With level 3 unlocked, levels 1 to 4 are visited; stars of 3, 2, -1 and -1 add up to 5.
int GameData::TotalStarCurrent() {
  int total = 0;
  // The unlocked level is read again on every pass, as the loop bound of the stored progress.
  for (int i = 1; i - 1 <= GetLevelUnlock(""); ++i) {
    // Adding the -1 of an unfinished level would take a star away from the total.
    const int stars = LevelStars(i);
    if (stars != -1) total += stars;
  }
  return total;
}

int GameData::GetStarCollectUnlock(int level) {
  // Levels 0 to 19 use element 0 and 20 to 39 element 1; level 45 gives index 2, which is 150 in
  // the built-in list. The 20 is a literal and does not follow perWorld.
  const int index = level / 20;
  const std::string list = RemoteConfigManager::GetString(Constants::STAR_COLLECTED_UNLOCK_MAP);
  if (std::optional<int> stars = ListElement(list, index)) return *stars;
  Debug::LogWarning(fmt::format("star_collected_unlock_map \"{}\" has no number for level {}; using the built-in list",
                                list, level));
  // The fallback works per element: a remote list of three numbers still decides indexes 0 to 2,
  // and only later ones come from the built-in list.
  if (std::optional<int> stars = ListElement(kStarUnlockBuiltIn, index)) return *stars;
  // Beyond the built-in worlds the last threshold holds; a negative level has the first.
  return *ListElement(kStarUnlockBuiltIn, index < 0 ? 0 : 6);
}

// Only answers whether the stars suffice, and reaching the threshold exactly is enough. Nothing is
// stored; recording the opening is up to the caller, through SetLevelUnlockWorld.
bool GameData::UnlockNewWorld(int level) {
  const int total = TotalStarCurrent();
  const int needed = GetStarCollectUnlock(level);
  Debug::Log("curStar " + std::to_string(total) + "starUnlock " + std::to_string(needed));
  return total >= needed;
}

float GameData::GetHighScore(int level) { return PlayerPrefs::GetFloat(Key(kHighScore, level), 0.0f); }

// The parameter hides the static `scores`, so only the passed value counts. A first score of 0 or
// less is not stored and reads back as 0.
void GameData::SetScore(float scores, int level) {
  const std::string key = Key(kHighScore, level);
  if (scores > PlayerPrefs::GetFloat(key, 0.0f)) PlayerPrefs::SetFloat(key, scores);
}

int GameData::GetSaveReward(int level, std::string_view series) {
  return PlayerPrefs::GetInt(Key(kRewardSaved, level, series), 0);
}

void GameData::SetSaveReward(int value, int level, std::string_view series) {
  PlayerPrefs::SetInt(Key(kRewardSaved, level, series), value);
}

int GameData::GetTotalItem(bool isBomb) { return PlayerPrefs::GetInt(isBomb ? BMKEY : PWKEY, 0); }

void GameData::SetPowerItem(int total, bool isBomb) {
  const std::string_view key = isBomb ? BMKEY : PWKEY;
  const std::int64_t sum = std::int64_t{PlayerPrefs::GetInt(key, 0)} + total;
  // `total` is a change, not the new count: 3 in stock and -5 stores 0, so spending more than is
  // held empties the stock without an error.
  const std::int64_t kept = sum < 1 ? 0 : std::min<std::int64_t>(sum, std::numeric_limits<int>::max());
  PlayerPrefs::SetInt(key, static_cast<int>(kept));
}

int GameData::totalBullet() { return PlayerPrefs::GetInt(TOTAL_BULLET, 0); }

// Replaces the stored count, unlike SetPowerItem, so the caller works out the new total.
void GameData::SetTotalBullet(int value) { PlayerPrefs::SetInt(TOTAL_BULLET, value); }

bool GameData::hasFreeSpin() { return PlayerPrefs::GetInt(HAS_FREE_SPIN, 0) == 1; }

void GameData::SetHasFreeSpin(bool value) { PlayerPrefs::SetInt(HAS_FREE_SPIN, value ? 1 : 0); }

float GameData::GetSound(bool isSound) { return PlayerPrefs::GetFloat(isSound ? kSound : kMusic, 0.5f); }

// Does not update volumeSound and volumeMusic; code using those fields has to set them itself.
void GameData::SaveSound(float sound, float music) {
  PlayerPrefs::SetFloat(kSound, sound);
  PlayerPrefs::SetFloat(kMusic, music);
  PlayerPrefs::Save();
}

bool GameData::LikeFB() { return PlayerPrefs::GetInt(Constants::KEY::LIKE_FB, 0) == 1; }

void GameData::SetLikeFB(bool value) { PlayerPrefs::SetInt(Constants::KEY::LIKE_FB, value ? 1 : 0); }

bool GameData::JoinFB() { return PlayerPrefs::GetInt(Constants::KEY::JOIN_FB, 0) == 1; }

void GameData::SetJoinFB(bool value) { PlayerPrefs::SetInt(Constants::KEY::JOIN_FB, value ? 1 : 0); }

bool GameData::BuyEvent() { return PlayerPrefs::GetInt(kBuyEventXmas, 0) == 1; }

void GameData::SetBuyEvent(bool value) { PlayerPrefs::SetInt(kBuyEventXmas, value ? 1 : 0); }

int GameData::CountTotalReward() { return PlayerPrefs::GetInt(kCountRewardXmas, 0); }

void GameData::SetCountTotalReward(int value) { PlayerPrefs::SetInt(kCountRewardXmas, value); }

int GameData::TotalReward() { return PlayerPrefs::GetInt(kTotalRewardXmas, 5); }

void GameData::SetTotalReward(int value) { PlayerPrefs::SetInt(kTotalRewardXmas, value); }

int GameData::GetCoinAddReward() { return PlayerPrefs::GetInt(kAddCoinsAds, 0); }

// Adds to the entry, while the reward setters just above replace theirs.
void GameData::SetCoinAddReward(int value) { AddInt(kAddCoinsAds, value); }

int GameData::GetStartFirstLevel(int level) {
  return PlayerPrefs::GetInt(Key(Constants::KEY::LOG_START_FIRST_LEVEL, level), 0);
}

void GameData::SetStartFirstLevel(int level, int value) {
  PlayerPrefs::SetInt(Key(Constants::KEY::LOG_START_FIRST_LEVEL, level), value);
}

int GameData::GetPassFirstLevel(int level) {
  return PlayerPrefs::GetInt(Key(Constants::KEY::LOG_PASS_FIRST_LEVEL, level), 0);
}

void GameData::SetPassFirstLevel(int level, int value) {
  PlayerPrefs::SetInt(Key(Constants::KEY::LOG_PASS_FIRST_LEVEL, level), value);
}

int GameData::GetStartScene(std::string_view name) { return PlayerPrefs::GetInt(name, 0); }

// The scene name is used as the whole key, so it must not match any other stored key.
void GameData::SetStartScene(std::string_view name, int value) { PlayerPrefs::SetInt(name, value); }

// Pass only the blocks destroyed since the last call: 10 stored and 3 passed give 13, and passing
// a running total would count earlier ones again. The other statistics setters below work the same
// way.
void GameData::SetDestroyableBlock(int total) { AddInt(lDestroyableBlock, total); }

int GameData::GetDestroyableBlock() { return PlayerPrefs::GetInt(lDestroyableBlock, 0); }

void GameData::SetCoinCollected(int coins) { AddInt(aCoinsCollect, coins); }

int GameData::GetCoinCollected() { return PlayerPrefs::GetInt(aCoinsCollect, 0); }

void GameData::SetEnemiesKilled(int total) { AddInt(aKilledEnemies, total); }

int GameData::GetEnemiesKilled() { return PlayerPrefs::GetInt(aKilledEnemies, 0); }

void GameData::SetHiddenFound(int total) { AddInt(aFoundHiddenBlock, total); }

int GameData::GetHiddenFound() { return PlayerPrefs::GetInt(aFoundHiddenBlock, 0); }

void GameData::SetTotalScore(int scores) { AddInt(lTotalScores, scores); }

int GameData::GetTotalScores() { return PlayerPrefs::GetInt(lTotalScores, 0); }

void GameData::CheckFirstTime() {
  // The key check keeps the first date through later calls; without it each run would restart the
  // elapsed times.
  if (!PlayerPrefs::HasKey(KEY_FIRST_TIME)) DateTimeUtils::PutDateTime(DateTime::Now(), KEY_FIRST_TIME);
}

// The fraction is dropped, so 1.9 days count as 1.
int GameData::GetTimeByDay() {
  return WholeUnits(DateTimeUtils::GetDurationDays(PlayerPrefs::GetString(KEY_FIRST_TIME)));
}

int GameData::GetTimeByHours() {
  return WholeUnits(DateTimeUtils::GetDurationHours(PlayerPrefs::GetString(KEY_FIRST_TIME)));
}

// Overwrites an earlier claim, so the days counted by GetTimeByDay_EventNoel start again.
void GameData::SetClaim() { DateTimeUtils::PutDateTime(DateTime::Now(), KEY_CLAIM_GIFT); }

bool GameData::HasKeyNoelEvent() { return PlayerPrefs::HasKey(KEY_CLAIM_GIFT); }

// A claim less than a day old also gives 0, so HasKeyNoelEvent is needed to tell it from no claim.
int GameData::GetTimeByDay_EventNoel() {
  return WholeUnits(DateTimeUtils::GetDurationDays(PlayerPrefs::GetString(KEY_CLAIM_GIFT)));
}

// Written with ToString and read back with TryParse in GetDateValue, so the two must keep to the
// same text form.
void GameData::SetDate() {
  PlayerPrefs::SetString(DATEKEY, DateTime::Now().ToString());
  PlayerPrefs::Save();
}

int GameData::GetDateValue() {
  const DateTime now = DateTime::Now();
  // A missing entry falls back to the text of the current time, so the difference comes out near
  // zero. Text that cannot be parsed gives 0, and a stored date later than now gives a negative
  // count once a whole second apart.
  const std::optional<DateTime> since = DateTime::TryParse(PlayerPrefs::GetString(DATEKEY, now.ToString()));
  if (!since) return 0;
  return WholeUnits(static_cast<float>((now - *since).TotalSeconds()));
}
