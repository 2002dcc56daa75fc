// The hero's contacts and pick-ups (flower, star, hazards, boss stones, coins from blocks) and the
// flag-pole finish (pole bonus, slide, castle walk, stored stars), in the hero's test level.
#include <gtest/gtest.h>

#include <string>

#include "bosses/BossBase.h"
#include "enemies/SeaBoom.h"
#include "hero/BrumoAction.h"
#include "hero/PlayerDie.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Text.h"
#include "screens/UIGameController.h"
#include "world/MapLevel.h"
#include "tests/hero/HeroFixture.h"

namespace {

using engine::GameObject;
using support::HeroFixture;


// Plays the hero's contacts by handing colliders and objects straight to the handlers of
// BrumoAction, without walking him into them. Each test first calls Load, which builds the level
// afresh with the chosen powers, then makes the thing he meets, calls the handler, and reads the
// outcome from GameData, the hero's own flags and the physics layer rules. Where an effect needs
// time, such as growing, fading or sliding, the test steps frames before it looks. The finish
// tests build on the same helpers and add a flag pole placed relative to the hero.
class HeroContactsTest : public HeroFixture {
 protected:
  // The size is set before the level is built, because the hero is built with the scene. Shield
  // and score follow after the settling frames, so the score counts only what the test itself
  // causes. The shield is the bare flag here: a test that also needs its image or the rule for
  // layers 8 and 26 must set them itself.
  void Load(bool big = false, bool shield = false) {
    GameData::playerHasMush = big;
    GameData::playerCanShoot = false;
    LoadLevel();
    GameData::playerHasSheild = shield;
    GameData::scores = 0.0f;
  }
  BrumoAction& Action() const { return *hero()->GetComponent<BrumoAction>(); }
  // A trigger the hero touches: an object with a box collider, by name and tag.
  engine::Collider2D* Thing(const std::string& name, const std::string& tag = "Untagged") {
    GameObject* go = MakeObject(name);
    go->tag = tag;
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    return box;
  }
  // Takes the collider from the named child, or from the template's root when no child is given. A
  // missing template throws, which ends the test as failed instead of letting it run on a null
  // object.
  engine::Collider2D* FromTemplate(const std::string& path, const std::string& child = {}) {
    GameObject* go = Instantiate(path);
    if (!go) throw std::runtime_error("no template " + path);
    go->transform()->SetPosition({40.0f, 30.0f, 0.0f});
    if (!child.empty()) go = go->transform()->Find(child)->gameObject();
    return go->GetComponent<engine::Collider2D>();
  }
  bool HeroDied() const { return On(hero()->playerDie).die; }
};

// ----------------------------------------------------------------------------- pick-ups

TEST_F(HeroContactsTest, FlowerMakesASmallHeroBigAndFirePoweredAtOnce) {
  Load();
  engine::Collider2D* flower = FromTemplate("Prefabs/Items/Flower", "BombAnimation");
  // The collider sits on a child, but the pick-up has to switch off the whole plant, so the parent
  // is kept for the check.
  GameObject* plant = flower->gameObject()->transform()->parent()->gameObject();
  Action().OnTriggerEnter2D(flower);
  Action().OnTriggerEnter2D(flower);  // another of his colliders in the same step
  EXPECT_TRUE(GameData::playerHasMush);
  EXPECT_TRUE(GameData::playerCanShoot);
  EXPECT_FALSE(plant->activeSelf());
  EXPECT_FLOAT_EQ(GameData::scores, 1000.0f) << "paid once";
  // The power flags change within the call, while the body's scale needs frames to grow.
  StepSeconds(1.5f);
  EXPECT_GT(On(hero()->bodrik).transform()->localScale.x, 2.0f) << "he grew";
}

TEST_F(HeroContactsTest, FlowerGivesABigHeroFirePower) {
  Load(true);
  Action().OnTriggerEnter2D(FromTemplate("Prefabs/Items/Flower", "BombAnimation"));
  EXPECT_TRUE(GameData::playerHasMush);
  EXPECT_TRUE(GameData::playerCanShoot);
}

// The shield is three things together: the flag, the visible image, and layers 8 and 26 ignoring
// each other. The second touch must not pay again, so the score stays at 250 and does not reach
// 500.
TEST_F(HeroContactsTest, StarGivesTheShieldOnce) {
  Load();
  engine::Collider2D* star = FromTemplate("Prefabs/Items/Star");
  Action().OnTriggerEnter2D(star);
  Action().OnTriggerEnter2D(star);
  EXPECT_TRUE(GameData::playerHasSheild);
  EXPECT_TRUE(On(hero()->ShieldImage).activeSelf());
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(8, 26));
  EXPECT_FALSE(star->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(GameData::scores, 250.0f);
}

// The hero has every protection at once: size, shield and invulnerability. The level is loaded
// again for each hazard, since the first one leaves him dead.
TEST_F(HeroContactsTest, WebsAndTrapsKillWhateverHisPowers) {
  for (const char* what : {"web", "trap"}) {
    Load(true, true);
    hero()->immotal = true;
    const bool web = std::string(what) == "web";
    // The web is known by its object name and has no tag of its own, while the trap is known by
    // its tag whatever it is called.
    Action().OnTriggerEnter2D(web ? Thing("SpriderWeb") : Thing("Spikes", "Trap"));
    EXPECT_TRUE(HeroDied()) << what;
  }
}

// One row of the hazard table: the hero's state before the touch, then what must come of it. With
// both dies and shrinks false he must come away unharmed. The name becomes the test's suffix, so
// it has to be unique and made of letters and digits.
struct HazardCase {
  const char* name;
  bool big;
  bool shield;
  bool invulnerable;
  bool dies;
  bool shrinks;
};
class SeaMineTest : public HeroContactsTest, public testing::WithParamInterface<HazardCase> {};

TEST_P(SeaMineTest, HurtsByTheRule) {
  const HazardCase& c = GetParam();
  Load(c.big, c.shield);
  hero()->immotal = c.invulnerable;
  engine::Collider2D* mine = Thing("Mine", "sea_bomb");
  mine->gameObject()->AddComponent<SeaBoom>();
  Action().OnTriggerEnter2D(mine);
  EXPECT_EQ(HeroDied(), c.dies);
  // Shrinking shows as invulnerability newly gained together with the size lost. The first term is
  // needed for the InvulnerableUnharmed row: that hero is small and invulnerable from the start,
  // so the other two terms alone would count him as shrunk.
  EXPECT_EQ(!c.invulnerable && hero()->immotal && !GameData::playerHasMush, c.shrinks);
  if (c.shrinks) {
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(8, 20));
  }
}
INSTANTIATE_TEST_SUITE_P(Table, SeaMineTest,
                         testing::Values(HazardCase{"SmallDies", false, false, false, true, false},
                                         HazardCase{"BigShrinks", true, false, false, false, true},
                                         HazardCase{"ShieldedUnharmed", false, true, false, false, false},
                                         HazardCase{"InvulnerableUnharmed", false, false, true, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The hero is small and has no shield, so nothing of his own protects him. Only the boss above the
// stone in the hierarchy, marked as not hurtable, makes the touch harmless.
TEST_F(HeroContactsTest, StoneOfABossThatCannotBeHurtIsHarmless) {
  Load();
  GameObject* boss = MakeObject("Boss");
  boss->AddComponent<BossBase>()->hurtable = false;
  engine::Collider2D* stone = Thing("Stone", "elementBossStone");
  stone->transform()->SetParent(boss->transform());
  Action().OnTriggerEnter2D(stone);
  EXPECT_FALSE(HeroDied());
}

TEST_F(HeroContactsTest, BossStoneTakesTheWholeShieldOfASmallHero) {
  Load(false, true);
  // Load set only the flag, so the image and the layer rule are brought by hand to the state the
  // star leaves. Otherwise the checks that they are gone would pass without anything being undone.
  On(hero()->ShieldImage).SetActive(true);
  engine::Physics2D::IgnoreLayerCollision(8, 26, true);
  GameObject* stone = MakeObject("Stone");
  stone->tag = "elementBossStone";
  auto* circle = stone->AddComponent<engine::CircleCollider2D>();
  Action().CollisionEntered(stone);
  EXPECT_FALSE(GameData::playerHasSheild);
  EXPECT_FALSE(On(hero()->ShieldImage).activeSelf()) << "no shield image left without a shield";
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(8, 26));
  EXPECT_TRUE(hero()->immotal);
  // The stone's collider becomes a trigger, so it no longer blocks or pushes him after the hit.
  EXPECT_TRUE(circle->isTrigger);
  EXPECT_FALSE(HeroDied());
}

// A big hero pays with his size and not with his shield, the reverse of the small one. The stone
// is given no collider here, so the handler has to cope without one.
TEST_F(HeroContactsTest, BossStoneShrinksAShieldedBigHeroWhoKeepsTheShield) {
  Load(true, true);
  GameObject* stone = MakeObject("Stone");
  stone->tag = "elementBossStone";
  Action().CollisionEntered(stone);
  EXPECT_TRUE(GameData::playerHasSheild);
  EXPECT_FALSE(GameData::playerHasMush);
  EXPECT_TRUE(hero()->immotal);
}

TEST_F(HeroContactsTest, CoinFromABlockPaysAndRefreshesTheLabel) {
  Load();
  // The stored coins need not start at zero, so the checks compare with this count. The label
  // shows the stored total, not the coins of this level.
  const int coins = GameData::GetCoin();
  Action().InitCoinFromBlock({1.0f, 0.0f, 0.0f});
  EXPECT_EQ(GameData::GetCoin(), coins + 1);
  EXPECT_EQ(GameData::totalCoinsCollect, 1);
  EXPECT_FLOAT_EQ(GameData::scores, 100.0f) << "the first item's score";
  EXPECT_EQ(On(On(UIGameController::instance).txtCoin).text, std::to_string(coins + 1));
  GameObject* coin = GameObject::Find("Coin");
  ASSERT_NE(coin, nullptr);
  // The coin appears 0.3 above the position passed in, here at height 0.
  EXPECT_NEAR(coin->transform()->position().y, 0.3f, 1e-4f);
  StepSeconds(1.2f);
  EXPECT_FALSE(coin->activeSelf()) << "faded out";

  On(hero()->playerDie).Die();
  StepSeconds(0.1f);
  Action().InitCoinFromBlock({1.0f, 0.0f, 0.0f});
  EXPECT_EQ(GameData::GetCoin(), coins + 1) << "a dead hero earns nothing";
}

// ----------------------------------------------------------------------------- the finish

class FinishTest : public HeroContactsTest {
 protected:
  // A pole from the template right in front of the hero, its base `below` under his position.
  GameObject* Pole(float below) {
    // The hero must be loaded first, since the pole is placed from his position. A larger `below`
    // means he grabs the pole higher up: 3.0 puts its base three units under him.
    GameObject* pole = Instantiate("Prefabs/Items/FlagPole");
    if (!pole) throw std::runtime_error("no flag pole");
    const engine::Vector3 p = hero()->playerPosition();
    // Out of his body's reach, inside the short reach of his pole check.
    pole->transform()->SetPosition({p.x + 0.45f, p.y - below, 0.0f});
    Action().y = p.y - below;
    Step();
    return pole;
  }
  GameObject* Segment(GameObject* pole, const char* name) { return pole->transform()->Find(name)->gameObject(); }
  // Gives the hero a label to write the bonus to. Load builds a new hero, so this has to be called
  // after it and before the grab.
  engine::Text& Label() {
    GameObject* go = MakeObject("Bonus label");
    auto* text = go->AddComponent<engine::Text>();
    hero()->txtScoreBonus = text;
    return *text;
  }
  void Grab(GameObject* pole, const char* segment) { Action().CollisionEntered(Segment(pole, segment)); }
};

// The touched segment is the lowest in every case, yet the pay follows his height above the base:
// 0.4 gives 100, 3.0 gives 2000 and 5.0 gives 5000.
TEST_F(FinishTest, TheSegmentAtHisHeightPaysItsScoreOnce) {
  struct Case {
    float below;
    int bonus;
  };
  for (const Case& c : {Case{0.4f, 100}, Case{3.0f, 2000}, Case{5.0f, 5000}}) {
    Load();
    engine::Text& label = Label();
    GameObject* pole = Pole(c.below);
    Grab(pole, "100");  // whichever segment he touched, the one at his height counts
    EXPECT_FLOAT_EQ(GameData::scores, static_cast<float>(c.bonus)) << c.below;
    EXPECT_EQ(label.text, "+ " + std::to_string(c.bonus));
    EXPECT_TRUE(hero()->isMoveToCastle);
    EXPECT_EQ(level().gameState, GameController::GAME_STATE::WIN);
    Grab(pole, "100");
    EXPECT_FLOAT_EQ(GameData::scores, static_cast<float>(c.bonus)) << "a second touch adds nothing";
  }
}

TEST_F(FinishTest, SegmentNotNamedByANumberScoresNothingButStillFinishes) {
  Load();
  GameObject* pole = Pole(0.4f);
  GameObject* bottom = Segment(pole, "100");
  // The score is read from the segment's name. At 0.4 above the base this segment would pay 100,
  // but its new name is no number, so an error is logged and nothing is paid.
  bottom->name = "bottom";
  ASSERT_EQ(bottom->name, "bottom");
  Grab(pole, "bottom");
  EXPECT_FLOAT_EQ(GameData::scores, 0.0f);
  EXPECT_TRUE(hero()->isCanEarnBonus);
  EXPECT_FALSE(Logged(engine::LogLevel::Error).empty());
}

TEST_F(FinishTest, BonusLabelRisesEveryFrameWithoutContacts) {
  Load();
  engine::Text& label = Label();
  Grab(Pole(2.0f), "100");
  // Read after the grab, so that only the rise counts and not any placing of the label by the grab
  // itself.
  const float start = label.transform()->position().y;
  StepSeconds(1.0f);
  EXPECT_NEAR(label.transform()->position().y - start, 3.5f, 0.2f);
}

TEST_F(FinishTest, SlideEndsAboveTheGroundBySizeThenHeWalksIntoTheCastle) {
  for (bool big : {false, true}) {
    Load(big);
    // The height of the pole's base, which the slide end is measured from: 0.45 above it for a
    // small hero and 0.7 for a big one.
    const float ground = Y() - 3.0f;
    Grab(Pole(3.0f), "100");
    ASSERT_TRUE(Action().sliding());
    float lowest = Y();
    // The frame limit keeps a slide that never ends from hanging the test; the check after the
    // loop then fails. The lowest point is recorded on the way.
    for (int i = 0; i < 300 && !Action().moveFinish; ++i) {
      Step();
      lowest = std::min(lowest, Y());
    }
    ASSERT_TRUE(Action().moveFinish);
    EXPECT_NEAR(lowest - ground, big ? 0.7f : 0.45f, 0.05f) << "big " << big;
    const float x = X();
    StepSeconds(0.5f);
    EXPECT_GT(X(), x + 1.0f) << "he walks right by himself";
    On(hero()->playerDie).Die();
    EXPECT_FALSE(HeroDied()) << "no death on the castle walk";

    EXPECT_FALSE(level().isShowGameComplete);
    Action().OnTriggerEnter2D(Thing("castle_finish"));
    EXPECT_TRUE(level().isShowGameComplete) << "the level-complete step opens";
  }
}

// With the base 0.1 under him, a small hero's slide would end at 0.45 above the base, which is
// 0.35 higher than he is. The slide is skipped and the walk starts at once.
TEST_F(FinishTest, GrabbedBelowTheSlideEndHeWalksOnWithoutASlide) {
  Load();
  const float y = Y();
  Pole(0.1f);  // ground just under him: the slide would end above him
  Grab(GameObject::Find("FlagPole"), "100");
  EXPECT_FALSE(Action().sliding());
  EXPECT_TRUE(Action().moveFinish);
  EXPECT_NEAR(Y(), y, 0.05f) << "not pulled up";
}

// The same marker that completes the level after a grabbed pole must do nothing while the level is
// not won.
TEST_F(FinishTest, CastleMarkerBeforeAnyWinIsNoFinish) {
  Load();
  Action().OnTriggerEnter2D(Thing("castle_finish"));
  EXPECT_FALSE(level().isShowGameComplete);
  EXPECT_FALSE(Action().moveCastle);
}

struct StarCase {
  const char* name;
  int stored;  // -1: none yet
  float score;
  bool noel;
  int after;
};
class StoredStarsTest : public FinishTest, public testing::WithParamInterface<StarCase> {};

// The rating follows the share of the attainable 10000: 600 is 6 percent and gives one star, 5000
// gives two, 8000 gives three. A result is stored only if it beats the stored one, and an event
// level leaves the store untouched, so its row still reads -1.
TEST_P(StoredStarsTest, KeepsTheBetterRating) {
  const StarCase& c = GetParam();
  Load();
  // Must be the level whose stars are seeded and read back below.
  level().curLevel = 3;
  if (c.stored >= 0) GameData::SetLevelStars(3, c.stored);
  // The level template's rating: 10000 attainable.
  MakeObject("MapLevel")->AddComponent<MapLevel>()->totalScore = 10000;
  GameData::isNoel = c.noel;
  GameData::scores = c.score;
  hero()->isAutoMove = true;
  Action().SetStarFinish();
  EXPECT_EQ(GameData::LevelStars(3), c.after);
  // The flag is static and would carry over into later tests. The check above does not stop the
  // test on a mismatch, so the reset is still reached.
  GameData::isNoel = false;
}
INSTANTIATE_TEST_SUITE_P(Table, StoredStarsTest,
                         testing::Values(StarCase{"FirstRatingStored", -1, 5000.0f, false, 2},
                                         StarCase{"BetterReplaces", 1, 8000.0f, false, 3},
                                         StarCase{"WorseLeavesIt", 3, 4500.0f, false, 3},
                                         StarCase{"JustAboveFivePercentIsOne", -1, 600.0f, false, 1},
                                         StarCase{"EventLevelStoresNothing", -1, 9000.0f, true, -1}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
