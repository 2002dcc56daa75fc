// The level's traps in the hero's test level: the trap trigger applies the shared rule with the
// mushroom alone counting as power and traces each hurt; the fire jets and the thorn trap keep
// their timelines and end where their stop leaves them; the thorn trap culls itself only in its
// own part of the map; an icicle drops a second after the hero passes under it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/hero/HeroFixture.h"
#include "world/Trap.h"
#include "world/TrapFire.h"
#include "world/TrapIce.h"
#include "world/TrapIceParent.h"
#include "world/TrapThorn.h"

namespace worldtest {
namespace {

// Place measures from where the hero stands at the time of the call, so a level must be loaded
// before it, and a trap placed earlier doesn't follow him.
class TrapsTest : public support::HeroFixture {
 protected:
  // A trap template placed `dx` units to the right of the hero, `dy` above his feet, far enough
  // up by default that it never touches him.
  engine::GameObject* Place(const std::string& piece, float dx, float dy = 6.0f) {
    engine::GameObject* go = Instantiate("LevelObject/Objects/" + piece);
    // A null from Instantiate is handed back unplaced, so that the caller's ASSERT_NE can report
    // the missing template.
    if (go) go->transform()->SetPosition({X() + dx, Y() + dy, 0.0f});
    return go;
  }
  engine::Collider2D* HeroCollider() {
    return hero()->gameObject()->GetComponent<engine::Collider2D>();
  }
  // Keeps the traced order and covers everything captured so far; a test that wants the hurts of
  // one action alone calls ClearCaptured just before it.
  std::vector<std::string> Outcomes(const std::string& hazard) {
    std::vector<std::string> out;
    for (const auto& e : TraceEvents("hazard_hurt")) {
      if (e.value("hazard", "") == hazard) out.push_back(e.value("outcome", ""));
    }
    return out;
  }
};

// The four flags are the hero's state before the entry; outcome, alive and big are what must hold
// after it, big being playerHasMush.
struct RuleCase {
  const char* name;
  bool mush, shoot, shield, immotal;
  const char* outcome;  // nullptr: nothing traced
  bool alive, big;
};

class TrapRuleTest : public TrapsTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(TrapRuleTest, EntryAppliesTheRuleWithTheMushroomAloneAsPower) {
  const RuleCase c = GetParam();
  // The two powers are written on both sides of LoadLevel, so the rule meets the values of the
  // case whatever loading does to them.
  GameData::playerHasMush = c.mush;
  GameData::playerCanShoot = c.shoot;
  LoadLevel(false);
  GameData::playerHasMush = c.mush;
  GameData::playerCanShoot = c.shoot;
  GameData::playerHasSheild = c.shield;
  hero()->immotal = c.immotal;
  engine::GameObject* spikes = Place("Spikes", 3.0f);
  ASSERT_NE(spikes, nullptr);
  Step();
  ClearCaptured();

  // The handler is called directly: the spikes hang 6 units up and 3 to the side, so no contact of
  // their own adds a second hurt to the trace.
  spikes->GetComponent<Trap>()->OnTriggerEnter2D(HeroCollider());
  const std::vector<std::string> traced = Outcomes("spikes");
  if (c.outcome) {
    EXPECT_EQ(traced, std::vector<std::string>{c.outcome}) << c.name;
  } else {
    EXPECT_TRUE(traced.empty()) << c.name;
  }
  EXPECT_EQ(hero()->isAlive(), c.alive) << c.name;
  EXPECT_EQ(GameData::playerHasMush, c.big) << c.name;
  // Building a std::string from a null pointer is undefined, so the case without an outcome is
  // turned into an empty string before comparing.
  if (std::string(c.outcome ? c.outcome : "") == "shrink") {
    EXPECT_TRUE(hero()->immotal) << c.name;
  }

  // The trap never reacts to itself: it is still there and hurts again on the next entry.
  EXPECT_TRUE(spikes->activeSelf());
}

// The first two rows both have fire power and differ in the mushroom alone, which moves the
// outcome from "shrink" to "death". The last row shows that blinking leaves even the mushroom
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, TrapRuleTest,
    ::testing::Values(RuleCase{"big", true, true, false, false, "shrink", true, false},
                      RuleCase{"fire power alone is not power here", false, true, false, false, "death", false, false},
                      RuleCase{"small with the star", false, false, true, false, "shield", true, false},
                      RuleCase{"small", false, false, false, false, "death", false, false},
                      RuleCase{"big and blinking", true, false, false, true, nullptr, true, true}),
    [](const auto& param_info) {
      std::string name = param_info.param.name;
      // gtest accepts only letters, digits and underscores in these names, so "small with the
      // star" becomes "small_with_the_star". The cast is needed because isalnum is undefined for
      // negative char values.
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST_F(TrapsTest, BigHeroShrinksOnceAndIsNotHurtAgainWhileBlinking) {
  GameData::playerHasMush = true;
  LoadLevel(false);
  GameData::playerHasMush = true;
  engine::GameObject* spikes = Place("Spikes", 3.0f);
  Step();
  ClearCaptured();
  Trap* trap = spikes->GetComponent<Trap>();
  trap->OnTriggerEnter2D(HeroCollider());
  // This second entry comes in the same frame, when the mushroom is already gone. Only the
  // blinking begun by the first entry keeps it from being traced as a "death".
  trap->OnTriggerEnter2D(HeroCollider());
  EXPECT_EQ(Outcomes("spikes"), std::vector<std::string>{"shrink"});
  EXPECT_TRUE(hero()->isAlive());
}

// Seconds from the hero coming near at which the flame is sampled, and whether it burns then.
struct FireCase {
  const char* name;
  int type;
  // Times count from the hero's coming near, not from the previous sample, and must rise: after
  // 0.5 the entry 1.2 steps a further 0.7 s.
  std::vector<std::pair<float, bool>> samples;
};

class FireTimelineTest : public TrapsTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireTimelineTest, BurnsAndGoesOutOnItsCycle) {
  const FireCase c = GetParam();
  LoadLevel(false);
  engine::GameObject* go = Place("TrapFire", 30.0f);
  ASSERT_NE(go, nullptr);
  TrapFire* fire = go->GetComponent<TrapFire>();
  // The type is set before the first step, so the trap already has it at its first look, where
  // type 0 burns and type 1 doesn't.
  fire->type = static_cast<TrapFire::TypeStart>(c.type);
  Step();
  EXPECT_EQ(fire->IsOn(), c.type == 0) << "its first look, before the hero comes near";
  Step(60);
  EXPECT_FALSE(fire->meet) << "far away it waits";

  // The trap is moved to the hero, not the hero to the trap; 3 units is inside the 5 at which it
  // starts.
  go->transform()->SetPosition({X() + 3.0f, Y() + 6.0f, 0.0f});
  float elapsed = 0.0f;
  for (const auto& [at, on] : c.samples) {
    StepSeconds(at - elapsed);
    elapsed = at;
    EXPECT_EQ(fire->IsOn(), on) << c.name << " at " << at << " s";
  }
}

// The dark samples 1.8, 2.8 and 3.3 come again 5.5 s later as 7.3, 8.3 and 8.8, so the second
// burst is checked as well as the first. The lit trap goes out between 0.5 and 1.2 s and burns
// again by 5.8 s.
INSTANTIATE_TEST_SUITE_P(
    Types, FireTimelineTest,
    ::testing::Values(FireCase{"lit", 0, {{0.5f, true}, {1.2f, false}, {5.3f, false}, {5.8f, true}, {6.8f, false}}},
                      FireCase{"dark", 1, {{1.2f, false}, {1.8f, true}, {2.8f, true}, {3.3f, false}, {6.8f, false},
                                           {7.3f, true}, {8.3f, true}, {8.8f, false}}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(TrapsTest, FireStartsOnlyBelowFiveUnitsAndStopsOnlyBeyondTen) {
  LoadLevel(false);
  engine::GameObject* go = Place("TrapFire", 5.0f);
  TrapFire* fire = go->GetComponent<TrapFire>();
  Step(10);
  EXPECT_FALSE(fire->meet) << "exactly 5 units does not start it";
  // Only the distance across counts. The trap hangs 6 units up, so at 4.9 across the straight line
  // to the hero is about 7.7 units, and yet it must start.
  go->transform()->SetPosition({X() + 4.9f, Y() + 6.0f, 0.0f});
  Step(2);
  ASSERT_TRUE(fire->meet);
  go->transform()->SetPosition({X() + 10.0f, Y() + 6.0f, 0.0f});
  Step(10);
  EXPECT_FALSE(fire->stop) << "exactly 10 units does not stop it";
  go->transform()->SetPosition({X() - 10.5f, Y() + 6.0f, 0.0f});
  Step(2);
  EXPECT_TRUE(fire->stop) << "either side counts";
}

struct StopCase {
  const char* name;
  int type;
  bool endsOn;
};

class FireStopTest : public TrapsTest, public ::testing::WithParamInterface<StopCase> {};

// Wherever in its cycle the stop comes, the trap ends within one turn in the state its turn
// ends in, and stays so.
TEST_P(FireStopTest, EndsInTheStateOfItsTurn) {
  const StopCase c = GetParam();
  // The three moments fall at different points of a 5.5 s turn, and each gets a freshly loaded
  // level with a trap of its own.
  for (float stopAt : {0.3f, 2.0f, 4.9f}) {
    LoadLevel(false);
    engine::GameObject* go = Place("TrapFire", 2.0f);
    TrapFire* fire = go->GetComponent<TrapFire>();
    fire->type = static_cast<TrapFire::TypeStart>(c.type);
    Step(2);
    StepSeconds(stopAt);
    go->transform()->SetPosition({X() + 12.0f, Y() + 6.0f, 0.0f});
    // 6.5 s is longer than one turn, so the turn in progress is over by then. The further 12 s
    // span two more turns, time enough for a cycle still running to go on.
    StepSeconds(6.5f);
    ASSERT_TRUE(fire->stop);
    EXPECT_EQ(fire->IsOn(), c.endsOn) << c.name << " stopped at " << stopAt << " s";
    StepSeconds(12.0f);
    EXPECT_EQ(fire->IsOn(), c.endsOn) << c.name << " stays so";
  }
}

INSTANTIATE_TEST_SUITE_P(Types, FireStopTest,
                         ::testing::Values(StopCase{"lit", 0, true}, StopCase{"dark", 1, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct ThornCase {
  const char* name;
  float timer;
  bool startStriking;
  float period;  // seconds of one turn
  float onFor;   // seconds of it with the box on
};

class ThornTimelineTest : public TrapsTest, public ::testing::WithParamInterface<ThornCase> {};

TEST_P(ThornTimelineTest, BoxIsOnForOneTimerInEveryTurn) {
  const ThornCase c = GetParam();
  LoadLevel(false);
  engine::GameObject* go = Place("TrapThorn", 30.0f);
  ASSERT_NE(go, nullptr);
  TrapThorn* thorn = go->GetComponent<TrapThorn>();
  thorn->timerAttack = c.timer;
  if (c.startStriking) {
    auto* skeleton = thorn->anim.Get();
    ASSERT_NE(skeleton, nullptr);
    // The attack animation goes on before the first step, by the end of which the trap has settled
    // typeStart: 2 when it found itself striking, 1 otherwise.
    skeleton->state().SetAnimation(0, thorn->attack, false);
  }
  Step();
  EXPECT_EQ(thorn->typeStart, c.startStriking ? 2 : 1);
  EXPECT_EQ(thorn->BoxOn(), c.startStriking);

  go->transform()->SetPosition({X() + 3.0f, Y() + 6.0f, 0.0f});
  Step();
  // Two whole turns after the first, counted frame by frame.
  StepSeconds(c.period);
  int on = 0;
  // Two turns of 4.05 s are 486 frames at 60 a second. Rounding matters, because a float product
  // just under 486 would otherwise be cut to 485.
  const int frames = static_cast<int>(std::lround(2 * c.period * 60.0f));
  for (int i = 0; i < frames; ++i) {
    Step();
    on += thorn->BoxOn() ? 1 : 0;
  }
  // The tolerance is six frames over both turns: with onFor at 1 s, 120 frames are expected and
  // roughly 114 to 126 pass.
  EXPECT_NEAR(on / 60.0f, 2 * c.onFor, 0.1f) << c.name;
}

// The turn grows by three seconds for each second of timer: 3 x 1 + 1.05 = 4.05 and 3 x 2 + 1.05 =
// 7.05. The box is on for just one of those three parts.
INSTANTIATE_TEST_SUITE_P(Timers, ThornTimelineTest,
                         ::testing::Values(ThornCase{"rests_first", 1.0f, false, 4.05f, 1.0f},
                                           ThornCase{"rests_first_slow", 2.0f, false, 7.05f, 2.0f},
                                           ThornCase{"strikes_first", 1.0f, true, 4.05f, 1.0f}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(TrapsTest, ThornBeyondTheFinishIsKeptWhileTheHeroRunsTheMainArea) {
  LoadLevel(false);
  engine::GameObject* finish = MakeObject("finish");
  finish->tag = "finish";
  finish->transform()->SetPosition({X() - 20.0f, Y(), 0.0f});
  // The finish is at -20 and this thorn at -12, so the thorn lies 8 units to the right of it and
  // envTrap must be set.
  engine::GameObject* beyond = Place("TrapThorn", -12.0f);
  Step(3);
  EXPECT_TRUE(beyond->GetComponent<TrapThorn>()->envTrap);
  EXPECT_TRUE(beyond->activeSelf()) << "he is 12 units past it, but in the other part of the map";

  // The finish is moved before the second thorn is made, so that one meets the new place from its
  // first step. It lies 28.5 units to the left of the finish, hence envTrap is false, and at 8.5
  // units behind the hero it is just past the limit of 8.
  finish->transform()->SetPosition({X() + 20.0f, Y(), 0.0f});
  engine::GameObject* passed = Place("TrapThorn", -8.5f);
  Step(3);
  EXPECT_FALSE(passed->GetComponent<TrapThorn>()->envTrap);
  EXPECT_FALSE(passed->activeSelf()) << "more than 8 units past it in its own part: switched off";
}

struct IceCase {
  float dx;
  bool sets;
};

class IcicleTest : public TrapsTest, public ::testing::WithParamInterface<IceCase> {};

TEST_P(IcicleTest, ShowsWhenTheHeroIsUnderItAndDropsASecondLater) {
  const IceCase c = GetParam();
  LoadLevel(false);
  engine::GameObject* go = Place("TrapIce", c.dx, 5.0f);
  ASSERT_NE(go, nullptr);
  Step(2);
  TrapIce* ice = go->GetComponent<TrapIce>();
  auto* sprite = go->GetComponent<engine::SpriteRenderer>();
  auto* body = go->GetComponent<engine::Rigidbody2D>();
  // fall and the sprite switch on as soon as the hero is below, while the body stays kinematic;
  // fall alone therefore doesn't mean that the icicle is moving.
  EXPECT_EQ(ice->fall, c.sets) << c.dx;
  EXPECT_EQ(sprite->enabled(), c.sets);
  EXPECT_TRUE(body->isKinematic()) << "it hangs for a second first";
  if (!c.sets) return;
  // The hero moves on (the icicle is left 5 units behind him): it drops all the same.
  go->transform()->SetPosition(go->transform()->position() + engine::Vector3{-5.0f, 0.0f, 0.0f});
  // 0.9 s and then 1.1 s enclose the one-second delay with a tenth of a second on either side,
  // about six frames.
  StepSeconds(0.9f);
  EXPECT_TRUE(body->isKinematic());
  StepSeconds(0.2f);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_EQ(TraceEvents("icicle_fall").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Distances, IcicleTest,
                         ::testing::Values(IceCase{1.0f, false}, IceCase{-1.0f, false}, IceCase{0.9f, true},
                                           IceCase{-0.5f, true}));

TEST_F(TrapsTest, IcicleGoesForGoodOnAnythingTaggedTrap) {
  LoadLevel(false);
  // Run once while the icicle still hangs and once after its 1 s delay, when the body has been let
  // go; the touch must switch it off in both states.
  for (bool falling : {false, true}) {
    engine::GameObject* go = Place("TrapIce", 0.5f, 5.0f);
    Step(2);
    if (falling) StepSeconds(1.1f);
    engine::GameObject* pit = MakeObject("pit");
    pit->tag = "Trap";
    auto* box = pit->AddComponent<engine::BoxCollider2D>();
    go->GetComponent<TrapIce>()->OnTriggerEnter2D(box);
    EXPECT_FALSE(go->activeSelf()) << (falling ? "falling" : "lying");
  }
}

// Every draw of two among the boss's first three icicles, and the pair it marks: 0-1 four times in
// nine, 1-2 three times and 0-2 twice, never one icicle twice.
TEST(TrapIceParentTest, EveryDrawMarksTwoDifferentIcicles) {
  std::map<std::pair<int, int>, int> pairs;
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      auto [first, second] = TrapIceParent::Pick(a, b);
      ASSERT_NE(first, second) << a << "," << b;
      // Put in rising order, so that 1-0 and 0-1 count as one pair in the map.
      if (first > second) std::swap(first, second);
      ++pairs[{first, second}];
    }
  }
  // Were unequal draws kept as drawn, each pair would get two of the nine. The three equal draws
  // make up the rest: two for 0-1 and one for 1-2, the latter being the draw 2,2 checked below.
  EXPECT_EQ(pairs[std::make_pair(0, 1)], 4);
  EXPECT_EQ(pairs[std::make_pair(1, 2)], 3);
  EXPECT_EQ(pairs[std::make_pair(0, 2)], 2);
  EXPECT_EQ(TrapIceParent::Pick(2, 2), std::make_pair(1, 2));
}

}  // namespace
}  // namespace worldtest
