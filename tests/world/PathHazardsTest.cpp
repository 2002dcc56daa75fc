// The path movers of the trap level: the saw sweeps its waypoints end to end, the hazards keep
// their laps while the hero is behind them and stop once he is more than 9 units past them
// (wherever on the map they stand), and the train lines its cars up and ends them a spacing apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweens.h"
#include "tests/hero/HeroFixture.h"
#include "world/SawBlade.h"
#include "world/TrapMoveRectangle.h"
#include "world/TrapTrain.h"
#include "world/TrapTrainParent.h"

namespace worldtest {
namespace {

class PathHazardsTest : public support::HeroFixture {
 protected:
  engine::GameObject* Place(const std::string& piece, float x, float y) {
    engine::GameObject* go = Instantiate("LevelObject/Objects/" + piece);
    if (go) go->transform()->SetPosition({x, y, 0.0f});
    return go;
  }
  void MoveHeroTo(float x) {
    engine::Transform* t = hero()->transform();
    t->SetPosition({x, t->position().y, t->position().z});
  }
};

struct SweepCase {
  int points;
  std::vector<int> visits;  // waypoint indexes of the first laps, one after another
};

class SawSweepTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SawSweepTest, SweepsBackAndForthEndToEnd) {
  const SweepCase c = GetParam();
  SawBlade saw;
  for (int i = 0; i < c.points; ++i) saw.temp.push_back({static_cast<float>(i), 0.0f, 0.0f});
  saw.vtDirect = saw.temp;
  saw.total = c.points - 1;
  std::vector<int> visited;
  auto walk = [&] {
    for (const auto& p : saw.vtDirect) {
      const int i = static_cast<int>(std::lround(p.x));
      if (visited.empty() || visited.back() != i) visited.push_back(i);
    }
  };
  walk();
  while (visited.size() < c.visits.size()) {
    saw.Reverse();
    walk();
  }
  visited.resize(c.visits.size());
  EXPECT_EQ(visited, c.visits) << c.points << " waypoints";
}

INSTANTIATE_TEST_SUITE_P(Paths, SawSweepTest,
                         ::testing::Values(SweepCase{2, {0, 1, 0, 1, 0, 1}}, SweepCase{3, {0, 1, 2, 1, 0, 1, 2, 1, 0}},
                                           SweepCase{4, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2}}));

struct StopCase {
  const char* piece;
  float dx;  // where the mover stands from the hero when it starts
};

class PathStopTest : public PathHazardsTest, public ::testing::WithParamInterface<StopCase> {};

// Laps go on with the hero far to the left; once he is more than 9 units past the mover it ends
// its lap and runs no more. The mover's own x may be negative: only the difference counts.
TEST_P(PathStopTest, RunsUntilTheHeroIsMoreThanNineUnitsPastIt) {
  const StopCase c = GetParam();
  LoadLevel(false);
  const float x0 = X();
  for (float moverX : {x0 + c.dx, -30.0f}) {
    MoveHeroTo(moverX - c.dx);
    StepSeconds(0.2f);
    ClearCaptured();
    engine::GameObject* root = Place(c.piece, moverX, Y() + 6.0f);
    ASSERT_NE(root, nullptr);
    engine::Transform* mover = root->transform()->GetChild(0);
    StepSeconds(0.5f);
    ASSERT_TRUE(engine::Tweens::IsTweening(mover)) << c.piece << " starts within 9 units";

    MoveHeroTo(moverX - 40.0f);
    StepSeconds(8.0f);
    EXPECT_TRUE(engine::Tweens::IsTweening(mover)) << c.piece << " keeps going with the hero far behind it";

    MoveHeroTo(moverX + 9.5f);
    StepSeconds(8.0f);
    EXPECT_FALSE(engine::Tweens::IsTweening(mover)) << c.piece << " at x " << moverX << " stops behind the hero";
    EXPECT_EQ(TraceEvents("trap_stopped").size(), 1u);
    root->SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Movers, PathStopTest,
                         ::testing::Values(StopCase{"TrapMoveRectangle", 3.0f}, StopCase{"SawBlade", -2.0f}),
                         [](const auto& param_info) { return std::string(param_info.param.piece); });

TEST_F(PathHazardsTest, SawKeepsSweepingWhileTheHeroIsInASecretArea) {
  LoadLevel(false);
  engine::GameObject* root = Place("SawBlade", X() + 2.0f, Y() + 6.0f);
  engine::Transform* blade = root->transform()->GetChild(0);
  StepSeconds(0.3f);
  GameData::inSecretMap = true;
  MoveHeroTo(blade->position().x + 40.0f);
  const float angle = blade->eulerAngles().z;
  StepSeconds(6.0f);
  EXPECT_TRUE(engine::Tweens::IsTweening(blade)) << "the sweep goes on";
  EXPECT_FLOAT_EQ(blade->eulerAngles().z, angle) << "but the blade spins only with the hero near";
  GameData::inSecretMap = false;
}

TEST_F(PathHazardsTest, TrainLinesUpAndEndsItsCarsASpacingApart) {
  LoadLevel(false);
  engine::GameObject* root = Place("TrapTrain", X() + 20.0f, Y() + 8.0f);
  ASSERT_NE(root, nullptr);
  Step(2);
  TrapTrainParent* train = root->GetComponent<TrapTrainParent>();
  TrapTrain* cars[3] = {train->train1.Get(), train->train2.Get(), train->train3.Get()};
  ASSERT_TRUE(cars[0] && cars[1] && cars[2]);
  const float m = train->minDistance;
  EXPECT_NEAR(m, 0.6f + 19.0f / 32.0f, 1e-3f) << "0.6 plus half the car's width";

  train->OnTriggerEnter2D(hero()->gameObject()->GetComponent<engine::Collider2D>());
  const engine::Vector3 start = train->posStart->position();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(cars[i]->transform()->position().x - start.x, i * m, 1e-3f) << "car " << i + 1 << " lined up";
  }
  EXPECT_TRUE(TraceEvents("train_moving").empty()) << "it sets off half a second later";
  StepSeconds(0.6f);
  EXPECT_EQ(TraceEvents("train_moving").size(), 3u);

  StepSeconds(12.0f);
  const engine::Vector3 last = cars[0]->posDirect.back()->position();
  const engine::Vector3 before = cars[0]->posDirect[cars[0]->posDirect.size() - 2]->position();
  const engine::Vector3 u = (last - before).normalized();
  for (int i = 0; i < 3; ++i) {
    const engine::Vector3 want = last - u * (m * static_cast<float>(2 - i));
    EXPECT_NEAR(cars[i]->transform()->position().x, want.x, 1e-2f) << "car " << i + 1;
    EXPECT_NEAR(cars[i]->transform()->position().y, want.y, 1e-2f) << "car " << i + 1;
  }

  // A second touch of the start zone does not start it again.
  train->OnTriggerEnter2D(hero()->gameObject()->GetComponent<engine::Collider2D>());
  StepSeconds(1.0f);
  EXPECT_EQ(TraceEvents("train_moving").size(), 3u);
}

}  // namespace
}  // namespace worldtest
