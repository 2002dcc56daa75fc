// The default collision matrix read from the layer settings file: the game's own pairs, every
// other pair meeting, bad entries named while the good ones still apply, and a body on an
// ignored layer passing where the hero is stopped.
#include <gmock/gmock.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/physics/LayerMatrix.h"
#include "tests/platform/physics/PhysicsFixture.h"
#include "tests/support/TempDir.h"

using namespace physicstest;

namespace {

// Runs LayerMatrix::LoadDefault against either the game's assets or a small layers file written
// into a temporary settings root, then reads the pairs back through Physics2D. UseLayersFile must
// come before the load, since it moves the resource root and resets the layer names. The
// parameterised pair tests ask by layer name, while the tests with their own file mostly ask by
// number. The last test goes beyond the matrix and drives a body at a border to see the loaded
// pairs act in the simulation.
class LayerMatrixDataTest : public PhysicsTest {
 protected:
  // This body runs before dir_ is destroyed, so the resource root has left the temporary folder by
  // the time that folder goes.
  ~LayerMatrixDataTest() override { Resources::SetRoot(BRUMO_ASSETS_DIR); }
  static bool Meet(const char* a, const char* b) {
    return !Physics2D::GetIgnoreLayerCollision(LayerMask::NameToLayer(a), LayerMask::NameToLayer(b));
  }
  // A settings root of the test's own holding only this layers file.
  void UseLayersFile(const std::string& text) {
    // An ofstream does not create missing folders, so the settings folder has to exist before the
    // file is opened.
    std::filesystem::create_directories(dir_ / "settings");
    std::ofstream(dir_ / "settings" / "layers.json") << text;
    Resources::SetRoot(dir_.path());
    Layers::Reset();
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const std::string& line : Logged(LogLevel::Error)) out.push_back(line);
    return out;
  }

  support::TempDir dir_;
};

struct PairCase {
  const char* name;
  const char* a;
  const char* b;
  bool meet;
};
class GamePairsTest : public LayerMatrixDataTest, public testing::WithParamInterface<PairCase> {};

TEST_P(GamePairsTest, TheGamesFileSetsThePairs) {
  ASSERT_TRUE(LayerMatrix::LoadDefault());
  const PairCase& c = GetParam();
  EXPECT_EQ(Meet(c.a, c.b), c.meet);
  // Asked in the opposite order too, so a load that filled just one half of the matrix would fail
  // here.
  EXPECT_EQ(Meet(c.b, c.a), c.meet) << "a pair is one pair both ways";
}
INSTANTIATE_TEST_SUITE_P(Pairs, GamePairsTest,
                         testing::Values(PairCase{"DeadAndHero", "Dead", "BrumoPlayer", false},
                                         PairCase{"DeadAndEnemy", "Dead", "Enemy", false},
                                         PairCase{"DeadAndFlier", "Dead", "EnemyAir", false},
                                         PairCase{"DeadAndMap", "Dead", "Map", true},
                                         PairCase{"BorderAndHero", "CameraBorder", "BrumoPlayer", true},
                                         PairCase{"BorderAndEnemy", "CameraBorder", "Enemy", false},
                                         PairCase{"BorderAndFlier", "CameraBorder", "EnemyAir", false},
                                         PairCase{"BorderAndDeadOnDefault", "CameraBorder", "Default", false},
                                         PairCase{"BorderAndBorder", "CameraBorder", "CameraBorder", false},
                                         PairCase{"HeroAndEnemy", "BrumoPlayer", "Enemy", true},
                                         PairCase{"HeroAndMap", "BrumoPlayer", "Map", true}),
                         ByName{});

TEST_F(LayerMatrixDataTest, LoadingSetsTheWholeMatrixAgain) {
  // Layers 8 and 9 are ignored by hand first, so the load has something to clear. Without this the
  // check below would pass on a fresh matrix.
  Physics2D::IgnoreLayerCollision(8, 9, true);
  ASSERT_TRUE(LayerMatrix::LoadDefault());
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9)) << "an earlier switch does not survive a load";
}

TEST_F(LayerMatrixDataTest, BadPairsAreNamedAndTheGoodOnesStillApply) {
  // Two entries are good: Dead with Hero by name, and 23 with 12 by number. Three are bad: an
  // unknown name, a list with a single layer, and layer 40, which is outside 0 to 31.
  UseLayersFile(R"({"8": "Hero", "23": "Dead",
                   "collisions": {"ignore": [["Dead", "Hero"], ["Dead", "Nobody"], [23], [40, 8], [23, 12]]}})");
  // Drops what was logged earlier, so the count of three errors belongs to this load alone.
  ClearCaptured();
  ASSERT_TRUE(LayerMatrix::LoadDefault());
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(23, 8));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(23, 12));
  const std::vector<std::string> errors = Errors();
  EXPECT_EQ(errors.size(), 3u) << testing::PrintToString(errors);
  for (const std::string& e : errors) EXPECT_THAT(e, testing::HasSubstr("settings/layers.json"));
  EXPECT_EQ(LayerMask::NameToLayer("Hero"), 8) << "the names beside the matrix still load";
}

TEST_F(LayerMatrixDataTest, MeetPairsComeBackAfterAnIgnoreOfEveryLayer) {
  // The star ignores Border against every layer, its own included, and the meet list then wins
  // back the one pair 28 and 8. Had meet been applied first, the star would wipe it out.
  UseLayersFile(R"({"8": "Hero", "28": "Border",
                   "collisions": {"ignore": [["Border", "*"]], "meet": [["Hero", "Border"]]}})");
  ASSERT_TRUE(LayerMatrix::LoadDefault());
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(28, 8));
  for (int layer : {0, 9, 12, 23, 28, 31}) EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(28, layer)) << layer;
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 12)) << "pairs without the border are untouched";
}

TEST_F(LayerMatrixDataTest, AFileWithoutAMatrixLeavesEveryPairMeeting) {
  UseLayersFile(R"({"8": "Hero"})");
  // Set before the load as a marker: a load that finds no collisions block returns false, logs no
  // error and must leave this switch standing.
  Physics2D::IgnoreLayerCollision(8, 9, true);
  EXPECT_FALSE(LayerMatrix::LoadDefault());
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9)) << "nothing to load, nothing changed";
  EXPECT_TRUE(Errors().empty());
}

struct PassCase {
  const char* name;
  const char* layer;
  bool stopped;
};
class BorderTest : public LayerMatrixDataTest, public testing::WithParamInterface<PassCase> {};

TEST_P(BorderTest, TheCameraBorderStopsTheHeroOnly) {
  ASSERT_TRUE(LayerMatrix::LoadDefault());
  Ground();
  // The border covers x 1.5 to 2.5 and y 0 to 4, standing on the ground, so a mover on the floor
  // cannot slip under it.
  GameObject* border = Box("Border", {2.0f, 2.0f}, {1.0f, 4.0f}, RigidbodyType2D::Kinematic);
  border->layer = LayerMask::NameToLayer("CameraBorder");
  GameObject* mover = Box("Mover", {0.0f, 0.5f}, {0.5f, 0.5f});
  mover->layer = LayerMask::NameToLayer(GetParam().layer);
  for (int i = 0; i < 120; ++i) {
    // Set again each frame, so friction or a hit cannot use up the push. Only x is written, which
    // leaves falling to gravity. At 3 units a second, 120 frames of 1/60 s carry a free mover
    // about 6 units.
    Body(mover)->velocity.x = 3.0f;
    Step();
  }
  // The border's centre divides the outcomes: a stopped mover, 0.25 in half width, rests near x =
  // 1.25, while one that passes ends near 6.
  EXPECT_EQ(Pos(mover).x < 2.0f, GetParam().stopped) << Pos(mover).x;
}
INSTANTIATE_TEST_SUITE_P(Movers, BorderTest,
                         testing::Values(PassCase{"Hero", "BrumoPlayer", true}, PassCase{"Enemy", "Enemy", false},
                                         PassCase{"Flier", "EnemyAir", false},
                                         PassCase{"DeadOnDefault", "Default", false}),
                         ByName{});

}  // namespace
