// The shooting pieces placed in the test level: a flame jet burns for the second half of each
// 2 s cycle and is harmless in between, a cannon counts only the time the hero spends near it,
// the aiming cannon points at its target and fires along that line on its own button (never on
// the jump key), and the turret turns and fires on its timeline with bullets that go out after
// their flight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/EDestroy.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/hero/HeroFixture.h"
#include "world/Canon.h"
#include "world/Gun.h"
#include "world/MovingCanon.h"
#include "world/TrapBulletNoel.h"
#include "world/TrapGun.h"

namespace worldtest {
namespace {

using support::HeroFixture;

// Places a gun piece at a chosen offset from the hero, steps to sample times and compares its
// state, angle or shots with the expected timeline. Shots are counted from cannon_fired events, so
// they count even after a bullet is gone. The offset matters as much as the time: near the hero
// the cannons and the turret run by themselves, while a distant piece stays quiet and can be
// driven by hand through Shoot, the fire button or the attack flag. Samples keep clear of the
// switching moments, because time advances in frames.
class GunsTest : public HeroFixture {
 protected:
  // A piece that cannot be instantiated comes back as null, for the caller to assert on. No frame
  // has run yet, so fields can still be set before the first one.
  engine::GameObject* Place(const std::string& piece, float x, float y) {
    engine::GameObject* go = Instantiate("LevelObject/Objects/" + piece);
    if (go) go->transform()->SetPosition({x, y, 0.0f});
    return go;
  }
  // Folds the z angle into the range above -180 up to 180, so that a turret a hair below zero
  // reads -0.1 and not 359.9, which would fail a comparison with 0.
  static float Angle(const engine::Transform& t) {
    float z = t.eulerAngles().z;
    while (z > 180.0f) z -= 360.0f;
    while (z <= -180.0f) z += 360.0f;
    return z;
  }
  int Fired(const std::string& cannon) const {
    int n = 0;
    for (const auto& e : TraceEvents("cannon_fired")) n += e.value("cannon", "") == cannon ? 1 : 0;
    return n;
  }
};

struct GunCase {
  Gun::Direction dir;
  float flameSide;  // +1: the flame burns above the nozzle, -1: below
};

class GunFlameTest : public GunsTest, public ::testing::WithParamInterface<GunCase> {};

TEST_P(GunFlameTest, BurnsInTheSecondHalfOfEachCycleAndIsHarmlessInBetween) {
  LoadLevel(false);
  const GunCase c = GetParam();
  engine::GameObject* go = Instantiate("LevelObject/Objects/Gun");
  ASSERT_NE(go, nullptr);
  go->GetComponent<Gun>()->dir = c.dir;
  go->transform()->SetPosition({X() + 30.0f, Y(), 0.0f});
  Gun& gun = *go->GetComponent<Gun>();
  engine::GameObject* flame = go->transform()->GetChild(0)->gameObject();

  // Samples (seconds from its start) and whether the flame's object, with its hit box, is on.
  const std::vector<std::pair<float, bool>> timeline{{0.5f, false}, {1.2f, true},  {1.9f, true}, {2.3f, false},
                                                     {2.9f, false}, {3.3f, true}, {4.3f, false}, {5.5f, true}};
  float at = 0.0f;
  for (const auto& [when, burning] : timeline) {
    // Samples are absolute times and StepSeconds takes a span, so going from 0.5 to 1.2 steps 0.7.
    // Within a 2 s cycle the flame burns from 1 to 2: 3.3 s is 1.3 into the second cycle and
    // burns, 4.3 s is 0.3 into the third and does not.
    StepSeconds(when - at);
    at = when;
    EXPECT_EQ(flame->activeSelf(), burning) << "at " << when << " s";
    EXPECT_EQ(gun.Burning(), burning) << "at " << when << " s";
    if (burning) {
      EXPECT_TRUE(flame->GetComponent<engine::ParticleSystem>()->isEmitting()) << "at " << when << " s";
    }
  }
  // The last sample falls in a burning phase, so the flame's box is active when its centre is
  // read. Multiplying by flameSide lets one check serve both directions.
  const float flameY = flame->GetComponent<engine::BoxCollider2D>()->bounds().center.y;
  EXPECT_GT((flameY - go->transform()->position().y) * c.flameSide, 1.0f) << "the jet points the way it was set";
}

INSTANTIATE_TEST_SUITE_P(BothWays, GunFlameTest,
                         ::testing::Values(GunCase{Gun::Direction::UP, 1.0f}, GunCase{Gun::Direction::DOWN, -1.0f}));

TEST_F(GunsTest, CannonCountsOnlyTheTimeTheHeroIsNearAndFiresItsShell) {
  LoadLevel(false);
  // Above the hero, so that its shells fly over him.
  engine::GameObject* go = Place("Canon", X() + 5.0f, Y() + 3.0f);
  ASSERT_NE(go, nullptr);
  Canon& canon = *go->GetComponent<Canon>();
  StepSeconds(2.5f);
  EXPECT_FALSE(canon.isShoot);
  // The hero is out of reach for a while: the count holds.
  go->transform()->SetPosition({X() + 8.1f, Y() + 3.0f, 0.0f});
  StepSeconds(2.0f);
  EXPECT_FALSE(canon.isShoot);
  EXPECT_EQ(Fired("Canon"), 0);
  go->transform()->SetPosition({X() + 5.0f, Y() + 3.0f, 0.0f});
  // Near time is 2.5 + 0.4 = 2.9 s, although 4.9 s have passed. Had the 2 s at 8.1 units counted,
  // the shell would be out already; had they cleared the count, the 0.9 s near the hero since then
  // could not bring the shot expected below.
  StepSeconds(0.4f);
  EXPECT_FALSE(canon.isShoot) << "2.9 s counted";
  StepSeconds(0.5f);
  ASSERT_EQ(Fired("Canon"), 1) << "the fire clip let one shell out";
  EXPECT_FALSE(canon.isShoot);
  const auto shells = engine::GameObject::FindGameObjectsWithTag("canonBullet");
  ASSERT_EQ(shells.size(), 1u);
  const float startX = shells[0]->transform()->position().x;
  StepSeconds(1.0f);
  EXPECT_LT(shells[0]->transform()->position().x, startX - 1.0f) << "the shell flies out of the muzzle";
  EXPECT_NE(shells[0]->GetComponent<EDestroy>(), nullptr) << "it ends like every enemy shot";
}

struct AimCase {
  float dx, dy;  // target from the barrel
};

class CannonAimTest : public GunsTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(CannonAimTest, BarrelAndBulletFollowTheLineToTheTarget) {
  LoadLevel(false);
  const AimCase c = GetParam();
  // Forty units away the cannon does not count towards a shot of its own, so the bullet found
  // later is the one from Shoot().
  engine::GameObject* go = Place("MovingCanon", X() + 40.0f, Y());
  ASSERT_NE(go, nullptr);
  MovingCanon& canon = *go->GetComponent<MovingCanon>();
  engine::Transform* barrel = canon.gGunBarrel.Get();
  ASSERT_NE(barrel, nullptr);
  engine::GameObject* target = MakeObject("Target");
  const engine::Vector3 b = barrel->position();
  target->transform()->SetPosition({b.x + c.dx, b.y + c.dy, 0.0f});
  canon.trTarget = target->transform();
  Step(2);

  const float len = std::sqrt(c.dx * c.dx + c.dy * c.dy);
  // The barrel aims with its local negative x axis, hence the sign. For the target at (-4, 3) the
  // length is 5, and the vector must be (-0.8, 0.6).
  const engine::Vector3 left = barrel->right() * -1.0f;
  EXPECT_NEAR(left.x, c.dx / len, 1e-3f) << "the barrel's back points at the target";
  EXPECT_NEAR(left.y, c.dy / len, 1e-3f);

  canon.Shoot();
  const auto bullets = engine::GameObject::FindGameObjectsWithTag("canonBullet");
  ASSERT_EQ(bullets.size(), 1u);
  engine::GameObject* bullet = bullets[0];
  engine::Transform* muzzle = canon.posSpawn.Get();
  const engine::Vector3 m = muzzle->position();
  const engine::Vector3 t = target->transform()->position();
  // The bullet leaves from the muzzle and not from the barrel's pivot, so its direction is
  // measured again from posSpawn.
  const float ml = std::sqrt((t.x - m.x) * (t.x - m.x) + (t.y - m.y) * (t.y - m.y));
  const engine::Vector2 d{(t.x - m.x) / ml, (t.y - m.y) / ml};
  EXPECT_NEAR(bullet->transform()->right().x, d.x, 1e-3f) << "the bullet is turned along its line";
  EXPECT_NEAR(bullet->transform()->right().y, d.y, 1e-3f);
  EXPECT_NE(bullet->GetComponent<EDestroy>(), nullptr);
  Step(2);
  const engine::Vector2 v = bullet->GetComponent<engine::Rigidbody2D>()->velocity;
  // One physics step of the push: 250 x 0.02 s on a body of mass 1.
  EXPECT_NEAR(v.x, 5.0f * d.x, 0.05f);
  EXPECT_NEAR(v.y, 5.0f * d.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Directions, CannonAimTest,
                         ::testing::Values(AimCase{-6.0f, 0.0f}, AimCase{-4.0f, 3.0f}, AimCase{3.0f, -2.0f},
                                           AimCase{0.0f, 5.0f}));

TEST_F(GunsTest, AimingCannonCountsWithinSevenUnitsOnly) {
  LoadLevel(false);
  struct Case {
    float distance;
    bool counts;
  };
  // 7.0 counts and 7.01 does not, so the limit itself is inside. The negative offsets put the
  // cannon on the hero's other side and show that the distance is taken without its sign.
  for (const Case c : {Case{7.0f, true}, Case{7.01f, false}, Case{-6.5f, true}, Case{-7.2f, false}}) {
    engine::GameObject* go = Place("MovingCanon", X() + c.distance, Y());
    ASSERT_NE(go, nullptr);
    Step(10);
    EXPECT_EQ(go->GetComponent<MovingCanon>()->timeShootAgain > 0.0f, c.counts) << c.distance;
    // Switched off so that the cannons of earlier rows are not left running beside the next one.
    go->SetActive(false);
  }
}

TEST_F(GunsTest, AimingCannonFiresEveryTwoSecondsNearTheHero) {
  LoadLevel(false);
  engine::GameObject* go = Place("MovingCanon", X() + 6.0f, Y() + 1.0f);
  ASSERT_NE(go, nullptr);
  // Aimed away from the hero, who stays where he is.
  engine::GameObject* target = MakeObject("Target");
  target->transform()->SetPosition({X() + 6.0f, Y() + 9.0f, 0.0f});
  go->GetComponent<MovingCanon>()->trTarget = target->transform();
  // The samples at 1.9 s and 2.1 s enclose the first shot. The one at 4.1 s shows that the count
  // starts over after firing, giving exactly one more.
  StepSeconds(1.9f);
  EXPECT_EQ(Fired("MovingCanon"), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(Fired("MovingCanon"), 1);
  StepSeconds(2.0f);
  EXPECT_EQ(Fired("MovingCanon"), 2);
}

TEST_F(GunsTest, AimingCannonFiresOnItsOwnButtonAndNeverOnTheJumpKey) {
  LoadLevel(false);
  // At 20 units the cannon is beyond the 7 in which it counts time, so a shot here can only come
  // from a key.
  Place("MovingCanon", X() + 20.0f, Y());
  Step(2);
  engine::Input::PressKey(engine::KeyCode::Space);
  Step(3);
  engine::Input::ReleaseKey(engine::KeyCode::Space);
  Step(3);
  EXPECT_EQ(Fired("MovingCanon"), 0) << "the jump key is the hero's";
  Tap("canon_fire");
  Step(3);
  EXPECT_EQ(Fired("MovingCanon"), 1);
}

TEST_F(GunsTest, TurretTurnsAndFiresOnItsTimelineOnceTheHeroIsNear) {
  LoadLevel(false);
  engine::GameObject* go = Place("TrapGun", X() + 5.0f, Y() + 3.0f);
  ASSERT_NE(go, nullptr);
  TrapGun& turret = *go->GetComponent<TrapGun>();
  Step();
  EXPECT_TRUE(turret.meet);
  // Samples from the meeting: the angle and the salvoes fired by then.
  struct Sample {
    float at;
    float angle;
    int salvoes;
  };
  // A cycle lasts 4 s: the turret has turned 45 degrees by 3.05 s and fired by 3.35 s, then
  // reaches 90 degrees by 7.05 s and has fired its second salvo by 7.35 s.
  const std::vector<Sample> timeline{{1.9f, 0.0f, 0},  {3.05f, 45.0f, 0}, {3.35f, 45.0f, 1},
                                     {5.9f, 45.0f, 1}, {7.05f, 90.0f, 1}, {7.35f, 90.0f, 2}};
  float at = 0.0f;
  for (const Sample& s : timeline) {
    StepSeconds(s.at - at);
    at = s.at;
    EXPECT_NEAR(Angle(*go->transform()), s.angle, 0.5f) << "at " << s.at << " s";
    EXPECT_EQ(Fired("TrapGun"), s.salvoes) << "at " << s.at << " s";
  }
  for (const auto& e : TraceEvents("cannon_fired")) EXPECT_EQ(e.value("bullets", 0), 4) << "one from each muzzle";
}

TEST_F(GunsTest, TurretStopsForGoodOnceTheHeroIsFarAway) {
  LoadLevel(false);
  engine::GameObject* go = Place("TrapGun", X() + 5.0f, Y() + 3.0f);
  ASSERT_NE(go, nullptr);
  StepSeconds(3.5f);
  ASSERT_EQ(Fired("TrapGun"), 1);
  go->transform()->SetPosition({X() + 12.0f, Y() + 3.0f, 0.0f});
  StepSeconds(10.0f);
  EXPECT_TRUE(go->GetComponent<TrapGun>()->stop);
  go->transform()->SetPosition({X() + 2.0f, Y() + 3.0f, 0.0f});
  StepSeconds(10.0f);
  // One more salvo is allowed because a cycle may be under way when the hero gets far. At one
  // salvo every 4 s, a turret that restarted would go past 2 during the last ten seconds.
  EXPECT_LE(Fired("TrapGun"), 2) << "the cycle ends at its next test and never restarts";
}

struct FlightCase {
  const char* what;
  float rotation;  // the bullet's turn: 0 flies up, -90 right
  float lifetime;  // seconds until it goes out
};

class TurretBulletTest : public GunsTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(TurretBulletTest, GoesOutAfterItsFlightAndNoLongerCollides) {
  LoadLevel(false);
  const FlightCase c = GetParam();
  engine::GameObject* go = Instantiate("LevelObject/Objects/TrapBulletNoel");
  ASSERT_NE(go, nullptr);
  // Low in the level so that only the rising case crosses height 0.
  go->transform()->SetPosition({X() + 50.0f, -4.0f, 0.0f});
  go->transform()->SetEulerAngles({0.0f, 0.0f, c.rotation});
  TrapBulletNoel& bullet = *go->GetComponent<TrapBulletNoel>();
  // At speed 1 the rising bullet climbs from -4 to height 0 in 4 s, which is its lifetime here.
  // The sideways one never gets there and goes out after 8 s.
  bullet.speed = 1.0f;
  bullet.attack = true;
  auto* box = go->GetComponent<engine::BoxCollider2D>();
  auto* sprite = go->GetComponent<engine::SpriteRenderer>();
  StepSeconds(0.4f);
  EXPECT_FALSE(box->enabled()) << c.what << ": harmless for its first half second";
  EXPECT_TRUE(sprite->enabled());
  StepSeconds(0.2f);
  EXPECT_TRUE(box->enabled()) << c.what;
  // With the 0.6 s already stepped, this lands 0.1 s before the end and the next step 0.2 s after
  // it: 7.9 s and 8.2 s for the sideways flight.
  StepSeconds(c.lifetime - 0.7f);
  EXPECT_TRUE(bullet.attack) << c.what;
  StepSeconds(0.3f);
  EXPECT_FALSE(bullet.attack) << c.what;
  EXPECT_FALSE(box->enabled()) << c.what;
  EXPECT_FALSE(sprite->enabled()) << c.what;
  EXPECT_TRUE(go->activeSelf()) << c.what << ": it stays, still and hidden";
  const engine::Vector3 rest = go->transform()->position();
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(go->transform()->position().x, rest.x) << c.what;
  EXPECT_FLOAT_EQ(go->transform()->position().y, rest.y) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Flights, TurretBulletTest,
                         ::testing::Values(FlightCase{"sideways", -90.0f, 8.0f}, FlightCase{"rising", 0.0f, 4.0f}));

TEST_F(GunsTest, TurretBulletHiddenBeforeItsBoxWasDueStaysHarmless) {
  LoadLevel(false);
  engine::GameObject* go = Instantiate("LevelObject/Objects/TrapBulletNoel");
  ASSERT_NE(go, nullptr);
  go->transform()->SetPosition({X() + 50.0f, -4.0f, 0.0f});
  TrapBulletNoel& bullet = *go->GetComponent<TrapBulletNoel>();
  bullet.attack = true;
  StepSeconds(0.3f);
  // The attack ends at 0.3 s, before the half second at which the box would be switched on. By the
  // check at 0.8 s that moment has passed, and the box must still be off.
  bullet.attack = false;
  StepSeconds(0.5f);
  EXPECT_FALSE(go->GetComponent<engine::BoxCollider2D>()->enabled());
}

}  // namespace
}  // namespace worldtest
