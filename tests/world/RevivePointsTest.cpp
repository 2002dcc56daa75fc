// The revive list built from a level's start, check point and markers, and the point a revive
// takes for a place of death.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Constants.h"
#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/LoadRevivalPos.h"
#include "hero/MapHidden.h"
#include "tests/support/TestGame.h"
#include "tests/world/PlaySceneFixture.h"
#include "world/CheckPoint.h"

namespace worldtest {
namespace {

// The finish at 100; a pipe at 45 leads into a secret area beyond it, left again at 60. Points:
// the start at 2, the check point at 30, markers at 20 and 40 on the main map and at 120 and
// 140 in the secret area.
class RevivePointsTest : public support::GameTest {
 protected:
  // The pipe positions go into the game data before the first frame runs. Without a pipe they are
  // left untouched, which is how a test gets a level that has no entry to a secret area.
  void Build(bool withPipe = true) {
    GameData::typeUnderMap = 3;
    if (withPipe) {
      GameData::enterPos = {45.0f, 2.0f, 0.0f};
      GameData::spawnPos = {60.0f, 2.0f, 0.0f};
    }
    engine::GameObject* heroObject = MakeObject("hero");
    heroObject->tag = "BrumoPlayer";
    heroObject->transform()->localPosition = {2.0f, 1.0f, 0.0f};
    // Kept in the fixture so that a test can change whether the hero has left the secret area
    // after the level is built.
    pipes = Add<MapHidden>(heroObject);
    Add<BrumoPlayerController>(heroObject)->hiddenMap = pipes;
    engine::GameObject* finish = MakeObject("finish");
    finish->tag = "finish";
    finish->transform()->localPosition = {100.0f, 1.0f, 0.0f};
    engine::GameObject* check = MakeObject("check");
    check->transform()->localPosition = {30.0f, 1.0f, 0.0f};
    Add<CheckPoint>(check);
    engine::GameObject* markers = MakeObject("markers");
    Add<LoadRevivalPos>(markers);
    for (float x : {20.0f, 40.0f, 120.0f, 140.0f}) MakeObject("p", markers->transform())->transform()->localPosition = {x, 1.0f, 0.0f};
    Step();
  }
  MapHidden* pipes = nullptr;
};

TEST_F(RevivePointsTest, SecretAreaPointsAreFiledUnderThePipeWithTheAreasEnvironment) {
  Build();
  // The list comes out from right to left: 140, 120, 40, 30, 20 and 2. The two points beyond the
  // finish at 100 are the hidden ones, and their groundX is the spawn pipe's 60, their place on
  // the main map.
  Ref(LoadRevivalPos::Instance).LoadPosRevive();
  const auto& list = GameData::lstRevival;
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list[0].X, 140.0f);
  EXPECT_EQ(list[0].groundX, 60.0f);
  EXPECT_TRUE(list[0].isHidden);
  EXPECT_EQ(list[0].environment, Constants::ENVIRONMENT_UNDER_HIDDEN_MAP);
  EXPECT_EQ(list[1].X, 120.0f);
  EXPECT_EQ(list[2].X, 40.0f);
  EXPECT_EQ(list[3].X, 30.0f) << "the check point";
  EXPECT_EQ(list[5].X, 2.0f) << "the start";
  EXPECT_FALSE(list[5].isHidden);
  EXPECT_EQ(GameData::vtFinish.x, 100.0f);
}

struct DeathCase {
  const char* name;
  float deathX;
  bool exitedSecretArea;
  float expectedX;
  bool expectedHidden;
};
// GoogleTest finds this overload by the argument's type and prints the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

class RevivePointChoice : public RevivePointsTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(RevivePointChoice, TakesThePointBehindThePlaceOfDeath) {
  const DeathCase& c = GetParam();
  Build();
  pipes->exitMapHidden = c.exitedSecretArea;
  // The list is not loaded beforehand here; the search fills it by itself, and the repeated call
  // below therefore adds the same points again.
  const std::optional<RevivePoint> p = GameData::GetClosestPos({c.deathX, 1.0f, 0.0f});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->X, c.expectedX);
  EXPECT_EQ(p->isHidden, c.expectedHidden);
  // A second search without a clear finds every point twice; the answer stays.
  const std::optional<RevivePoint> again = GameData::GetClosestPos({c.deathX, 1.0f, 0.0f});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->X, c.expectedX);
}

// A point has to lie strictly behind the death: at 20 the marker at 20 is passed over, and the
// start at 2 is taken as the check point at 30 is ahead. When nothing lies behind, as at 1, the
// start still serves. A death at 115 is in the secret area but before its first point at 120, so
// the answer falls back to 40, the last point before the entry pipe at 45.
INSTANTIATE_TEST_SUITE_P(
    Cases, RevivePointChoice,
    ::testing::Values(DeathCase{"between_marker_and_check_point", 25, false, 20, false},
                      DeathCase{"right_of_the_check_point", 35, false, 30, false},
                      DeathCase{"exactly_on_a_marker_takes_the_one_before", 20, false, 2, false},
                      DeathCase{"left_of_every_point_takes_the_start", 1, false, 2, false},
                      DeathCase{"in_the_secret_area", 130, false, 120, true},
                      DeathCase{"in_the_secret_area_behind_its_points", 115, false, 40, false},
                      DeathCase{"main_map_right_of_the_pipe_stays_on_the_main_map", 70, false, 40, false},
                      DeathCase{"after_leaving_the_secret_area", 150, true, 140, true},
                      DeathCase{"main_map_after_leaving_the_secret_area", 55, true, 40, false}),
    [](const ::testing::TestParamInfo<DeathCase>& p) { return std::string(p.param.name); });

TEST_F(RevivePointsTest, WithoutAnEntryPipeEveryPointIsOnTheMainMap) {
  Build(false);
  Ref(LoadRevivalPos::Instance).LoadPosRevive();
  for (const RevivePoint& p : GameData::lstRevival) EXPECT_FALSE(p.isHidden) << p.X;
}

// Does without Build(), so there is no finish, check point, pipe or marker child. The start must
// then be the answer for a death on either side of it, however far away.
TEST_F(RevivePointsTest, OnlyTheStartWhenTheLevelHasNoOtherPoints) {
  engine::GameObject* heroObject = MakeObject("hero");
  heroObject->tag = "BrumoPlayer";
  heroObject->transform()->localPosition = {4.0f, 1.0f, 0.0f};
  Add<LoadRevivalPos>(MakeObject("markers"));
  Step();
  for (float death : {1.0f, 50.0f, 500.0f}) {
    const std::optional<RevivePoint> p = GameData::GetClosestPos({death, 1.0f, 0.0f});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->X, 4.0f) << death;
    // Each search adds its points to the list, so it is emptied to let every place of death start
    // from a fresh one.
    GameData::lstRevival.clear();
  }
}

}  // namespace
}  // namespace worldtest
