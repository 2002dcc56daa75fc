#pragma once
// The world map: one page of level buttons per world, the star total, the notice of the stars
// still needed for a locked world, the start of a level behind an interstitial with the
// power-up carry rule, the shop and leaderboard buttons, and the way back to the menu.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "screens/EnemyJSon.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MapScroll final : public engine::Component {
 public:
  static constexpr int kMaxStars = 240;  // 80 levels of 3 stars
  static constexpr float kNoticeSeconds = 2.0f;

  std::vector<engine::Handle<engine::GameObject>> gMapScroll;
  std::vector<std::string> spMap;
  engine::Handle<engine::Image> bgWorld;
  engine::Handle<engine::Image> gButtonBack, gButtonForward;
  engine::Handle<engine::Text> txtStar;
  engine::Handle<engine::GameObject> starCollect;
  engine::Handle<engine::Text> txtCollectStarToUnlock;
  engine::Handle<engine::Text> txtLoading;
  engine::Handle<engine::GameObject> gMapPannel, gButtonBottom;
  engine::Handle<engine::GameObject> gShopCanvas, panelLeaderboard;
  // The notice of a level that has no map yet.
  engine::Handle<engine::GameObject> gComingSoon;
  engine::Handle<engine::Text> txtResult, txtShowRewardedFailed;
  engine::Handle<engine::GameObject> gCamera;
  engine::Handle<engine::Transform> mapScroll;

  // Reads the mission table text; a bad text or element is logged, never fatal.
  static std::map<int, EnemyJSon> ReadMission(std::string_view text, int* totalLevelMission);
  // The page of the world a level belongs to, the notice's world for a locked level.
  static int WorldOfLevel(int level) { return (level - 1) / 20; }
  static bool LevelHasMap(int level);

  void CallLoadMap(int mapLevel);
  void ShowNotiCollectStarToUnlock(int world);
  void LoadMapClick(int mapLevel);
  void ButtonBack();
  void ButtonForward();
  void CallBackToMenu();
  void CallShowShop();
  void ShowLeaderboard();
  void CloseLeaderboard();
  void ShowRewardedFailed();
  void CallShowAchivement() {}
  void ShowPage(int index);

  void Fields(engine::FieldVisitor& f) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine HideLater(engine::Handle<engine::GameObject> target, float seconds);
  void SetAlpha(engine::Image* image, engine::Color base, bool dim);
  engine::Color _c = engine::Color::white(), _cF = engine::Color::white();
  bool loading = false;
};
