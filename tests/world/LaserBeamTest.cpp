// The laser beam in the hero's test level: its end creeps left until it meets the map and stays
// there, it is drawn back at once by ResetPos, and the hero touching it is hurt by the shared rule
// without the star's cover.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "tests/hero/HeroFixture.h"
#include "world/LaserBeam.h"
#include "world/TrapLaserSwitch.h"

namespace worldtest {
namespace {

class LaserBeamTest : public support::HeroFixture {
 protected:
  // The level's laser with its beam switched on by hand, its end point `reach` units left of
  // the beam's origin, at (x, y).
  LaserBeam* Beam(float x, float y) {
    engine::GameObject* laser = Instantiate("LevelObject/Objects/LaserTrap");
    if (!laser) return nullptr;
    laser->transform()->SetPosition({x, y, 0.0f});
    // The test switches the beam itself.
    laser->GetComponent<TrapLaserSwitch>()->SetEnabled(false);
    engine::GameObject* beam = laser->transform()->GetChild(0)->gameObject();
    beam->SetActive(true);
    return beam->GetComponent<LaserBeam>();
  }
  // A block of the map whose right face stands at `face`.
  void Wall(float face, float y) {
    engine::GameObject* wall = MakeObject("wall");
    wall->layer = engine::LayerMask::NameToLayer("Map");
    wall->tag = "TiledPhysic";
    wall->transform()->SetPosition({face - 0.5f, y, 0.0f});
    wall->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
  }
  float EndX(const LaserBeam& beam) { return beam.trEndPoint->position().x; }
};

TEST_F(LaserBeamTest, EndCreepsLeftToTheWallAndStaysThere) {
  LoadLevel(false);
  // Clear air inside the test level's walls.
  const float y = 2.0f;
  LaserBeam* beam = Beam(8.5f, y);
  ASSERT_NE(beam, nullptr);
  const float start = EndX(*beam);
  Wall(start - 2.0f, y);
  ClearCaptured();

  int frames = 0;
  while (EndX(*beam) > start - 2.0f + 0.06f && frames < 120) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0f, 2.0f / 3.5f, 0.05f) << "it grows at 3.5 units a second";
  for (int i = 0; i < 60; ++i) {
    Step();
    EXPECT_GT(EndX(*beam), start - 2.0f - 3.5f / 60.0f - 1e-3f) << "it never gets far into the wall";
  }
  auto* line = beam->GetComponent<engine::LineRenderer>();
  EXPECT_NEAR(line->GetPosition(1).x, start - 2.0f, 0.07f) << "the line is drawn to the wall's face";
  EXPECT_NEAR(beam->Reach(), 2.0f + 0.5f, 0.07f);

  beam->ResetPos();
  EXPECT_FLOAT_EQ(EndX(*beam), start);
  EXPECT_FLOAT_EQ(line->GetPosition(1).x, start) << "drawn back at once";
}

TEST_F(LaserBeamTest, WithNothingInTheWayItGrowsWithoutEnd) {
  LoadLevel(false);
  LaserBeam* beam = Beam(8.5f, 2.5f);
  const float start = EndX(*beam);
  StepSeconds(2.0f);
  EXPECT_NEAR(start - EndX(*beam), 7.0f, 0.1f);
  beam->gameObject()->SetActive(false);
  StepSeconds(1.0f);
  EXPECT_NEAR(start - EndX(*beam), 7.0f, 0.1f) << "the end keeps its place while the beam is off";
  EXPECT_EQ(TraceEvents("laser_off").size(), 1u);
}

struct HurtCase {
  const char* name;
  bool mush, shoot, shield;
  const char* outcome;
  bool alive;
};

class LaserHurtTest : public LaserBeamTest, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(LaserHurtTest, HeroInTheBeamIsHurtShieldOrNot) {
  const HurtCase c = GetParam();
  GameData::playerHasMush = c.mush;
  GameData::playerCanShoot = c.shoot;
  LoadLevel(false);
  GameData::playerHasMush = c.mush;
  GameData::playerCanShoot = c.shoot;
  GameData::playerHasSheild = c.shield;
  LaserBeam* beam = Beam(X() + 2.0f, Y() + 0.4f);
  ASSERT_NE(beam, nullptr);
  ClearCaptured();
  StepSeconds(1.0f);

  std::vector<std::string> outcomes;
  for (const auto& e : TraceEvents("hazard_hurt")) outcomes.push_back(e.value("outcome", ""));
  ASSERT_FALSE(outcomes.empty()) << c.name;
  EXPECT_EQ(outcomes.front(), c.outcome) << c.name;
  EXPECT_EQ(outcomes.size(), 1u) << c.name << ": blinking, he stands in the beam unhurt";
  EXPECT_EQ(hero()->isAlive(), c.alive) << c.name;
  EXPECT_EQ(TraceEvents("hazard_hurt").front().value("hazard", ""), "laser");
}

INSTANTIATE_TEST_SUITE_P(
    Powers, LaserHurtTest,
    ::testing::Values(HurtCase{"small_with_the_star", false, false, true, "death", false},
                      HurtCase{"small", false, false, false, "death", false},
                      HurtCase{"big", true, false, false, "shrink", true},
                      HurtCase{"fire_power", true, true, true, "shrink", true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace worldtest
