// Blocks hit from below and what they release: the brick's answer by kind and hero size, the coin
// brick running dry, the bonus block's single release, the hidden block's hint and reveal, the
// culling behind the hero, the spawner's placing and the balloon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GameDataController.h"
#include "hero/PlayerDie.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/hero/HeroFixture.h"
#include "world/Balloon.h"
#include "world/BlockArea.h"
#include "world/BonusBlock.h"
#include "world/BrokenBlock.h"
#include "world/DestroyableBlock.h"
#include "world/DestroyableBlockParent.h"
#include "world/Diamond.h"
#include "world/HiddenBlock.h"
#include "world/InitObject.h"
#include "world/Mush.h"

namespace {

using engine::GameObject;
using support::HeroFixture;
using Kind = DestroyableBlock::BonusType;

// Scenarios load a level, put a block piece well away from the hero or just above him, hit it and
// compare what came out. Load fixes the hero's size in GameData and wires an InitObject to him;
// Brick and Bonus instantiate a piece and step once, so its first frame has run before the hit.
// Results are read from trace events, the score, the sprite name and the block's own flags.
// GameData outlives a single test, so the tests that change the level, the hint flag or the
// secret-map flag set them back by hand.
class BlocksTest : public HeroFixture {
 protected:
  // The hero's size has to be in GameData before LoadLevel runs, while the score is zeroed after
  // it, so nothing added during loading reaches the expectations. Loops call this once per case,
  // and spawner then points at the new InitObject.
  void Load(bool big = false) {
    GameData::playerHasMush = big;
    GameData::playerCanShoot = false;
    LoadLevel(false);
    GameData::scores = 0.0f;
    GameObject* holder = MakeObject("InitObject");
    spawner = holder->AddComponent<InitObject>();
    spawner->brumoController = hero();
  }
  // A brick of the given kind from the level piece, far from the hero, after its first frame.
  DestroyableBlock* Brick(Kind kind, int totalHit, float x = 40.0f, int variant = 0) {
    GameObject* block = Instantiate("LevelObject/Objects/PlainBrick");
    block->transform()->SetPosition({x, 30.0f, 0.0f});
    // The variant index sits on the outer piece and the brick logic on its first child. Index,
    // kind and count are all set before Step, so the brick's first frame already works with them.
    block->GetComponent<DestroyableBlockParent>()->index = variant;
    auto* brick = block->transform()->GetChild(0)->gameObject()->GetComponent<DestroyableBlock>();
    brick->_bonusType = kind;
    brick->totalHit = totalHit;
    Step();
    return brick;
  }
  // The piece name completes the prefab path. The returned BonusBlock belongs to the first child,
  // so tests go through BlockOf to reach the outer object, which carries the position and the
  // sprite.
  BonusBlock* Bonus(const std::string& piece, float x = 40.0f) {
    GameObject* block = Instantiate("LevelObject/Objects/" + piece);
    block->transform()->SetPosition({x, 30.0f, 0.0f});
    Step();
    return block->transform()->GetChild(0)->gameObject()->GetComponent<BonusBlock>();
  }
  static GameObject* BlockOf(engine::Component* c) { return c->transform()->parent()->gameObject(); }
  static std::string Look(engine::Component* c) { return BlockOf(c)->GetComponent<engine::SpriteRenderer>()->sprite; }
  // Gives the kinds in trace order, with an empty string for an event that has no kind. Tests
  // compare the whole list, so a doubled or unexpected release fails too.
  std::vector<std::string> Released() const {
    std::vector<std::string> kinds;
    for (const auto& e : TraceEvents("item_released")) kinds.push_back(e.value("kind", ""));
    return kinds;
  }
  // A running total over the captured events; a test that wants the pay of one hit takes the
  // difference before and after it.
  int Coins() const { return static_cast<int>(TraceEvents("coin_from_block").size()); }

  InitObject* spawner = nullptr;
};

// ----------------------------------------------------------------------------- bricks

struct BrickCase {
  Kind kind;
  bool big;
  int totalHit;
  // This flag and the next two describe the moment right after Hit: bumps mirrors isMoveBlock,
  // spent is the opposite of isCollishAgain, and blockStays tells whether the outer piece is still
  // active.
  bool bumps;
  bool spent;
  bool blockStays;
  std::vector<std::string> released;
  float score;  // debris pays 10
  bool usedLook;
};

// Kind and hero size are crossed because both decide the answer. A plain brick bumps for the small
// hero and breaks for the big one, and a mush brick releases mush or bomb. The bump depends on
// size in opposite ways: the star brick bumps only for the big hero, the diamond brick only for
// the small one.
TEST_F(BlocksTest, BrickAnswersByKindAndHeroSize) {
  const std::vector<BrickCase> cases{
      {Kind::none, false, 0, true, false, true, {}, 0, false},
      {Kind::none, true, 0, false, false, false, {}, 10, false},
      {Kind::mush, false, 4, false, true, true, {"mush"}, 10, true},
      {Kind::mush, true, 4, false, true, true, {"bomb"}, 10, true},
      {Kind::star, false, 4, false, true, true, {"star"}, 0, true},
      {Kind::star, true, 4, true, true, true, {"star"}, 0, true},
      {Kind::diamond, false, 4, true, true, true, {"diamond"}, 10, true},
      {Kind::diamond, true, 4, false, true, true, {"diamond"}, 10, true},
  };
  for (const BrickCase& c : cases) {
    SCOPED_TRACE(std::string(c.big ? "big " : "small ") + std::to_string(static_cast<int>(c.kind)));
    Load(c.big);
    // Drops what loading and the previous case traced, so Released() holds this case's items
    // alone.
    ClearCaptured();
    DestroyableBlock* brick = Brick(c.kind, c.totalHit);
    GameObject* block = BlockOf(brick);
    // No frame is stepped between the hit and the checks, so the release, the score and the flags
    // must all be settled inside the call itself.
    brick->Hit();
    EXPECT_EQ(brick->isMoveBlock, c.bumps);
    EXPECT_EQ(!brick->isCollishAgain, c.spent);
    EXPECT_EQ(block->activeSelf(), c.blockStays);
    EXPECT_EQ(Released(), c.released);
    EXPECT_FLOAT_EQ(GameData::scores, c.score);
    // The plain brick hit by the big hero is switched off, so its sprite says nothing; the look is
    // compared only for blocks that remain.
    if (c.blockStays) {
      EXPECT_EQ(Look(brick) == "level_brick_used", c.usedLook) << Look(brick);
    }
  }
}

TEST_F(BlocksTest, SpentBrickOnlyPlaysTheHitSound) {
  Load();
  DestroyableBlock* brick = Brick(Kind::star, 4);
  // One hit spends a star brick even though its totalHit is 4. The pause lets that first answer
  // finish, and clearing the capture removes its star, so the second hit is judged alone.
  brick->Hit();
  StepSeconds(0.5f);
  ClearCaptured();
  brick->Hit();
  EXPECT_TRUE(Released().empty());
  EXPECT_FALSE(brick->isMoveBlock);
}

TEST_F(BlocksTest, CoinBrickPaysItsCoinsThenGoesQuiet) {
  Load();
  DestroyableBlock* brick = Brick(Kind::coin, 3);
  std::vector<int> paid;
  std::vector<bool> bumped;
  std::vector<std::string> looks;
  for (int hit = 0; hit < 4; ++hit) {
    // Coins() keeps growing over the loop, so the pay of a single hit is the difference around it:
    // 1, 1, 1 and then 0 for a count of 3.
    const int before = Coins();
    brick->Hit();
    paid.push_back(Coins() - before);
    bumped.push_back(brick->isMoveBlock);
    looks.push_back(Look(brick));
    StepSeconds(0.5f);  // the bump is over
  }
  EXPECT_EQ(paid, (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(bumped, (std::vector<bool>{true, true, true, false}));
  // The used look arrives with the third hit, the last one that pays, and not with the first hit
  // that finds the brick empty.
  EXPECT_EQ(looks, (std::vector<std::string>{"level_brick", "level_brick", "level_brick_used", "level_brick_used"}));
  // Four hits on a count of 3 end at -1, the same value that a coin brick with nothing to give
  // reaches after its first hit.
  EXPECT_EQ(brick->totalHit, -1);
}

// A count of 0 means the brick is empty from the start: the first hit pays nothing and does not
// bump. Both sizes are run because size changes the answer of other kinds, and here it must not.
TEST_F(BlocksTest, CoinBrickWithoutReleaseDataGivesNothing) {
  for (bool big : {false, true}) {
    Load(big);
    DestroyableBlock* brick = Brick(Kind::coin, 0);
    brick->Hit();
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(brick->isMoveBlock);
    EXPECT_EQ(brick->totalHit, -1);
  }
}

TEST_F(BlocksTest, BumpLiftsTheBrickAndBringsItBack) {
  Load();
  DestroyableBlock* brick = Brick(Kind::none, 0);
  GameObject* block = BlockOf(brick);
  brick->Hit();
  // Starting from the resting height, top keeps the peak over the 40 frames. The brick has to rise
  // 0.3, to 30.3, and come back to 30 itself, since any remainder would leave the block displaced
  // after a bump.
  float top = 30.0f;
  for (int i = 0; i < 40; ++i) {
    Step();
    top = std::max(top, block->transform()->position().y);
  }
  EXPECT_NEAR(top, 30.3f, 1e-4f);
  EXPECT_FLOAT_EQ(block->transform()->position().y, 30.0f);
  EXPECT_FALSE(brick->isMoveBlock);
  brick->Hit();
  EXPECT_TRUE(brick->isMoveBlock) << "the next hit after a bump bumps again";
}

TEST_F(BlocksTest, DebrisWearsTheBricksVariantAndTheTemplateStaysClean) {
  Load(true);
  DestroyableBlock* dark = Brick(Kind::none, 0, 40.0f, 1);
  dark->Hit();
  Step();
  std::vector<BrokenBlock*> pieces = engine::FindObjectsOfType<BrokenBlock>();
  ASSERT_FALSE(pieces.empty());
  for (BrokenBlock* piece : pieces) EXPECT_EQ(piece->GetComponent<engine::SpriteRenderer>()->sprite, "level_debris_dark");
  // The wait also serves the second half: the later search finds all BrokenBlock objects in the
  // scene, so dark pieces still alive would be mistaken for the light brick's.
  StepSeconds(1.6f);
  EXPECT_TRUE(engine::FindObjectsOfType<BrokenBlock>().empty()) << "debris is gone within 1.5 s";
  // Index 0 follows index 1 on purpose. Had the dark sprite been written into the shared debris
  // template, these pieces would come out dark as well.
  DestroyableBlock* light = Brick(Kind::none, 0, 44.0f, 0);
  light->Hit();
  Step();
  for (BrokenBlock* piece : engine::FindObjectsOfType<BrokenBlock>()) {
    EXPECT_EQ(piece->GetComponent<engine::SpriteRenderer>()->sprite, "level_debris");
  }
}

TEST_F(BlocksTest, OneJumpIntoACoinBrickPaysOneCoin) {
  Load();
  const engine::Vector3 at = hero()->playerPosition();
  // Low enough that a held jump drives his head into the sensor.
  DestroyableBlock* brick = Brick(Kind::coin, 3, at.x, 0);
  // Brick() puts the piece at height 30, so it is brought down to 1.8 above the hero, and one more
  // step runs with it there before the jump starts.
  BlockOf(brick)->transform()->SetPosition({at.x, at.y + 1.8f, 0.0f});
  Step();
  Press("jump");
  StepSeconds(0.4f);
  Release("jump");
  StepUntilGrounded();
  // This goes through input and physics instead of calling Hit. The head can touch the sensor for
  // more than one frame while jump is held, so the coin total and the count going from 3 to 2
  // together show that one jump is one hit.
  EXPECT_EQ(Coins(), 1);
  EXPECT_EQ(brick->totalHit, 2);
}

// ----------------------------------------------------------------------------- spawner

TEST_F(BlocksTest, SpawnerPlacesEachItemAboveTheBlock) {
  Load();
  const engine::Vector3 at{40.0f, 30.0f, 0.0f};
  struct Case {
    const char* name;
    float lift;
  };
  // lift is the height added to the point passed in: from y 30 the star ends at 30.3 and the
  // mushroom at 30.4, while flower and diamond stay at 30. The rows follow the order of the calls
  // below, and each name is that of the spawned copy.
  const std::vector<Case> cases{{"StarPower", 0.3f}, {"Mushroom", 0.4f}, {"Flower", 0.0f}, {"Diamond", 0.0f}};
  spawner->InitShield(at);
  spawner->InitMush(at);
  spawner->InitBomb(at);
  spawner->InitDiamond(at);
  for (const Case& c : cases) {
    GameObject* copy = GameObject::Find(c.name);
    ASSERT_NE(copy, nullptr) << c.name;
    EXPECT_NEAR(copy->transform()->position().y, at.y + c.lift, 1e-4f) << c.name;
    EXPECT_TRUE(copy->activeSelf()) << c.name;
  }
  EXPECT_NE(GameObject::Find("Diamond")->GetComponent<Diamond>(), nullptr) << "the diamond waits before it can be taken";
}

TEST_F(BlocksTest, DeadHeroGetsNothingFromTheSpawner) {
  Load();
  // The state is set directly, so the spawner's own check is tested without playing a death. For a
  // living hero the debris would pay 10 and the mushroom would trace a release.
  hero()->playerState = BrumoPlayerController::PlayerState::DIE;
  spawner->InitBrokenBlock({40.0f, 30.0f, 0.0f});
  spawner->InitMush({40.0f, 30.0f, 0.0f});
  EXPECT_FLOAT_EQ(GameData::scores, 0.0f);
  EXPECT_TRUE(Released().empty());
}

TEST_F(BlocksTest, FreshDiamondCannotBeTakenForHalfASecond) {
  Load();
  spawner->InitDiamond({40.0f, 30.0f, 0.0f});
  // The collider that makes the diamond takeable is on its first child, not on the named object.
  // The samples at 0.4 s and 0.6 s lie on either side of the half second, so the result does not
  // hang on one exact frame.
  auto* box = GameObject::Find("Diamond")->transform()->GetChild(0)->gameObject()->GetComponent<engine::BoxCollider2D>();
  StepSeconds(0.4f);
  EXPECT_FALSE(box->enabled());
  StepSeconds(0.2f);
  EXPECT_TRUE(box->enabled());
}

// ----------------------------------------------------------------------------- bonus blocks

TEST_F(BlocksTest, BonusBlockReleasesOnceAndBumpsOnlyTheFirstTime) {
  Load();
  BonusBlock* block = Bonus("CoinBlock");
  block->Bump();
  StepSeconds(0.5f);
  EXPECT_EQ(Coins(), 1);
  // After its release the block reads as type none and wears the used sprite; the second Bump
  // below starts from this state.
  EXPECT_EQ(block->type, BonusBlock::bonusType::none);
  EXPECT_EQ(Look(block), "level_bonus_block_used");
  block->Bump();
  // Zero is a fine start because the block rests at 30: the maximum is exactly 30 if it never
  // moves, and a single raised frame would push it higher.
  float top = 0.0f;
  for (int i = 0; i < 30; ++i) {
    Step();
    top = std::max(top, BlockOf(block)->transform()->position().y);
  }
  EXPECT_EQ(Coins(), 1);
  EXPECT_FLOAT_EQ(top, 30.0f) << "a later hit leaves the block where it is";
}

TEST_F(BlocksTest, MushroomBlockGivesTheFlowerToABigHero) {
  for (bool big : {false, true}) {
    Load(big);
    // Without this the small hero's mush would still be in the list when the big hero's bomb is
    // compared.
    ClearCaptured();
    Bonus("MushroomBlock")->Bump();
    Step();
    EXPECT_EQ(Released(), (std::vector<std::string>{big ? "bomb" : "mush"}));
  }
}

// ----------------------------------------------------------------------------- culling

TEST(BlockCullingTest, GoesOnlyWhenFarBehindInTheHerosArea) {
  struct Case {
    // Units to the left of the hero, who stands at x 100: 14.5 puts the block at 85.5, and -20
    // puts it ahead of him at 120.
    float behind;
    float distance;
    bool beyondFinish;
    bool heroInSecret;
    bool culled;
  };
  // Distance alone is not enough: the block must be in the same area as the hero. At 14.5 behind
  // with a limit of 14, it goes when both beyondFinish and heroInSecret are true or both are
  // false, and stays when only one is.
  const std::vector<Case> cases{
      {14.5f, 14.0f, false, false, true},  {13.9f, 14.0f, false, false, false},
      {14.5f, 14.0f, false, true, false},  {14.5f, 14.0f, true, true, true},
      {14.5f, 14.0f, true, false, false},  {9.5f, 9.0f, false, false, true},
      {-20.0f, 9.0f, false, false, false},
  };
  for (const Case& c : cases) {
    // Culled takes the block's side as an argument but reads the hero's from GameData, so the flag
    // is set anew for each case.
    GameData::inSecretMap = c.heroInSecret;
    EXPECT_EQ(BlockArea::Culled(100.0f, 100.0f - c.behind, c.beyondFinish, c.distance), c.culled)
        << c.behind << " " << c.beyondFinish << " " << c.heroInSecret;
  }
  GameData::inSecretMap = false;
}

TEST_F(BlocksTest, BrickBehindWaitsForTheHeroToLeaveTheSecretArea) {
  Load();
  const float heroX = hero()->playerPosition().x;
  GameData::inSecretMap = true;
  // At 14.5 behind, the brick is already past its limit, so only the secret-map flag keeps it
  // active. Once the flag is cleared, a single step is enough to switch it off.
  DestroyableBlock* brick = Brick(Kind::none, 0, heroX - 14.5f);
  Step();
  EXPECT_TRUE(BlockOf(brick)->activeSelf());
  GameData::inSecretMap = false;
  Step();
  EXPECT_FALSE(BlockOf(brick)->activeSelf());
}

TEST_F(BlocksTest, BonusBlockGoesNineUnitsBehind) {
  Load();
  const float heroX = hero()->playerPosition().x;
  // The two blocks stand half a unit on either side of the 9 unit limit, shorter than the 14 of a
  // brick, and are judged in the same frame.
  BonusBlock* near = Bonus("CoinBlock", heroX - 8.5f);
  BonusBlock* far = Bonus("CoinBlock", heroX - 9.5f);
  Step();
  EXPECT_TRUE(BlockOf(near)->activeSelf());
  EXPECT_FALSE(BlockOf(far)->activeSelf());
}

// ----------------------------------------------------------------------------- hidden blocks

TEST(HiddenBlockHintTest, OnlyInTheFirstFiveLevelsAfterFiveDeaths) {
  struct Case {
    int level;
    bool canShow;
    int deaths;
    bool hint;
  };
  // Each refused row breaks one condition only: 4 deaths are one too few, level 6 is one too far,
  // and canShow false refuses even 9 deaths. Level 5 with 5 deaths is the corner that still
  // passes.
  for (const Case& c : std::vector<Case>{{5, true, 5, true},
                                         {1, true, 9, true},
                                         {5, true, 4, false},
                                         {6, true, 9, false},
                                         {3, false, 9, false}}) {
    EXPECT_EQ(HiddenBlock::GivesHint(c.level, c.canShow, c.deaths), c.hint) << c.level << " " << c.deaths;
  }
}

TEST_F(BlocksTest, HintShowsTheBlockAndSwapsItsItem) {
  GameData::level = 5;
  Load();
  // Five deaths in level 5 just meet the condition. They are booked before the block is
  // instantiated, so its first frames already see them.
  On(GameDataController::Instance).AddCountDieShowHidden(5, 5);
  GameObject* block = Instantiate("LevelObject/Objects/HiddenHint");
  block->transform()->SetPosition({40.0f, 30.0f, 0.0f});
  Step();
  Step();
  auto* hidden = block->GetComponent<HiddenBlock>();
  EXPECT_TRUE(GameData::buyShowHidden);
  // Being shown has two parts: full alpha, and a box that is no longer a trigger and so acts as a
  // solid block.
  EXPECT_FLOAT_EQ(block->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
  EXPECT_FALSE(block->GetComponent<engine::BoxCollider2D>()->isTrigger);
  EXPECT_EQ(On(hidden->bonusBlock).type, BonusBlock::bonusType::mush);
  // Both values are global and would otherwise carry the hint into later tests.
  GameData::buyShowHidden = false;
  GameData::level = 1;
}

TEST_F(BlocksTest, HiddenBlockStaysUnseenWithoutTheHint) {
  GameData::level = 6;
  Load();
  // Nine deaths are more than enough, so level 6 is the only thing that withholds the hint. The
  // block then keeps alpha 0 and a trigger box.
  On(GameDataController::Instance).AddCountDieShowHidden(6, 9);
  GameObject* block = Instantiate("LevelObject/Objects/HiddenHint");
  block->transform()->SetPosition({40.0f, 30.0f, 0.0f});
  Step();
  Step();
  EXPECT_FALSE(GameData::buyShowHidden);
  EXPECT_FLOAT_EQ(block->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
  EXPECT_TRUE(block->GetComponent<engine::BoxCollider2D>()->isTrigger);
  GameData::level = 1;
}

TEST_F(BlocksTest, JumpIntoAHiddenBlockRevealsItOnlyFromBelow) {
  Load();
  const engine::Vector3 at = hero()->playerPosition();
  GameObject* block = Instantiate("LevelObject/Objects/HiddenCoin");
  // Low enough for the jump to reach. No hint is involved here: the one jump must both reveal the
  // block and hit it, giving a single reveal event and a single coin.
  block->transform()->SetPosition({at.x, at.y + 1.6f, 0.0f});
  Step();
  Press("jump");
  StepSeconds(0.4f);
  Release("jump");
  StepUntilGrounded();
  EXPECT_EQ(TraceEvents("hidden_block_revealed").size(), 1u);
  EXPECT_FLOAT_EQ(block->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
  EXPECT_EQ(Coins(), 1);
}

// ----------------------------------------------------------------------------- mushroom

TEST_F(BlocksTest, MushroomOutOfItsBlockWalksRightAndGrowsTheHero) {
  Load();
  const engine::Vector3 at = hero()->playerPosition();
  GameObject* go = Instantiate("Prefabs/Items/Mushroom");
  go->transform()->SetPosition({at.x + 3.0f, at.y, 0.0f});
  Step();
  auto* mush = go->GetComponent<Mush>();
  GameObject* block = MakeObject("block");
  block->tag = "Block";
  // Leaving the block is played by calling the handler with a collider tagged Block. That starts
  // the walk and turns the mushroom's circle from a trigger into a solid collider.
  mush->OnTriggerExit2D(block->AddComponent<engine::BoxCollider2D>());
  EXPECT_TRUE(mush->isBeginMove);
  EXPECT_FALSE(go->GetComponent<engine::CircleCollider2D>()->isTrigger);
  const float x0 = go->transform()->position().x;
  StepSeconds(0.5f);
  EXPECT_GT(go->transform()->position().x, x0 + 0.3f) << "a fresh mushroom walks right";
  engine::Collider2D* body = hero()->transform()->Find("Body")->gameObject()->GetComponent<engine::Collider2D>();
  // Both pickups use the same collider and call, so only the hero's state differs: DIE leaves the
  // mushroom active, NORMAL consumes it, sets playerHasMush and traces one event.
  hero()->playerState = BrumoPlayerController::PlayerState::DIE;
  mush->OnTriggerEnter2D(body);
  EXPECT_TRUE(go->activeSelf()) << "a dead hero does not eat it";
  hero()->playerState = BrumoPlayerController::PlayerState::NORMAL;
  mush->OnTriggerEnter2D(body);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_TRUE(GameData::playerHasMush);
  EXPECT_EQ(TraceEvents("mushroom_taken").size(), 1u);
}

// ----------------------------------------------------------------------------- balloon

class BalloonTest : public BlocksTest {
 protected:
  // Builds a balloon from parts: a kinematic body, a trigger circle on layer 19 and a Grip child
  // 0.9 below the centre. It is handed over inactive, so a test has to call Launch to bring it
  // into play.
  Balloon* MakeBalloon(float y) {
    GameObject* go = MakeObject("Balloon");
    go->transform()->SetPosition({0.0f, y, 0.0f});
    go->layer = 19;
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetKinematic(true);
    go->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    MakeObject("Grip", go->transform())->transform()->localPosition = {0.0f, -0.9f, 0.0f};
    auto* balloon = go->AddComponent<Balloon>();
    go->SetActive(false);
    return balloon;
  }
};

TEST_F(BalloonTest, BalloonStartingBelowItsBlockWaitsThereForTheHero) {
  Load();
  Balloon* balloon = MakeBalloon(10.0f);
  ASSERT_TRUE(Balloon::Launch(balloon->gameObject(), {40.0f, 30.0f, 0.0f}));
  // Launched from y 10 for a block at y 30, the balloon moves to the block's x and stops at 32, 2
  // above it. Eight seconds leave time for the rise and for a wait in which it must not vanish.
  StepSeconds(8.0f);
  EXPECT_TRUE(balloon->gameObject()->activeSelf()) << "still there to be grabbed";
  EXPECT_NEAR(balloon->transform()->position().y, 32.0f, 1e-4f);
  EXPECT_FLOAT_EQ(balloon->transform()->position().x, 40.0f);
}

TEST_F(BalloonTest, GrabbedBalloonCarriesTheHeroAndARisingOneIsNotSentAgain) {
  Load();
  Balloon* balloon = MakeBalloon(10.0f);
  Balloon::Launch(balloon->gameObject(), {40.0f, 30.0f, 0.0f});
  Step();
  engine::Collider2D* heroBody = hero()->GetComponent<engine::Collider2D>();
  balloon->OnTriggerEnter2D(heroBody);
  EXPECT_TRUE(balloon->isMoveUp);
  EXPECT_TRUE(hero()->isFly);
  EXPECT_EQ(level().gameState, GameController::GAME_STATE::MOVE);
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(8, 19));
  // A balloon already carrying the hero refuses a second launch, so the new target at x 50 is not
  // taken.
  EXPECT_FALSE(Balloon::Launch(balloon->gameObject(), {50.0f, 30.0f, 0.0f}));
  StepSeconds(2.0f);
  EXPECT_FALSE(balloon->gameObject()->activeSelf()) << "gone 2 above where it was taken";
  // The ignored layer pair belongs to the physics settings and not to this balloon, so it is
  // restored for the tests that follow.
  engine::Physics2D::IgnoreLayerCollision(8, 19, false);
}

TEST_F(BalloonTest, DeadHeroCannotGrabTheBalloon) {
  Load();
  Balloon* balloon = MakeBalloon(10.0f);
  Balloon::Launch(balloon->gameObject(), {40.0f, 30.0f, 0.0f});
  Step();
  // The launch and the grabbing collider match those of the successful grab; the hero's state is
  // the only difference.
  hero()->playerState = BrumoPlayerController::PlayerState::DIE;
  balloon->OnTriggerEnter2D(hero()->GetComponent<engine::Collider2D>());
  EXPECT_FALSE(balloon->isMoveUp);
  EXPECT_FALSE(hero()->isFly);
}

}  // namespace
