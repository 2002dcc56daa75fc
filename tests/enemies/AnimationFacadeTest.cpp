// The enemy animation facade on a skeleton: appear then idle queued after it, idle at once, the
// death clip once, moments without a clip doing nothing; and the one-off tint.
#include <string>

#include <nlohmann/json.hpp>

#include "enemies/EnemySkeletonAnimation.h"
#include "enemies/SkeletonEnemyChangeColor.h"
#include "platform/render/SkeletonAnimation.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

// Checks how the enemy animation facade turns appear, idle, die and fade calls into clips and
// alpha on a skeleton, and how the tint component picks its skeleton. The fixture builds a
// skeleton from inline JSON and links the facade to it by clip name. The tests call the facade,
// let time pass and read the current entry of track 0. FacadeEmptyTest reuses the same set-up with
// the clip names cleared.
class FacadeTest : public EnemyTest {
 protected:
  FacadeTest() {
    GameObject* go = MakeObject("Cactus");
    skeleton_ = go->AddComponent<engine::SkeletonAnimation>();
    // The waits in the tests rest on these lengths. No facade field names walk, so it can stand
    // for something else that is already playing.
    skeleton_->SetData(engine::SkeletonData::FromJson(
        nlohmann::json::parse(R"({"clips": {"appear": {"duration": 0.5}, "idle": {"duration": 1.0},
                                             "die": {"duration": 0.4}, "walk": {"duration": 1.0}}})"),
        "test skeleton"));
    facade_ = go->AddComponent<EnemySkeletonAnimation>();
    facade_->appear = "appear";
    facade_->idle = "idle";
    facade_->die = "die";
    facade_->skeletonAnimation = skeleton_;
  }
  std::string Now() const { return skeleton_->AnimationName(); }
  bool Looping() const {
    engine::TrackEntryRef e = skeleton_->state().GetCurrent(0);
    // An empty track counts as not looping, so the entry is tested before it is read.
    return e && e->loop;
  }

  engine::SkeletonAnimation* skeleton_ = nullptr;
  EnemySkeletonAnimation* facade_ = nullptr;
};

TEST_F(FacadeTest, IdleQueuedAfterTheAppearClipStartsWhenItEnds) {
  // The alpha is lowered before the first step, so the 1.0 read afterwards must come from the
  // facade's own start.
  skeleton_->skeleton().SetColor({1.0f, 1.0f, 1.0f, 0.3f});
  Step();
  EXPECT_FLOAT_EQ(skeleton_->skeleton().a(), 1.0f) << "shown at its first frame";
  // The calls go through the base type, so they also check that the base interface reaches the
  // skeleton version.
  EnemyBaseAnimatorComponent* look = facade_;
  look->PlayAppear();
  look->PlayIdle(true);
  EXPECT_EQ(Now(), "appear");
  EXPECT_FALSE(Looping());
  StepSeconds(0.3f);
  EXPECT_EQ(Now(), "appear");
  // By now 0.7 s have passed, 0.2 s more than the appear clip lasts, so the queued idle has taken
  // over.
  StepSeconds(0.4f);
  EXPECT_EQ(Now(), "idle");
  EXPECT_TRUE(Looping());
  StepSeconds(2.5f);
  EXPECT_EQ(Now(), "idle") << "idle loops";
}

TEST_F(FacadeTest, IdleAtOnceReplacesWhatPlaysAndDeathPlaysOnce) {
  Step();
  skeleton_->state().SetAnimation(0, "walk", true);
  facade_->PlayIdle(false);
  EXPECT_EQ(Now(), "idle");
  EXPECT_TRUE(Looping());
  facade_->PlayDie();
  EXPECT_EQ(Now(), "die");
  EXPECT_FALSE(Looping());
  // This is well past the 0.4 s of the die clip. Nothing is queued behind it, so it stays the
  // current entry.
  StepSeconds(1.0f);
  EXPECT_EQ(Now(), "die") << "holds its last pose";
}

struct EmptyCase {
  const char* name;
  int moment;  // 0 appear, 1 idle queued, 2 idle at once, 3 die
};
class FacadeEmptyTest : public FacadeTest, public testing::WithParamInterface<EmptyCase> {};

TEST_P(FacadeEmptyTest, AMomentWithoutAClipLeavesTheSkeletonAlone) {
  // An empty clip name is how a moment is marked as having no clip.
  facade_->appear.clear();
  facade_->idle.clear();
  facade_->die.clear();
  Step();
  skeleton_->state().SetAnimation(0, "walk", true);
  switch (GetParam().moment) {
    case 0: facade_->PlayAppear(); break;
    case 1: facade_->PlayIdle(true); break;
    case 2: facade_->PlayIdle(false); break;
    default: facade_->PlayDie(); break;
  }
  // The wait is longer than the 1 s walk clip, so a clip wrongly queued behind it would have had
  // time to start.
  StepSeconds(1.5f);
  EXPECT_EQ(Now(), "walk");
}
INSTANTIATE_TEST_SUITE_P(Moment, FacadeEmptyTest,
                         testing::Values(EmptyCase{"Appear", 0}, EmptyCase{"IdleQueued", 1}, EmptyCase{"IdleAtOnce", 2},
                                         EmptyCase{"Die", 3}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FacadeTest, AFadeReachesItsTargetInItsTime) {
  Step();
  facade_->Fade(0.0f, 0.5f);
  StepSeconds(0.25f);
  // Half of the 0.5 s has passed, so the alpha is near the middle between 1 and 0; the margin
  // allows for whole frames.
  EXPECT_NEAR(skeleton_->skeleton().a(), 0.5f, 0.1f);
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(skeleton_->skeleton().a(), 0.0f);
}

// The first two flags say which skeleton fields are set, the last two which skeleton must end up
// tinted.
struct TintCase {
  const char* name;
  bool first;
  bool second;
  bool firstTinted;
  bool secondTinted;
};
class TintTest : public EnemyTest, public testing::WithParamInterface<TintCase> {};

TEST_P(TintTest, TintsTheFirstSkeletonItHasOnce) {
  const TintCase& c = GetParam();
  auto* a = MakeObject("A")->AddComponent<engine::SkeletonAnimation>();
  auto* b = MakeObject("B")->AddComponent<engine::SkeletonAnimation>();
  auto* tint = MakeObject("Ghost")->AddComponent<SkeletonEnemyChangeColor>();
  const engine::Color ghost{0.5f, 0.6f, 1.0f, 0.7f};
  tint->ghostColor = ghost;
  if (c.first) tint->skeletonAnimation = a;
  if (c.second) tint->skeletonTrackAnimation = b;
  Step();
  // Both sides are booleans, so a skeleton that should stay plain fails here if it was tinted.
  EXPECT_EQ(a->skeleton().tint == ghost, c.firstTinted);
  EXPECT_EQ(b->skeleton().tint == ghost, c.secondTinted);
}
INSTANTIATE_TEST_SUITE_P(Choice, TintTest,
                         testing::Values(TintCase{"FirstWins", true, true, true, false},
                                         TintCase{"SecondWhenAlone", false, true, false, true},
                                         TintCase{"NeitherNothing", false, false, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace enemytest
