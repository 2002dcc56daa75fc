/*
 * Runs the level map: pages of level buttons, the mission table, notices, and the way into a level
 * or back to the menu. Start prepares the shared GameData state and reads the missions. A level
 * button goes through CallLoadMap, which checks the lock and the map file, may show an ad, and
 * then hands over to LoadMapClick to reset the run and change scene. The loading flag is shared by
 * the level buttons and both ways back, so only one departure can begin.
 */
#include "screens/MapScroll.h"

#include <nlohmann/json.hpp>

#include "ads/AdsController.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/StringConstant.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/LoadingScene.h"
#include "screens/TVXLeaderboard.h"
#include "services/LogEventFireBase.h"
#include "services/UserProperties.h"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void Load(std::string_view scene) {
  if (LoadingScene* loader = LoadingScene::Instances.Get()) {
    loader->LoadSene(std::string(scene));
  } else {
    engine::Debug::LogError("MapScroll: no scene loader; start the game from its first scene");
  }
}

void Banner(bool visible) {
  if (AdsController* ads = AdsController::Instances.Get()) ads->ShowBanner(visible);
}

// One mission: [name, count].
bool ReadPair(const nlohmann::json& j, std::string& name, int& count) {
  // The outputs are written only when the whole pair has the right shape.
  if (!j.is_array() || j.size() != 2 || !j[0].is_string() || !j[1].is_number_integer()) return false;
  name = j[0].get<std::string>();
  count = j[1].get<int>();
  return true;
}

}  // namespace

void MapScroll::Fields(engine::FieldVisitor& f) {
  f("gMapScroll", gMapScroll);
  f("spMap", spMap);
  f("bgWorld", bgWorld);
  f("gButtonBack", gButtonBack);
  f("gButtonForward", gButtonForward);
  f("txtStar", txtStar);
  f("starCollect", starCollect);
  f("txtCollectStarToUnlock", txtCollectStarToUnlock);
  f("txtLoading", txtLoading);
  f("gMapPannel", gMapPannel);
  f("gButtonBottom", gButtonBottom);
  f("gShopCanvas", gShopCanvas);
  f("panelLeaderboard", panelLeaderboard);
  f("gComingSoon", gComingSoon);
  f("txtResult", txtResult);
  f("txtShowRewardedFailed", txtShowRewardedFailed);
  f("gCamera", gCamera);
  f("mapScroll", mapScroll);
}

// Each element has the form [{"level": 3}, ["A", 2], ["B", 1]], which becomes table[3] with two of
// A and one of B. Bad elements are logged and do not stop the rest.
std::map<int, EnemyJSon> MapScroll::ReadMission(std::string_view text, int* totalLevelMission) {
  std::map<int, EnemyJSon> table;
  if (totalLevelMission) *totalLevelMission = 0;
  // With exceptions turned off, broken JSON gives a discarded value, which fails the array test
  // below.
  const nlohmann::json all = nlohmann::json::parse(text, nullptr, false);
  if (!all.is_array()) {
    engine::Debug::LogError("Mission: the table is not a JSON array; no missions this time");
    return table;
  }
  // Counts elements before they are checked: five elements with one skipped give a total of 5 and
  // a table of 4.
  if (totalLevelMission) *totalLevelMission = static_cast<int>(all.size());
  engine::Debug::Log("total Level " + std::to_string(all.size()));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const nlohmann::json& e = all[i];
    if (!e.is_array() || e.size() != 3 || !e[0].is_object() || !e[0].contains("level") ||
        !e[0]["level"].is_number_integer()) {
      engine::Debug::LogError("Mission: element " + std::to_string(i) + " has no level; skipped");
      continue;
    }
    EnemyJSon record;
    record.level = e[0]["level"].get<int>();
    // Checked before the missions are read, so a first record left empty by a bad mission still
    // blocks a later one for the same level.
    if (table.count(record.level)) {
      engine::Debug::LogError("Mission: level " + std::to_string(record.level) + " repeats; the first is kept");
      continue;
    }
    if (!ReadPair(e[1], record.nameM1, record.quantityM1) || !ReadPair(e[2], record.nameM2, record.quantityM2)) {
      engine::Debug::LogError("Mission: level " + std::to_string(record.level) + " has a bad mission; left empty");
      // The first pair may already be filled when the second fails; the reset avoids keeping half
      // a mission. The level is then put back, as the reset clears it too.
      record = EnemyJSon{};
      record.level = e[0]["level"].get<int>();
    }
    table[record.level] = record;
  }
  return table;
}

bool MapScroll::LevelHasMap(int level) {
  // Level 3 needs LevelObject/Level3 with either of the two extensions.
  return engine::Resources::FindFile("LevelObject/Level" + std::to_string(level), {".tmj", ".json"}).has_value();
}

void MapScroll::OnEnable() {
  GameData::hasUseRevival = false;
  GameData::countToShowAds = 0;
  GameData::isCheckPoint = false;
  if (engine::Text* t = txtLoading.Get()) t->gameObject()->SetActive(false);
  if (engine::Text* t = txtStar.Get()) {
    t->text = std::to_string(GameData::TotalStarCurrent()) + "/" + std::to_string(kMaxStars);
  }
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // Squarer screens get a smaller map: 1024 x 768 gives 0.75 and is scaled to 0.9, while 1920 x
  // 1080 gives 0.56 and is left alone. The width test comes first to keep a zero out of the
  // division.
  if (engine::Transform* t = mapScroll.Get(); t && w > 0 && h / w >= 0.7f) t->localScale = {0.9f, 0.9f, 1.0f};
}

void MapScroll::Start() {
  // The time scale is global, so a stop set in an earlier scene would otherwise carry over to the
  // map and hold up its timed notices.
  engine::Time::SetTimeScale(1.0f);
  GameData::inSecretMap = false;
  GameData::maxX = 0.0f;
  GameData::minX = 0.0f;
  GameData::totalBonus = 0;
  GameData::totalBrick = 0;
  GameData::totalCoin = 0;
  GameData::totalEnemy = 0;
  GameData::playerHasSheild = false;
  GameData::shootFireHasRespawn = false;
  engine::Resources::UnloadUnusedAssets();
  // The page index lives in GameData, so the map reopens on the page last shown; ShowPage clamps
  // it in case it no longer fits.
  ShowPage(GameData::mapScrollIndex);
  // Keeps the buttons' own colours, from which Update derives the dimmed ones each frame.
  if (engine::Image* b = gButtonBack.Get()) _c = b->color;
  if (engine::Image* b = gButtonForward.Get()) _cF = b->color;
  if (engine::GameObject* cam = gCamera.Get()) {
    if (auto* source = cam->GetComponent<engine::AudioSource>()) source->SetVolume(GameData::volumeSound);
  }
  if (std::optional<std::string> text = engine::Resources::LoadText("Mission")) {
    GameData::dicEnemy = ReadMission(*text, &GameData::totalLevelMission);
  } else {
    engine::Debug::LogError("Mission: the mission table is missing");
    // Cleared so that missions from an earlier visit do not stay in use when the table cannot be
    // read.
    GameData::dicEnemy.clear();
    GameData::totalLevelMission = 0;
  }
  Banner(true);
  engine::Trace::Event("map_opened", {{"page", GameData::mapScrollIndex}, {"stars", GameData::TotalStarCurrent()},
                                      {"unlocked", GameData::GetLevelUnlock("")}});
}

// The base colour comes in by value, so only the alpha of the copy changes and the stored tint is
// kept.
void MapScroll::SetAlpha(engine::Image* image, engine::Color base, bool dim) {
  if (!image) return;
  base.a = dim ? 0.2f : 1.0f;
  image->color = base;
}

void MapScroll::Update() {
  // With three pages the last index is 2: page 0 dims the back arrow and page 2 the forward one.
  // With no pages it is -1, and index 0 dims both.
  const int last = static_cast<int>(gMapScroll.size()) - 1;
  SetAlpha(gButtonBack.Get(), _c, GameData::mapScrollIndex <= 0);
  SetAlpha(gButtonForward.Get(), _cF, GameData::mapScrollIndex >= last);
  // Ignored once a departure has begun, so the key cannot compete with a level that is waiting
  // behind an ad.
  if (!loading && engine::Input::GetButtonDown("back")) {
    loading = true;
    engine::Trace::Event("map_back", {{"by", "key"}});
    Load(StringConstant::Scene::MAINMENU);
  }
}

void MapScroll::ShowPage(int index) {
  const int count = static_cast<int>(gMapScroll.size());
  if (count == 0) return;
  // With four pages, -1 becomes 0 and 9 becomes 3. An empty list returned above, leaving the
  // stored index unchanged.
  if (index < 0) index = 0;
  if (index >= count) index = count - 1;
  GameData::mapScrollIndex = index;
  for (int i = 0; i < count; ++i) SetActive(gMapScroll[i], i == index);
  // A page without a matching background keeps the one already drawn.
  if (engine::Image* bg = bgWorld.Get(); bg && index < static_cast<int>(spMap.size())) bg->sprite = spMap[index];
}

void MapScroll::ButtonBack() {
  if (GameData::mapScrollIndex <= 0) return;
  ShowPage(GameData::mapScrollIndex - 1);
}

void MapScroll::ButtonForward() {
  if (GameData::mapScrollIndex >= static_cast<int>(gMapScroll.size()) - 1) return;
  ShowPage(GameData::mapScrollIndex + 1);
}

// The press is traced before any check, so ignored and locked presses are recorded too. The lock
// is tested ahead of the map file: a locked level without a map gives the star notice, not the
// coming-soon one.
void MapScroll::CallLoadMap(int mapLevel) {
  const bool locked = GameData::GetLevelUnlock("") < mapLevel;
  const bool hasMap = LevelHasMap(mapLevel);
  engine::Trace::Event("level_button", {{"level", mapLevel}, {"locked", locked}, {"hasMap", hasMap}});
  if (loading) return;
  if (locked) {
    ShowNotiCollectStarToUnlock(WorldOfLevel(mapLevel) - 1);
    return;
  }
  // A level without a map yet is never started empty.
  if (!hasMap) {
    if (engine::GameObject* notice = gComingSoon.Get()) {
      notice->SetActive(true);
      StartCoroutine(HideLater(gComingSoon, kNoticeSeconds));
    }
    engine::Trace::Event("coming_soon", {{"level", mapLevel}});
    return;
  }
  // Set before the ad is requested, because the scene change waits for the ad's callback and a
  // second press could arrive in between.
  loading = true;
  GameData::positionInter = "load_level";
  engine::Debug::Log("positionInter " + GameData::positionInter + "check");
  engine::Handle<MapScroll> self = this;
  // The callback may outlive the map, so it goes through the handle and does nothing if the map
  // has gone.
  const auto start = [self, mapLevel] {
    if (MapScroll* m = self.Get()) m->LoadMapClick(mapLevel);
  };
  if (AdsController* ads = AdsController::Instances.Get()) {
    ads->ShowInterstitial(start, InterstitialPositionType::LoadNextMapMenu);
  } else {
    start();
  }
}

void MapScroll::ShowNotiCollectStarToUnlock(int world) {
  engine::Debug::Log("world " + std::to_string(world));
  // World 2 is looked up with 2 * 20 = 40. A negative world or one already unlocked shows no
  // notice.
  if (world < 0 || GameData::UnlockNewWorld(world * 20)) return;
  // If 50 stars are needed and 42 are owned, the notice shows 8.
  const int missing = GameData::GetStarCollectUnlock(world * 20) - GameData::TotalStarCurrent();
  if (engine::Text* t = txtCollectStarToUnlock.Get()) t->text = std::to_string(missing);
  if (engine::GameObject* notice = starCollect.Get()) {
    notice->SetActive(true);
    StartCoroutine(HideLater(starCollect, kNoticeSeconds));
  }
  engine::Trace::Event("stars_needed", {{"world", world}, {"missing", missing}});
}

// Holding a handle across the wait lets a notice destroyed meanwhile be skipped. Each call starts
// its own timer, so a notice shown again is hidden by the earliest one.
engine::Coroutine MapScroll::HideLater(engine::Handle<engine::GameObject> target, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (engine::GameObject* g = target.Get()) {
    g->SetActive(false);
    engine::Trace::Event("notice_hidden", {{"name", g->name}});
  }
}

// Resets the state of a run before the scene change. The level must be in GameData by the time
// Load is called, because Load carries only the scene name.
void MapScroll::LoadMapClick(int mapLevel) {
  UserProperties::SetLevelUnlock(mapLevel);
  if (GameDataController* data = GameDataController::Instance.Get()) data->SetCountReiveVIPOnceLevel(0);
  GameData::isNoel = false;
  GameData::eventXMas.clear();
  engine::Debug::Log("Load Map Click " + std::to_string(mapLevel));
  GameData::scores = 0.0f;
  GameData::lose_count = 0;
  GameData::itemBombUse = 0;
  GameData::itemMushUse = 0;
  // Remembers the wallet as it stands when the level starts.
  GameData::startCoin = GameData::GetCoin();

  // After a paused game, all four power-up flags are kept unless the chosen level lies beyond
  // levelComplete and no item was bought.
  if (GameData::isPauseGame) {
    if (mapLevel > GameData::levelComplete && !GameData::hasBuyItem) {
      GameData::curHaveMush = GameData::curHaveShots = false;
      GameData::playerHasMush = GameData::playerCanShoot = false;
    }
  } else {
    GameData::playerHasMush = GameData::playerCanShoot = false;
    // Without a pause the active flags are always dropped, but the stored ones survive a step of
    // one level: from curLevel 4, level 5 keeps them and level 6 clears them unless an item was
    // bought.
    if (mapLevel > GameData::curLevel + 1 && !GameData::hasBuyItem) {
      GameData::curHaveMush = GameData::curHaveShots = false;
    }
  }

  if (engine::Text* t = txtLoading.Get()) t->gameObject()->SetActive(true);
  SetActive(gMapPannel, false);
  SetActive(gButtonBottom, false);
  GameData::level = mapLevel;
  GameData::hasDetectDragon = false;
  GameData::hasDetectDropMush = false;
  Load(StringConstant::Scene::MAINPLAY);
  Banner(false);
  engine::Debug::Log("load level " + std::to_string(mapLevel));
  engine::Trace::Event("map_level_start", {{"level", mapLevel}, {"mush", GameData::curHaveMush},
                                           {"shots", GameData::curHaveShots}});
  LogEventFireBase::LogEventLevelStart(mapLevel);
}

void MapScroll::CallBackToMenu() {
  if (loading) return;
  loading = true;
  // Affects the power-up rule in LoadMapClick: after this button, an unpaused start of level 2
  // keeps the stored flags, while level 3 drops them unless an item was bought. The back key
  // leaves curLevel as it is.
  GameData::curLevel = 1;
  engine::Trace::Event("map_back", {{"by", "button"}});
  Load(StringConstant::Scene::MAINMENU);
}

void MapScroll::CallShowShop() {
  if (engine::GameObject* cam = gCamera.Get()) {
    if (auto* source = cam->GetComponent<engine::AudioSource>()) source->SetMute(true);
  }
  SetActive(gShopCanvas, true);
  engine::Trace::Event("map_shop", {{"open", true}});
}

void MapScroll::ShowLeaderboard() {
  // The banner is taken down while the panel is open; CloseLeaderboard puts it back.
  Banner(false);
  if (engine::GameObject* panel = panelLeaderboard.Get()) {
    // Activated before GetLeaderboardClick, so the board's object is already switched on when the
    // request is made.
    panel->SetActive(true);
    if (auto* board = panel->GetComponent<TVXLeaderboard>()) board->GetLeaderboardClick();
  }
  engine::Trace::Event("map_leaderboard", {{"open", true}});
}

void MapScroll::CloseLeaderboard() {
  SetActive(panelLeaderboard, false);
  Banner(true);
  engine::Trace::Event("map_leaderboard", {{"open", false}});
}

void MapScroll::ShowRewardedFailed() {
  if (engine::Text* t = txtShowRewardedFailed.Get()) {
    t->gameObject()->SetActive(true);
    // Written on each call, so the message does not depend on the text the label had before.
    t->text = "Video is not available\nPlease try again!";
  }
}
