// The hero's ways into and out of the secret areas: the pipes (sink, arrival, exit journey) and the
// sky area's arrival and exit, played on the hero test level with a secret area of the test's own
// far to the right.
#include <gtest/gtest.h>

#include <string>

#include "camera/CameraFollow.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "hero/CloundMap.h"
#include "hero/MapHidden.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "tests/hero/HeroFixture.h"

namespace {

using support::HeroFixture;

// The area lies at x = 60 and the spawn pipe at x = 6, so the hero's x alone tells which map he is
// on.
constexpr float kAreaX = 60.0f;
constexpr float kSpawnX = 6.0f;
constexpr float kSpawnY = -3.1f;

// The pipes' contact flags and GameData's markers are written by hand here, in place of the
// trigger contacts and map data of a real level.
class SecretAreasTest : public HeroFixture {
 protected:
  // The test level, a floor for the secret area, and the markers' positions.
  void LoadWithArea(int kind) {
    // Has to come first: the markers below use the hero's position, and the floor is added to the
    // loaded level.
    LoadLevel();
    engine::GameObject* floor = MakeObject("areaFloor");
    floor->layer = 9;
    // The floor is 20 wide around x = 65, so it runs from 55 to 75, and its top is at -4.25 + 0.75
    // = -3.5. That covers both the drop at x = 60 and the exit position at x = 64.
    floor->transform()->SetPosition({kAreaX + 5.0f, -4.25f, 0.0f});
    Add<engine::BoxCollider2D>(floor)->size = {20.0f, 1.5f};
    GameData::typeUnderMap = kind;
    GameData::inSecretMap = false;
    // The entry is directly under the hero, so by default a sink does not move him sideways.
    GameData::enterPos = {hero()->playerPosition().x, -2.0f, 0.0f};
    GameData::fallDownPos = {kAreaX, 2.0f, 0.0f};
    GameData::spawnPos = {kSpawnX, kSpawnY, 0.0f};
    // Belongs to the level just loaded. Tests that load once per case get a new one each time, so
    // no reference from pipes() may be kept across a load.
    pipes_ = &On(hero()->hiddenMap);
  }
  MapHidden& pipes() { return *pipes_; }
  float Gravity() const { return body()->gravityScale; }
  void StandStill() { body()->velocity = {0.0f, 0.0f}; }
  int Traced(std::string_view event) const { return static_cast<int>(TraceEvents(event).size()); }

  // The hero stands on the entry pipe and presses down.
  void SinkIn() {
    StepUntilGrounded();
    pipes().isMoveMap = true;
    // Sinking requires a hero at rest, so the velocity is cleared last, with no frame before
    // SitDown in which physics could change it.
    StandStill();
    pipes().SitDown();
  }
  // The hero is in the area on its exit pipe and presses down.
  void GoOut() {
    GameData::inSecretMap = true;
    hero()->SetPlayerPosition({kAreaX + 4.0f, -3.0f, 0.0f});
    // Gives him time to drop onto the area's floor before grounded is consulted, so that a value
    // from the main map is not taken for this landing.
    Step(30);
    StepUntilGrounded();
    pipes().isExitMap = true;
    StandStill();
    pipes().SitDown();
  }

 private:
  MapHidden* pipes_ = nullptr;
};

TEST_F(SecretAreasTest, OnlyAHeroAtRestOnTheEntryPipeSinks) {
  struct Case {
    const char* what;
    engine::Vector2 velocity;
    bool onPipe;
    bool inArea;
    bool sinks;
  };
  // Each refused case differs from the first in a single condition, so a failure points to the
  // check that is missing.
  for (const Case& c : {Case{"at rest", {0, 0}, true, false, true}, Case{"walking", {3.2f, 0}, true, false, false},
                        Case{"in the air", {0, -0.5f}, true, false, false},
                        Case{"away from the pipe", {0, 0}, false, false, false},
                        Case{"already in the area, not on its exit", {0, 0}, true, true, false}}) {
    LoadWithArea(Constants::UNDER_HIDDEN_MAP);
    StepUntilGrounded();
    GameData::inSecretMap = c.inArea;
    pipes().isMoveMap = c.onPipe;
    body()->velocity = c.velocity;
    pipes().SitDown();
    EXPECT_EQ(pipes().checkSitSDowmTrunk, c.sinks) << c.what;
    EXPECT_EQ(Traced("pipe_enter"), c.sinks ? 1 : 0) << c.what;
    // Longer than the sink, which arrives after about 1 s, so a missing arrival really means that
    // none was started.
    StepSeconds(1.2f);
    EXPECT_EQ(Traced("pipe_arrived"), c.sinks ? 1 : 0) << c.what;
    EXPECT_EQ(Traced("pipe_exit"), 0) << c.what;
    // Traced counts everything captured since the last clearing, so without this the next case
    // would also count this one's events.
    ClearCaptured();
  }
}

TEST_F(SecretAreasTest, TheSinkDepthFollowsThePowers) {
  struct Case {
    const char* what;
    bool mush;
    bool shield;
    float depth;
  };
  for (const Case& c : {Case{"small", false, false, 0.7f}, Case{"big", true, false, 1.0f},
                        Case{"shielded", false, true, 1.0f}}) {
    // Set before the load, so the hero starts the level with these powers.
    GameData::playerHasMush = c.mush;
    GameData::playerHasSheild = c.shield;
    LoadWithArea(Constants::UNDER_HIDDEN_MAP);
    StepUntilGrounded();
    const float y0 = Y();
    SinkIn();
    EXPECT_EQ(Gravity(), 0.0f) << c.what;
    // Just before the arrival at about 1 s, when the full depth is reached but he has not been
    // moved yet. For the small hero the drop is 0.7 + 0.075 = 0.775.
    StepSeconds(0.95f);
    // The first frame's step toward the pipe's foot comes on top of the tween.
    EXPECT_NEAR(y0 - Y(), c.depth + 4.5f / 60.0f, 0.01f) << c.what;
    EXPECT_FALSE(GameData::inSecretMap) << c.what;
    StepSeconds(0.1f);
    EXPECT_TRUE(GameData::inSecretMap) << c.what;
    EXPECT_NEAR(X(), kAreaX, 0.01f) << c.what << ": dropped into the area";
  }
}

TEST_F(SecretAreasTest, ArrivalGivesTheHeroBackHisBodyAndTheProjectilesTheirTarget) {
  LoadWithArea(Constants::UNDER_HIDDEN_MAP);
  StepUntilGrounded();
  pipes().posYtrunk = Y() + 1.0f;  // the pipe's top is above his head while he sinks
  SinkIn();
  Step(3);
  EXPECT_TRUE(pipes().notDieSitDownTrunk);
  // As a trigger the body no longer bumps into solid colliders, which lets him pass down through
  // the pipe.
  EXPECT_TRUE(On(pipes().body).isTrigger);
  StepSeconds(1.0f);
  ASSERT_TRUE(GameData::inSecretMap);
  EXPECT_FALSE(pipes().notDieSitDownTrunk) << "out of the pipe he can be hit again";
  EXPECT_FALSE(pipes().checkSitSDowmTrunk);
  EXPECT_FALSE(pipes().isMoveMap);
  EXPECT_FALSE(On(pipes().body).isTrigger);
  // The sink runs with gravity at 0, so the arrival must put the remembered value back or he would
  // hang in the air.
  EXPECT_EQ(Gravity(), pipes().curGravity);
  EXPECT_EQ(On(hero()->meshBodyPlayer).sortingLayerName, "BrumoPlayer");
  StepSeconds(1.5f);
  EXPECT_TRUE(hero()->grounded) << "he fell onto the area's floor";
  EXPECT_NEAR(X(), kAreaX, 0.01f);
}

TEST_F(SecretAreasTest, ASinkDeepEnoughArrivesAtOnceAndOnlyOnce) {
  LoadWithArea(Constants::UNDER_HIDDEN_MAP);
  StepUntilGrounded();
  // Only 0.05 above the limit: the sink's first step of 4.5 / 60 = 0.075 carries him past it
  // within SitDown itself.
  hero()->SetPlayerPosition({X(), MapHidden::kArriveAtOnce + 0.05f, 0.0f});
  pipes().isMoveMap = true;
  StandStill();
  pipes().SitDown();
  EXPECT_TRUE(GameData::inSecretMap);
  EXPECT_NEAR(X(), kAreaX, 0.01f);
  // He arrives at height 0 although fallDownPos has y = 2; only the marker's x shows in his
  // position.
  EXPECT_FLOAT_EQ(Y(), 0.0f);
  StepSeconds(1.5f);
  // The wait runs past the moment at which a normal sink would arrive, so a timed arrival left
  // pending would be counted as a second one.
  EXPECT_EQ(Traced("pipe_arrived"), 1);
  EXPECT_NEAR(X(), kAreaX, 0.01f) << "no second drop from the entry";
  EXPECT_GT(Y(), -3.6f) << "the sink no longer pulls him down";
}

TEST_F(SecretAreasTest, AHeroWhoDiesWhileSinkingStaysOnTheMainMapAtTheEntry) {
  LoadWithArea(Constants::UNDER_HIDDEN_MAP);
  // A small offset, five times the tolerance below, so the last check proves that the sink drew
  // him to the pipe's centre.
  GameData::enterPos.x = X() + 0.05f;
  SinkIn();
  Step(10);
  // Dead as the controller sees it; the death's own fall is left out.
  hero()->playerState = BrumoPlayerController::PlayerState::DIE;
  // Past the normal arrival time, so the absence of pipe_arrived shows that his death cancelled
  // it.
  StepSeconds(1.0f);
  EXPECT_FALSE(GameData::inSecretMap);
  EXPECT_EQ(Traced("pipe_arrived"), 0);
  EXPECT_NEAR(X(), GameData::enterPos.x, 0.01f);
}

TEST_F(SecretAreasTest, TheExitPipeBringsTheHeroUpOutOfTheSpawnPipeWithTheCameraOnHim) {
  struct Case {
    const char* what;
    bool mush;
    float rise;
  };
  for (const Case& c : {Case{"small", false, 0.0f}, Case{"big", true, MapHidden::kRiseBig}}) {
    GameData::playerHasMush = c.mush;
    LoadWithArea(Constants::UNDER_HIDDEN_MAP);
    // Fetched again for each case, because every load brings its own camera.
    CameraFollow& camera = On(CameraFollow::Instance);
    GoOut();
    EXPECT_TRUE(pipes().check) << c.what;
    EXPECT_TRUE(pipes().exitMapHidden) << c.what;
    EXPECT_FALSE(pipes().isExitMap) << c.what;
    StepSeconds(0.9f);
    EXPECT_TRUE(GameData::inSecretMap) << c.what;
    // The move to the main map falls between 0.9 s and 1.1 s after the press. He is then put 1
    // below the spawn point, at y = -4.1, and rises from there.
    StepSeconds(0.2f);
    EXPECT_FALSE(GameData::inSecretMap) << c.what;
    EXPECT_NEAR(X(), kSpawnX, 0.01f) << c.what;
    EXPECT_NEAR(Y(), kSpawnY - 1.0f, 0.05f) << c.what << ": inside the spawn pipe";
    StepSeconds(1.0f);
    EXPECT_NEAR(camera.transform()->position().x, kSpawnX, 1.0f) << c.what << ": the camera left the area with him";
    StepSeconds(0.6f);
    // About 2.7 s after the press the rise is over. A big hero stops kRiseBig higher than a small
    // one.
    EXPECT_NEAR(Y(), kSpawnY + c.rise, 0.01f) << c.what;
    EXPECT_EQ(Gravity(), 0.0f) << c.what << ": he waits on the pipe until the journey ends";
    EXPECT_EQ(Traced("pipe_exit_done"), 0) << c.what;
    // Now about 3.6 s after the press; the end of the journey is what restores gravity and clears
    // the flags.
    StepSeconds(0.9f);
    EXPECT_EQ(Traced("pipe_exit_done"), 1) << c.what;
    EXPECT_FALSE(pipes().check) << c.what;
    EXPECT_FALSE(pipes().checkSitSDowmTrunk) << c.what;
    EXPECT_EQ(Gravity(), pipes().curGravity) << c.what;
    EXPECT_NEAR(camera.transform()->position().x, X(), 1.0f) << c.what;
    ClearCaptured();
  }
}

TEST_F(SecretAreasTest, TheBalloonRideEndsInTheSkyArea) {
  LoadWithArea(Constants::SKY_MAP);
  level().gameState = GameController::GAME_STATE::MOVE;
  hero()->SetPlayerPosition({X(), 1.0f, 0.0f});
  hero()->isFly = true;
  // The ride is checked twice: after 0.1 s he is still rising, and at 0.5 s in all he has passed
  // its end and been moved to the area.
  StepSeconds(0.1f);
  EXPECT_TRUE(hero()->isFly) << "below the ride's end";
  EXPECT_GT(Y(), 1.0f) << "rising";
  StepSeconds(0.4f);
  EXPECT_FALSE(hero()->isFly);
  EXPECT_TRUE(GameData::inSecretMap);
  EXPECT_EQ(level().gameState, GameController::GAME_STATE::RUNNING);
  EXPECT_NEAR(X(), kAreaX, 0.01f);
  EXPECT_EQ(Traced("sky_arrived"), 1);
}

TEST_F(SecretAreasTest, OnlyTheSkyAreasExitPipeTakesTheHeroBack) {
  struct Case {
    const char* what;
    int kind;
    bool inArea;
    const char* tag;
    bool exits;
  };
  // The first case has the right kind of area, place and tag; each of the others gets one of them
  // wrong.
  for (const Case& c : {Case{"sky area exit", Constants::SKY_MAP, true, "trunkExit", true},
                        Case{"on the main map", Constants::SKY_MAP, false, "trunkExit", false},
                        Case{"another kind of area", Constants::UNDER_HIDDEN_MAP, true, "trunkExit", false},
                        Case{"another pipe", Constants::SKY_MAP, true, "trunk", false}}) {
    LoadWithArea(c.kind);
    GameData::inSecretMap = c.inArea;
    engine::GameObject* pipe = MakeObject("exitPipe");
    pipe->tag = c.tag;
    pipe->layer = 9;
    // The pipe's top is 0.3 above the hero's present height. Lifting him by 1.5 afterwards makes
    // him fall onto it from above.
    pipe->transform()->SetPosition({X(), Y() - 0.2f, 0.0f});
    Add<engine::BoxCollider2D>(pipe)->size = {2.0f, 1.0f};
    hero()->SetPlayerPosition({X(), Y() + 1.5f, 0.0f});
    Step(40);
    EXPECT_EQ(Traced("sky_exit"), c.exits ? 1 : 0) << c.what;
    EXPECT_EQ(pipes().exitMapHidden, c.exits) << c.what;
    ClearCaptured();
  }
}

TEST_F(SecretAreasTest, AfterTheSkyExitTheHeroHangsForASecond) {
  LoadWithArea(Constants::SKY_MAP);
  GameData::inSecretMap = true;
  // Read before the exit sets it to 0, as the value that has to come back.
  const float gravity = Gravity();
  // He is falling as he leaves. If the exit kept this speed, he would be about 2.5 lower at the
  // first mark instead of at height 0.
  body()->velocity = {0.0f, -3.0f};
  On(hero()->cloundMap).ExitFromSecretMap();
  EXPECT_NEAR(X(), kSpawnX, 0.01f);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
  EXPECT_TRUE(pipes().check);
  struct Mark {
    float at;
    bool inArea;
    bool hangs;
  };
  float elapsed = 0.0f;
  // The marks fix the order of the two changes: inSecretMap is cleared between 0.85 s and 0.95 s,
  // gravity returns between 0.95 s and 1.05 s.
  for (const Mark& m : {Mark{0.85f, true, true}, Mark{0.95f, false, true}, Mark{1.05f, false, false}}) {
    // Steps only the difference to the last mark, because the marks count from the exit: 0.85 s,
    // then 0.1 s twice.
    StepSeconds(m.at - elapsed);
    elapsed = m.at;
    EXPECT_EQ(GameData::inSecretMap, m.inArea) << m.at;
    EXPECT_EQ(Gravity(), m.hangs ? 0.0f : gravity) << m.at;
    if (m.hangs) {
      EXPECT_NEAR(Y(), 0.0f, 0.01f) << m.at << ": he does not fall";
    }
  }
  EXPECT_FALSE(pipes().check);
}

}  // namespace
