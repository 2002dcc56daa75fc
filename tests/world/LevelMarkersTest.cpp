// The secret-area markers, the check point and the get-ready panel.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsController.h"
#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/MapHidden.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestGame.h"
#include "world/CheckPoint.h"
#include "world/HiddenBonusLevel.h"
#include "world/PrepareStart.h"

namespace worldtest {
namespace {

using Kind = HiddenBonusLevel::HIDDENTYPE;

// The time scale is static state and the get-ready test drives it to 0, so each test here begins
// by setting it to 1.
class LevelMarkersTest : public support::GameTest {
 protected:
  LevelMarkersTest() { engine::Time::SetTimeScale(1.0f); }

  // The kind is assigned after the component is added. That is early enough because a marker
  // publishes its position at its first frame, not on creation, so callers must finish the setup
  // before the first Step().
  HiddenBonusLevel* Marker(Kind kind, engine::Vector3 at, engine::Transform* parent = nullptr) {
    engine::GameObject* go = MakeObject("marker", parent);
    go->transform()->SetPosition(at);
    auto* marker = Add<HiddenBonusLevel>(go);
    marker->hiddenType = kind;
    return marker;
  }
  // Returns the collider that a trigger handler expects. The tests call the handlers directly, so
  // the body needs no physical overlap with the marker; it stands at y 0 while the pipe markers
  // are at y 4.
  engine::Collider2D* Body(const std::string& tag, float x) {
    engine::GameObject* go = MakeObject("body");
    go->tag = tag;
    go->transform()->SetPosition({x, 0.0f, 0.0f});
    return Add<engine::BoxCollider2D>(go);
  }
  // Returns the component that holds the pipe flags. The marker is handed no reference to it; the
  // link runs through hiddenMap of the player controller, so both components are needed.
  MapHidden* Hero() {
    engine::GameObject* go = MakeObject("hero");
    auto* pipes = Add<MapHidden>(go);
    Add<BrumoPlayerController>(go)->hiddenMap = pipes;
    return pipes;
  }
};

TEST_F(LevelMarkersTest, EachKindPublishesItsPositionAtItsFirstFrame) {
  Marker(Kind::FALL, {1, 2, 0});
  Marker(Kind::ENTER, {3, 4, 0});
  Marker(Kind::SPAWN, {5, 6, 0});
  Marker(Kind::EXIT, {7, 8, 0});
  // This kind has no published position of its own. Its (9, 9, 0) must not end up in one of the
  // four fields checked below.
  Marker(Kind::HIDDEN_BUNUS, {9, 9, 0});
  EXPECT_EQ(GameData::enterPos, engine::Vector3(0, 0, 0)) << "nothing before the first frame";
  Step();
  EXPECT_EQ(GameData::fallDownPos, engine::Vector3(1, 2, 0));
  EXPECT_EQ(GameData::enterPos, engine::Vector3(3, 4, 0));
  EXPECT_EQ(GameData::spawnPos, engine::Vector3(5, 6, 0));
  EXPECT_EQ(GameData::exitPos, engine::Vector3(7, 8, 0));
}

TEST_F(LevelMarkersTest, HeroCountsAsOverThePipeOnlyWithinATenthOfItsShiftedX) {
  MapHidden* pipes = Hero();
  engine::GameObject* pipe = MakeObject("pipe");
  pipe->transform()->SetPosition({10.0f, 3.0f, 0.0f});
  // The height gives the expected pipe top: centre y 3 plus half of 2 is 4.
  Add<engine::SpriteRenderer>(pipe)->size = {2.0f, 2.0f};
  HiddenBonusLevel* enter = Marker(Kind::ENTER, {10.0f, 4.0f, 0.0f}, pipe->transform());
  HiddenBonusLevel* exit = Marker(Kind::EXIT, {30.0f, 4.0f, 0.0f});
  Step();
  struct Case {
    float bodyX;
    bool over;
  };
  // The reference x is the marker's 10 less 0.02, so the window is centred on 9.98. An offset of
  // 0.099 passes on either side and 0.101 fails. The body at 10.1 is 0.12 away from the shifted x
  // and is rejected too.
  for (const Case& c : {Case{9.98f, true}, Case{9.98f + 0.099f, true}, Case{9.98f - 0.099f, true},
                        Case{9.98f + 0.101f, false}, Case{10.1f, false}, Case{9.85f, false}}) {
    // Cleared for each case, or a hit from the case before would hide a miss.
    pipes->isMoveMap = false;
    enter->OnTriggerStay2D(Body("bodyPlayer", c.bodyX));
    EXPECT_EQ(pipes->isMoveMap, c.over) << c.bodyX;
  }
  EXPECT_FLOAT_EQ(pipes->posYtrunk, 4.0f) << "the top of the pipe the marker sits on";

  pipes->isMoveMap = false;
  enter->OnTriggerStay2D(Body("Untagged", 9.98f));
  EXPECT_FALSE(pipes->isMoveMap) << "only the hero's body counts";
  // The same shift applies to the exit, 30 - 0.02 = 29.98, but it raises isExitMap instead of
  // isMoveMap.
  exit->OnTriggerStay2D(Body("bodyPlayer", 29.98f));
  EXPECT_TRUE(pipes->isExitMap);
}

TEST_F(LevelMarkersTest, LeavingAnyMarkerClearsBothPipeFlags) {
  MapHidden* pipes = Hero();
  HiddenBonusLevel* fall = Marker(Kind::FALL, {0, 0, 0});
  Step();
  // Both flags are raised by hand, and a FALL marker does the clearing, so the reset does not
  // depend on which kind of marker raised them.
  pipes->isMoveMap = pipes->isExitMap = true;
  fall->OnTriggerExit2D(Body("bodyPlayer", 0.0f));
  EXPECT_FALSE(pipes->isMoveMap);
  EXPECT_FALSE(pipes->isExitMap);
}

TEST_F(LevelMarkersTest, CheckPointStoresEveryEntryButAsksOneInterstitialASecond) {
  Add<AdsController>(MakeObject("ads"));
  engine::GameObject* go = MakeObject("check");
  go->transform()->SetPosition({15.0f, 2.0f, 0.0f});
  auto* check = Add<CheckPoint>(go);
  Step();
  // The check point reacts to the tag "BrumoPlayer", whereas the pipe markers react to
  // "bodyPlayer".
  engine::Collider2D* hero = Body("BrumoPlayer", 15.0f);

  GameData::scores = 40.0f;
  check->OnTriggerEnter2D(hero);
  EXPECT_TRUE(GameData::isCheckPoint);
  EXPECT_EQ(GameData::curScore, 40.0f);
  // The stored point is the check point's own position: the hero's body is at y 0, yet y is 2.
  EXPECT_EQ(GameData::vCheckPointPos, engine::Vector3(15, 2, 0));
  EXPECT_EQ(AdsController::currentInterPosition, InterstitialPositionType::InterInGame);

  // Reset so that a new request can be told from the earlier one.
  AdsController::currentInterPosition = InterstitialPositionType::None;
  GameData::scores = 55.0f;
  StepSeconds(0.5f);
  check->OnTriggerEnter2D(hero);
  EXPECT_EQ(GameData::curScore, 55.0f);
  EXPECT_EQ(AdsController::currentInterPosition, InterstitialPositionType::None);

  // Now 0.5 + 0.6 = 1.1 s after the first request. The entry at 0.5 s asked for nothing and must
  // not restart the wait, or this one, only 0.6 s later, would be refused as well.
  StepSeconds(0.6f);
  check->OnTriggerEnter2D(hero);
  EXPECT_EQ(AdsController::currentInterPosition, InterstitialPositionType::InterInGame);

  AdsController::currentInterPosition = InterstitialPositionType::None;
  GameData::isCheckPoint = false;
  check->OnTriggerEnter2D(Body("Enemy", 15.0f));
  EXPECT_FALSE(GameData::isCheckPoint);
}

TEST_F(LevelMarkersTest, GetReadyHoldsTheTimeUntilTheOffersCloseThenLetsItRunOnce) {
  engine::GameObject* vip = MakeObject("vip");
  engine::GameObject* panel = MakeObject("getReady");
  auto* ready = Add<PrepareStart>(panel);
  ready->panelVip = vip;
  ready->showSeconds = 5.0f;
  Step();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Frames go on while the time scale is 0, so the panel has to measure its wait in real time.
  StepSeconds(3.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "held while the VIP offer shows";

  vip->SetActive(false);
  // The second is counted from the closing of the offer, not from the start: 0.9 s is too short,
  // and 0.9 + 0.2 = 1.1 s is enough.
  StepSeconds(0.9f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  StepSeconds(0.2f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "1 s of real time after the offers closed";

  // A pause that starts while the panel still shows stays a pause.
  engine::Time::SetTimeScale(0.0f);
  StepSeconds(2.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The panel has been up for 3 + 0.9 + 0.2 + 2 = 6.1 s of real time, more than its 5 s, so the
  // show time does not simply run in real time from its first frame.
  EXPECT_TRUE(panel->activeSelf());
  engine::Time::SetTimeScale(1.0f);
  StepSeconds(5.1f);
  EXPECT_FALSE(panel->activeSelf()) << "without an animation the panel goes after its show time";
}

}  // namespace
}  // namespace worldtest
