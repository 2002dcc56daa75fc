// The shipped play scene and level maps: Level1 and the castle arena load into "MainPlay" with
// their blocks, markers and placeholders in place, Level1 meets every enemy kind on the way to
// a flag pole of score segments, and `brumo --level 1` starts there.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"
#include "core/GameData.h"
#include "enemies/Bird.h"
#include "enemies/Crab.h"
#include "enemies/Enemy.h"
#include "enemies/Snail.h"
#include "hero/BrumoPlayerController.h"
#include "hero/Flag.h"
#include "hero/LoadRevivalPos.h"
#include "hero/ScoreObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneData.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/ui/Text.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"
#include "tests/world/PlaySceneFixture.h"
#include "world/DestroyableBlock.h"
#include "world/GameController.h"
#include "world/LoadTiledEnemy.h"
#include "world/MapLevel.h"

namespace worldtest {
namespace {

class ShippedLevelTest : public support::GameTest {
 protected:
  ShippedLevelTest() {
    app::RegisterGameComponents();
    engine::RegisterSceneFile("MainPlay");
  }
  void PlayLevel(int level) {
    GameData::level = level;
    ASSERT_TRUE(LoadScene("MainPlay"));
    Step(2);
  }
};

TEST_F(ShippedLevelTest, Level1BuildsWithItsBlocksMarkersAndPlaceholders) {
  PlayLevel(1);
  ASSERT_TRUE(GameController::Instance);
  EXPECT_EQ(Ref(GameController::Instance).curLevel, 1);
  EXPECT_EQ(GameData::typeMap, 6);
  EXPECT_EQ(GameData::typeUnderMap, 3);
  ASSERT_TRUE(MapLevel::instance);
  EXPECT_GT(Ref(MapLevel::instance).totalScore, 0);

  // The pipe, the way back and the drop into the secret room, and the level bounds.
  EXPECT_NEAR(GameData::enterPos.x, 45.02f, 1e-3f);
  EXPECT_NEAR(GameData::spawnPos.x, 83.0f, 1e-3f);
  EXPECT_NEAR(GameData::fallDownPos.x, 110.0f, 1e-3f);
  EXPECT_NEAR(GameData::maxX, 100.0f, 1e-3f);
  EXPECT_NEAR(GameData::minX, 0.5f, 1e-3f);
  ASSERT_NE(engine.FindWithTag("finish"), nullptr);
  EXPECT_NE(engine.Find("castle_finish"), nullptr);

  int releasing = 0;
  for (DestroyableBlock* brick : engine.FindObjectsOfType<DestroyableBlock>()) {
    if (brick->bonusType.empty()) {
      EXPECT_TRUE(brick->isCanDestroy);
    } else {
      ++releasing;
      EXPECT_GE(brick->totalHit, 3);
      EXPECT_LE(brick->totalHit, 5);
    }
  }
  EXPECT_EQ(releasing, 2);
  auto* enemies = engine.FindObjectOfType<LoadTiledEnemy>(true);
  ASSERT_NE(enemies, nullptr);
  for (engine::Transform* placeholder : enemies->transform()->Children()) {
    EXPECT_FALSE(placeholder->gameObject()->activeSelf());
  }

  engine::Transform& panel = Ref(Ref(Ref(GameController::Instance).gPrepareStart).transform());
  EXPECT_EQ(Ref(Ref(panel.GetChild(1)).gameObject()->GetComponent<engine::Text>()).text, "GET READY! \nLevel 1");

  // A death on the main map past the pipe comes back at the marker at 66, not in the room.
  ASSERT_TRUE(LoadRevivalPos::Instance);
  const std::optional<RevivePoint> p = GameData::GetClosestPos({70.0f, 2.6f, 0.0f});
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->X, 66.0f);
  EXPECT_FALSE(p->isHidden);
  GameData::lstRevival.clear();
  const std::optional<RevivePoint> inRoom = GameData::GetClosestPos({125.0f, 2.6f, 0.0f});
  ASSERT_TRUE(inRoom);
  EXPECT_FLOAT_EQ(inRoom->X, 116.0f);
  EXPECT_TRUE(inRoom->isHidden);
}

// The kinds of enemy Level1 must put in the hero's way, by template name.
struct EnemyKind {
  const char* name;
  Enemy::ENEMY_TYPE type;
  Enemy::ARMOR_TYPE armor;
  const char* addOn;  // the component that makes the kind what it is, "" for none
  bool flies;
};

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

bool HasAddOn(const engine::GameObject& go, std::string_view addOn) {
  if (addOn == "Bird") return go.GetComponent<Bird>() != nullptr;
  if (addOn == "Crab") return go.GetComponent<Crab>() != nullptr;
  if (addOn == "Snail") return go.GetComponent<Snail>() != nullptr;
  return go.GetComponent<Bird>() == nullptr && go.GetComponent<Crab>() == nullptr && go.GetComponent<Snail>() == nullptr;
}

// Distance from p straight down to the ground, or a negative number when there is none within `reach`.
float GroundBelow(engine::Vector3 p, float reach) {
  const engine::RaycastHit2D hit = engine::Physics2D::Linecast({p.x, p.y}, {p.x, p.y - reach}, "Map");
  return hit ? hit.distance : -1.0f;
}

// The segments of the pole (tagged "Bonus"), lowest first.
std::vector<engine::GameObject*> PoleSegments(const engine::GameObject& pole) {
  std::vector<engine::GameObject*> segments;
  for (engine::Transform* child : pole.transform()->Children()) {
    if (child->gameObject()->CompareTag("Bonus")) segments.push_back(child->gameObject());
  }
  std::sort(segments.begin(), segments.end(), [](engine::GameObject* a, engine::GameObject* b) {
    return a->transform()->position().y < b->transform()->position().y;
  });
  return segments;
}

// The solid part of a segment: the one the hero runs into.
engine::BoxCollider2D* SolidBox(const engine::GameObject& segment) {
  for (engine::BoxCollider2D* box : segment.GetComponents<engine::BoxCollider2D>()) {
    if (!box->isTrigger) return box;
  }
  return nullptr;
}

TEST_F(ShippedLevelTest, Level1PutsEveryEnemyKindOnTheWayToThePole) {
  PlayLevel(1);
  const engine::GameObject* finish = engine.FindWithTag("finish");
  ASSERT_NE(finish, nullptr);
  std::vector<Enemy*> enemies = engine.FindObjectsOfType<Enemy>();
  std::vector<float> placedY;
  for (Enemy* e : enemies) placedY.push_back(e->transform()->position().y);
  // Past the get-ready panel: the level runs and the bodies have settled.
  StepSeconds(2.0f);

  const EnemyKind kinds[] = {
      {"walker", Enemy::ENEMY_TYPE::WALK, Enemy::ARMOR_TYPE::NO, "", false},
      {"frog", Enemy::ENEMY_TYPE::FROG, Enemy::ARMOR_TYPE::NO, "", false},
      {"Turtle", Enemy::ENEMY_TYPE::WALK, Enemy::ARMOR_TYPE::HAVE, "Snail", false},
      {"spiky", Enemy::ENEMY_TYPE::WALK, Enemy::ARMOR_TYPE::DANGER, "", false},
      {"bird", Enemy::ENEMY_TYPE::FLY, Enemy::ARMOR_TYPE::NO, "Bird", true},
      {"crab", Enemy::ENEMY_TYPE::BOSS, Enemy::ARMOR_TYPE::NO, "Crab", false},
  };
  const auto& registered = Ref(GameController::Instance).lstEnemies;
  for (const EnemyKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    int met = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      Enemy& e = *enemies[i];
      engine::GameObject& go = *e.gameObject();
      if (Trim(go.name) != kind.name) continue;
      ++met;
      const engine::Vector3 p = e.transform()->position();
      SCOPED_TRACE("at x " + std::to_string(p.x));
      EXPECT_EQ(e.enemyType, kind.type);
      EXPECT_EQ(e.armorType, kind.armor);
      EXPECT_TRUE(HasAddOn(go, kind.addOn));
      EXPECT_EQ(go.tag, "Enemy");
      EXPECT_EQ(go.layer, engine::LayerMask::NameToLayer("Enemy"));
      EXPECT_NE(go.GetComponent<engine::Animator>(), nullptr);
      ASSERT_NE(go.GetComponent<ScoreObject>(), nullptr);
      EXPECT_GT(go.GetComponent<ScoreObject>()->score, 0);
      EXPECT_TRUE(std::any_of(registered.begin(), registered.end(), [&](const auto& h) { return h.Get() == &go; }));
      // In the main area, met before the pole.
      EXPECT_GT(p.x, GameData::minX + 10.0f);
      EXPECT_LT(p.x, finish->transform()->position().x);
      EXPECT_EQ(e.enemyState, Enemy::ENEMY_STATE::RUNNING) << "the level start did not kill it";
      if (kind.flies) {
        // High enough for a standing hero to pass under, over ground he can jump from.
        EXPECT_GE(GroundBelow(p, 10.0f), 2.0f);
      } else {
        // Placed at its resting height on the ground: waking it does not drop it.
        EXPECT_NEAR(p.y, placedY[i], 0.05f);
        EXPECT_GE(GroundBelow(p, 0.6f), 0.0f) << "stands on the ground";
      }
    }
    EXPECT_GE(met, 1) << "Level1 has no " << kind.name;
  }
}

TEST_F(ShippedLevelTest, FlagPoleIsAColumnOfScoreSegmentsStandingOnTheGround) {
  PlayLevel(1);
  const engine::GameObject* pole = engine.FindWithTag("finish");
  ASSERT_NE(pole, nullptr);
  const engine::GameObject* ground = engine.FindWithTag("posGroundFinish");
  ASSERT_NE(ground, nullptr);
  const float groundY = ground->transform()->position().y;
  const float poleX = pole->transform()->position().x;
  EXPECT_NEAR(GroundBelow(ground->transform()->position() + engine::Vector3{-1.0f, 0.5f, 0.0f}, 1.0f), 0.5f, 1e-3f)
      << "the finish marker sits at the height of the ground before the pole";

  const int bonusLayer = engine::LayerMask::NameToLayer("Bonus");
  EXPECT_EQ(bonusLayer, 17);
  const std::vector<engine::GameObject*> segments = PoleSegments(*pole);
  const int scores[] = {100, 400, 800, 2000, 4000, 5000};  // bottom to top
  ASSERT_EQ(segments.size(), std::size(scores));
  float bottom = groundY;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const engine::GameObject& segment = *segments[i];
    SCOPED_TRACE(segment.name);
    EXPECT_EQ(segment.layer, bonusLayer);
    int score = 0;
    const auto [end, ec] = std::from_chars(segment.name.data(), segment.name.data() + segment.name.size(), score);
    EXPECT_TRUE(ec == std::errc() && end == segment.name.data() + segment.name.size()) << "a name of decimal digits";
    EXPECT_EQ(score, scores[i]);
    // One column without gaps from the ground up, so every height of a jump meets a segment.
    const engine::BoxCollider2D* box = SolidBox(segment);
    ASSERT_NE(box, nullptr);
    const engine::Bounds b = box->bounds();
    EXPECT_NEAR(b.min().y, bottom, 1e-3f);
    EXPECT_NEAR(b.center.x, poleX, 1e-3f);
    bottom = b.max().y;
  }
  // The flag waits low on the pole and is raised above the top segment when the level is won.
  const engine::GameObject* flagObject = engine.Find("Flag");
  ASSERT_NE(flagObject, nullptr);
  const Flag* flag = flagObject->GetComponent<Flag>();
  ASSERT_NE(flag, nullptr);
  const engine::Transform* holder = flagObject->transform()->parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_LT(flagObject->transform()->position().y, segments.back()->transform()->position().y);
  EXPECT_GT(holder->position().y + flag->raisedY, SolidBox(*segments.back())->bounds().max().y - 0.5f);

  const engine::GameObject* door = engine.Find("castle_finish");
  ASSERT_NE(door, nullptr);
  EXPECT_GT(door->transform()->position().x, poleX + 2.0f) << "a walk from the pole to the castle door";
  ASSERT_NE(door->GetComponent<engine::BoxCollider2D>(), nullptr);
  EXPECT_TRUE(door->GetComponent<engine::BoxCollider2D>()->isTrigger);
  EXPECT_GE(GroundBelow(door->transform()->position(), 1.5f), 0.0f) << "the door is at the hero's height";
}

// The hero flown level at each segment's height into the pole grabs it there: the finish starts
// and pays that segment's score, though the solid contact leaves him a skin's width short of it.
TEST_F(ShippedLevelTest, AHeroGrabbingThePoleAtEachHeightGetsThatSegmentsBonus) {
  PlayLevel(1);
  const std::vector<engine::GameObject*> first = PoleSegments(Ref(engine.FindWithTag("finish")));
  std::vector<std::string> names;
  for (engine::GameObject* segment : first) names.push_back(segment->name);
  ASSERT_FALSE(names.empty());
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    if (i > 0) PlayLevel(1);  // the pole pays once per scene
    StepSeconds(1.5f);
    const engine::GameObject* pole = engine.FindWithTag("finish");
    ASSERT_NE(pole, nullptr);
    const engine::GameObject& segment = *PoleSegments(*pole)[i];
    BrumoPlayerController& hero = Ref(BrumoPlayerController::Instance);
    engine::Rigidbody2D& body = Ref(hero.rig2d);
    const float poleX = pole->transform()->position().x;
    hero.immotal = true;
    hero.transform()->SetPosition({poleX - 1.5f, segment.transform()->position().y, 0.0f});
    const float before = GameData::scores;
    Press("right");
    for (int f = 0; f < 45 && !hero.isCanEarnBonus; ++f) {
      body.gravityScale = 0.0f;
      body.velocity.y = 0.0f;
      Step();
    }
    Release("right");
    ASSERT_TRUE(hero.isCanEarnBonus) << "he never grabbed the pole";
    EXPECT_FLOAT_EQ(GameData::scores - before, static_cast<float>(std::stoi(segment.name)));
    EXPECT_TRUE(hero.isMoveToCastle);
    EXPECT_EQ(Ref(GameController::Instance).gameState, GameController::GAME_STATE::WIN);
  }
}

// Running right and jumping wherever the ground ends or a wall rises carries the hero from the
// start to the pole: no gap too wide, no step too high. The enemies and the floating blocks are
// taken away here (the scripted run meets them), so only the ground decides; touching the pole
// starts the finish.
TEST_F(ShippedLevelTest, Level1CanBeRunAndJumpedFromTheStartToThePole) {
  PlayLevel(1);
  const engine::GameObject* pole = engine.FindWithTag("finish");
  ASSERT_NE(pole, nullptr);
  const float poleX = pole->transform()->position().x;
  BrumoPlayerController& hero = Ref(BrumoPlayerController::Instance);
  for (Enemy* e : engine.FindObjectsOfType<Enemy>()) e->gameObject()->SetActive(false);
  for (engine::GameObject* block : engine::GameObject::FindGameObjectsWithTag("Block")) block->SetActive(false);
  Press("right");
  int holding = 0;
  int still = 0;
  float lastX = hero.playerPosition().x;
  for (int frame = 0; frame < 60 * 60 && still < 60 && !hero.isCanEarnBonus; ++frame) {
    hero.immotal = true;
    const engine::Vector3 p = hero.playerPosition();
    if (holding > 0 && --holding == 0) Release("jump");
    const bool wallAhead = static_cast<bool>(engine::Physics2D::Linecast({p.x, p.y}, {p.x + 1.2f, p.y}, "Map"));
    const bool groundAhead = GroundBelow({p.x + 0.9f, p.y, 0.0f}, 1.5f) >= 0.0f;
    if (holding == 0 && hero.isGrounded() && (wallAhead || !groundAhead)) {
      Press("jump");
      holding = 30;
    }
    Step();
    ASSERT_TRUE(hero.isAlive()) << "at x " << p.x;
    still = std::fabs(hero.playerPosition().x - lastX) < 1e-4f && hero.isGrounded() ? still + 1 : 0;
    lastX = hero.playerPosition().x;
  }
  ASSERT_TRUE(hero.isCanEarnBonus) << "stopped at x " << hero.playerPosition().x;
  EXPECT_GT(hero.playerPosition().x, poleX - 0.6f) << "he grabbed it from its left";
  EXPECT_LT(hero.playerPosition().x, poleX);
  EXPECT_EQ(Ref(GameController::Instance).gameState, GameController::GAME_STATE::WIN);
}

TEST_F(ShippedLevelTest, CastleArenaHasNoFinishAndEndsAtItsRightBound) {
  PlayLevel(10);
  EXPECT_EQ(GameData::typeMap, 7);
  EXPECT_EQ(engine.FindWithTag("finish"), nullptr);
  ASSERT_TRUE(LoadRevivalPos::Instance);
  EXPECT_EQ(Ref(LoadRevivalPos::Instance).finish.Get(), GameData::trMaxX.Get());
  EXPECT_NEAR(GameData::maxX, 30.5f, 1e-3f);
}

TEST(BrumoLevelOption, StartsTheAskedLevelInThePlayScene) {
  support::TempDir dir;
  app::RunOptions options;
  options.headless = true;
  options.level = 1;
  options.frames = 150;
  options.dataDir = (dir / "data").string();
  options.traceFile = (dir / "trace.jsonl").string();
  options.settingsFile = std::string(BRUMO_ASSETS_DIR) + "/settings/default.json";
  const app::RunResult r = app::HeadlessRunner::Run(options);
  ASSERT_EQ(r.exitCode, 0) << r.error;

  std::ifstream trace(dir / "trace.jsonl");
  std::string line;
  std::optional<nlohmann::json> started, loaded, level;
  while (std::getline(trace, line)) {
    const nlohmann::json j = nlohmann::json::parse(line);
    if (j["event"] == "run_started") started = j;
    if (j["event"] == "level_loaded") loaded = j;
    if (j["event"] == "level_started") level = j;
  }
  ASSERT_TRUE(started && loaded && level);
  EXPECT_EQ((*started)["scene"], "MainPlay");
  EXPECT_EQ((*loaded)["path"], "LevelObject/Level1");
  EXPECT_EQ((*loaded)["found"], true);
  EXPECT_EQ((*level)["level"], 1);
  GameData::ResetStatics();
}

}  // namespace
}  // namespace worldtest
