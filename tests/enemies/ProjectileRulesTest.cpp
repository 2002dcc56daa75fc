// Enemy shots: a projectile hurts the hero once and hides, leaves a hero in a secret-area pipe
// alone, goes off after 6 s (or at a border) back at its start, flies as new when reused, and
// every one goes off when a boss dies. The thrown stone flies, spins and breaks on the ground.
#include <cmath>
#include <string>

#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "enemies/EDestroy.h"
#include "enemies/EStoneFly.h"
#include "hero/MapHidden.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

// Makes shots and stones in code, then drives them in two ways: contacts by calling
// OnTriggerEnter2D directly with a hero's or a tagged object's collider, and flight and lifetime
// by stepping frames. The hero is parked far below so that physics adds no touch of its own. An
// EDestroy shot ends by hiding its sprite, which leaves the object active, or by switching the
// whole object off, which also puts it back at its start. A bare EStoneFly has no such life and
// breaks on the ground instead.
class ShotTest : public EnemyTest {
 protected:
  // A shot as a shooter makes one: a sprite and a trigger, then EDestroy added at run time.
  EDestroy* Shot(Vector2 at, float speed = 0.0f) {
    GameObject* go = MakeObject("Shot");
    // The place is set before EDestroy is added, since this is the position the shot must return
    // to when it goes off.
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    go->AddComponent<engine::SpriteRenderer>()->sprite = "mimic_idle";
    go->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    // Speed 0 adds no flier, so such a shot stays exactly where it was put.
    if (speed != 0.0f) {
      auto* fly = go->AddComponent<EStoneFly>();
      fly->speed = speed;
      fly->vDir = {1.0f, 0.0f};
    }
    // Comes last, so the sprite, the trigger and the flier already exist when it is added.
    return go->AddComponent<EDestroy>();
  }
  // Parked at -10 while the shots are at 3 or 5. He needs no floor there, as his body is kinematic
  // and does not fall.
  BrumoPlayerController* SeatedHero(bool inPipe) {
    BrumoPlayerController* hero = Hero({0.0f, -10.0f});
    MapHidden* pipe = hero->gameObject()->AddComponent<MapHidden>();
    pipe->notDieSitDownTrunk = inPipe;
    hero->hiddenMap = pipe;
    return hero;
  }
  static engine::Collider2D* Touch(BrumoPlayerController* hero) { return &Need<engine::BoxCollider2D>(hero->gameObject()); }
  GameObject* Tagged(const char* tag) {
    GameObject* go = MakeObject(tag);
    go->tag = tag;
    go->AddComponent<engine::BoxCollider2D>();
    return go;
  }
  // Looks at the sprite alone; a spent shot is not shown but its object is still active.
  static bool Shown(EDestroy* shot) { return Need<engine::SpriteRenderer>(shot->gameObject()).enabled(); }
};

// The three flags after the name are the hero's state, the rest the outcome. A shot can be spent
// without harm, as on a shield, while a hero in a pipe does not use it up.
struct HitCase {
  const char* name;
  bool shield;
  bool big;
  bool inPipe;
  bool heroDies;
  bool heroShrinks;
  bool spent;
};
class ShotHitTest : public ShotTest, public testing::WithParamInterface<HitCase> {};

TEST_P(ShotHitTest, HurtsTheHeroAtMostOnce) {
  const HitCase& c = GetParam();
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.big;
  BrumoPlayerController* hero = SeatedHero(c.inPipe);
  EDestroy* shot = Shot({5.0f, 5.0f});
  Step();
  shot->OnTriggerEnter2D(Touch(hero));
  EXPECT_EQ(HeroDied(hero), c.heroDies);
  EXPECT_EQ(hero->immotal, c.heroShrinks);
  EXPECT_EQ(shot->checkAttack, c.spent);
  EXPECT_EQ(Shown(shot), !c.spent) << "a spent shot flies on hidden";
  EXPECT_TRUE(shot->gameObject()->activeSelf());
  // A second touch on a big hero who is no longer invulnerable: a spent shot does nothing.
  hero->immotal = false;
  GameData::playerHasMush = true;
  shot->OnTriggerEnter2D(Touch(hero));
  // Comes out false in all four rows: three shots are spent, and in the fourth the hero still sits
  // in his pipe. Invulnerability is the sign of harm here because he was made big again.
  EXPECT_EQ(hero->immotal, !c.spent && !c.shield && !c.inPipe);
}
INSTANTIATE_TEST_SUITE_P(
    Rule, ShotHitTest,
    testing::Values(HitCase{"SmallHeroDies", false, false, false, true, false, true},
                    HitCase{"BigHeroShrinks", false, true, false, false, true, true},
                    HitCase{"ShieldedHeroUnharmedShotSpent", true, false, false, false, false, true},
                    HitCase{"HeroInAPipeIsLeftAlone", false, false, true, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShotTest, GoesOffAfterSixSecondsBackAtItsStart) {
  EDestroy* shot = Shot({1.0f, 3.0f}, 2.0f);
  // 3 s at speed 2 take it from 1 to about 7.
  StepSeconds(3.0f);
  EXPECT_GT(shot->transform()->position().x, 5.0f) << "it flies";
  // Brings the time to 5.9 s, just short of the 6 s; the next 0.2 s go past it.
  StepSeconds(2.9f);
  EXPECT_TRUE(shot->gameObject()->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(shot->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(shot->transform()->position().x, 1.0f);
  // Running out also refills the timer, unlike being stopped by a border, which leaves the rest
  // standing.
  EXPECT_FLOAT_EQ(shot->timeToHide, EDestroy::kLifeSeconds);
}

struct StopCase {
  const char* tag;
};
class ShotStopTest : public ShotTest, public testing::WithParamInterface<StopCase> {};

TEST_P(ShotStopTest, ABorderOrATrapSwitchesItOffWithItsTimeLeft) {
  EDestroy* shot = Shot({0.0f, 3.0f}, 1.0f);
  StepSeconds(2.0f);
  shot->OnTriggerEnter2D(&Need<engine::BoxCollider2D>(Tagged(GetParam().tag)));
  EXPECT_FALSE(shot->gameObject()->activeSelf());
  // 2 of the 6 seconds are used up, so 4 remain; the margin of 0.05 is three frames.
  EXPECT_NEAR(shot->timeToHide, 4.0f, 0.05f);
  EXPECT_FLOAT_EQ(shot->transform()->position().x, 0.0f);
}
INSTANTIATE_TEST_SUITE_P(Stop, ShotStopTest, testing::Values(StopCase{"CameraBorder"}, StopCase{"Trap"}),
                         [](const auto& p) { return std::string(p.param.tag); });

TEST_F(ShotTest, AReusedShotFliesAsANewOne) {
  BrumoPlayerController* hero = SeatedHero(false);
  GameData::playerHasMush = true;
  EDestroy* shot = Shot({0.0f, 3.0f});
  Step();
  shot->OnTriggerEnter2D(Touch(hero));
  ASSERT_TRUE(shot->checkAttack);
  shot->OnTriggerEnter2D(&Need<engine::BoxCollider2D>(Tagged("CameraBorder")));
  // The shooter places it anew and switches it on.
  shot->transform()->SetPosition({7.0f, 2.0f, 0.0f});
  // Placing comes before switching on, because the shot takes its new start position, full time
  // and harmless-or-not state from the moment it is switched on.
  shot->gameObject()->SetActive(true);
  EXPECT_FALSE(shot->checkAttack);
  EXPECT_TRUE(Shown(shot));
  EXPECT_FLOAT_EQ(shot->timeToHide, EDestroy::kLifeSeconds);
  hero->immotal = false;
  GameData::playerHasMush = true;
  shot->OnTriggerEnter2D(Touch(hero));
  EXPECT_TRUE(hero->immotal) << "harmful again";
  shot->gameObject()->SetActive(false);
  // 7 and not the first start at 0: the return point is taken again at each switch-on.
  EXPECT_FLOAT_EQ(shot->transform()->position().x, 7.0f) << "back where it was switched on";
}

TEST_F(ShotTest, ABossDeathSwitchesEveryLiveShotOff) {
  EDestroy* a = Shot({0.0f, 3.0f}, 1.0f);
  EDestroy* b = Shot({4.0f, 3.0f}, 1.0f);
  EDestroy* gone = Shot({8.0f, 3.0f});
  Step();
  // This shot is gone before the event is posted, which checks that the event does not trip over a
  // destroyed listener. The step after it lets the removal take effect.
  engine::Component::Destroy(gone->gameObject());
  Step();
  EventDispatcherExtension::PostEvent(nullptr, EventID::YetiDie);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
  // It had flown a little from 4, so the exact value shows that the event also sends shots back to
  // their start.
  EXPECT_FLOAT_EQ(b->transform()->position().x, 4.0f);
}

struct StoneCase {
  const char* name;
  bool shield;
  bool big;
  bool heroDies;
  bool heroShrinks;
};
class StoneTest : public ShotTest, public testing::WithParamInterface<StoneCase> {};

// The stone has no EDestroy, so nothing marks it as spent: it hurts by the same shield and size
// rules as a shot, but stays active after the touch.
TEST_P(StoneTest, AStoneHurtsTheHeroItPassesAndFliesOn) {
  const StoneCase& c = GetParam();
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.big;
  BrumoPlayerController* hero = SeatedHero(false);
  GameObject* stone = MakeObject("Stone");
  auto* fly = stone->AddComponent<EStoneFly>();
  fly->speed = 3.0f;
  Step();
  fly->OnTriggerEnter2D(Touch(hero));
  EXPECT_EQ(HeroDied(hero), c.heroDies);
  EXPECT_EQ(hero->immotal, c.heroShrinks);
  EXPECT_TRUE(stone->activeSelf());
}
INSTANTIATE_TEST_SUITE_P(Rule, StoneTest,
                         testing::Values(StoneCase{"SmallDies", false, false, true, false},
                                         StoneCase{"BigShrinks", false, true, false, true},
                                         StoneCase{"ShieldProtects", true, false, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShotTest, AStoneFliesStraightSpinsAndBreaksOnTheGround) {
  GameObject* stone = MakeObject("Stone");
  // Added before the flier, which is expected to find this body and turn it kinematic.
  stone->AddComponent<engine::Rigidbody2D>();
  auto* fly = stone->AddComponent<EStoneFly>();
  fly->speed = 3.0f;
  fly->vDir = {-1.0f, 0.0f};
  Step(10);
  EXPECT_TRUE(Ref(fly->rig).isKinematic()) << "a straight flier is not thrown by physics";
  // 10 frames at speed 3 make 10 * 3 / 60 = 0.5 to the left. The margin of 0.06 is just over one
  // frame's 0.05, so a start one frame late still passes.
  EXPECT_NEAR(stone->transform()->position().x, -0.5f, 0.06f);
  EXPECT_NEAR(stone->transform()->position().y, 0.0f, 1e-4f);
  EXPECT_GT(std::fabs(stone->transform()->eulerAngles().z), 1.0f) << "it spins";
  // "TiledPhysic" is the tag that Block() gives to ground and walls.
  fly->OnTriggerEnter2D(&Need<engine::BoxCollider2D>(Tagged("TiledPhysic")));
  // The stone is removed with the frame, so the search by name has to wait for one step.
  Step();
  EXPECT_EQ(GameObject::Find("Stone"), nullptr);
}

}  // namespace
}  // namespace enemytest
