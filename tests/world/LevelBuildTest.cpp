// Building a level from its Tiled template: the template loader, the block set-up from the
// placeholders' data and the enemy placement, on a small map of the test's own.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameSetup.h"
#include "core/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"
#include "tests/world/PlaySceneFixture.h"
#include "world/BonusBlock.h"
#include "world/DestroyableBlock.h"
#include "world/DestroyableBlockParent.h"
#include "world/GameController.h"
#include "world/LoadLevelObject.h"
#include "world/LoadTiledEnemy.h"
#include "world/MapLevel.h"
#include "world/MapObjectActive.h"

namespace worldtest {
namespace {

// Writes a small set of JSON templates and two versions of a Tiled map to a temporary folder,
// points the resource root there and lets the level loader build the result in a test scene. The
// map text is put together from string helpers, so a placeholder's position and properties are
// given in one place and checked against plain numbers later. The fixture's Load creates the
// controller, the map object and the loader and runs a frame; the lookup helpers then walk from
// the map object to a layer, a placeholder's object and its components. Totals are checked through
// the static GameData counters, which are shared state. The last test needs no scene and calls the
// enemy path function directly.
constexpr const char* kBrick = R"({"name": "Brick", "components": [
  {"type": "MapObject"}, {"type": "DestroyableBlockParent", "mySpr": ["brick_a", "brick_b"]},
  {"type": "SpriteRenderer", "sprite": "brick_a"}, {"type": "BoxCollider2D"}],
  "children": [{"name": "Sensor", "components": [{"type": "DestroyableBlock", "totalHit": 7}]}]})";
// The coin kind sits on the child and the collider beside it, with no trigger flag given, so a
// trigger seen later was set while the level was built.
constexpr const char* kBonus = R"({"name": "Bonus", "components": [{"type": "MapObject"}],
  "children": [{"name": "Block", "components": [{"type": "BonusBlock", "bonusType": "coin"}, {"type": "BoxCollider2D"}]}]})";
constexpr const char* kCoin = R"({"name": "Coin", "tag": "Coin"})";
constexpr const char* kWalker = R"({"name": "walker", "components": [{"type": "ScoreObject", "score": 100}]})";
// Has no components and not the placeholder's name, so finding it as "skeleton" shows that the
// loader renamed it.
constexpr const char* kBoss = R"({"name": "boss2"})";

// 10 x 4 tiles of 32 px; placeholders as point objects.
std::string Point(int id, const std::string& name, float x, float y, const std::string& type, const std::string& props) {
  // Positions come in tiles with y up from the bottom, while Tiled counts pixels down from the
  // top, hence 4 (the map's height) minus y. The walker at 2.5, 1.5 is written as x 80, y 80.
  // Changing the map's height or tile size means changing these constants too. `props` is pasted
  // between the brackets as it is: comma-joined objects, or empty for none.
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "type": ")" + type +
         R"(", "point": true, "x": )" + std::to_string(x * 32) + R"(, "y": )" + std::to_string((4 - y) * 32) +
         R"(, "width": 0, "height": 0, "properties": [)" + props + "]}";
}
std::string Str(const std::string& name, const std::string& value) {
  // Nothing is escaped, so a quote or backslash in either argument would break the map's JSON.
  // Numbers go through here as text too, which is what lets a brick carry the index "x".
  return R"({"name": ")" + name + R"(", "type": "string", "value": ")" + value + R"("})";
}
std::string Map(int typeMap, int hidden) {
  // Only the last ten of the 40 cells are filled, which makes the bottom row the ground. The Bonus
  // and Hidden layers use the same template and differ in objType alone, 0 against 1. Tests
  // address placeholders by their order within a layer, so a new one belongs at the end of its
  // list.
  return R"({"type": "map", "orientation": "orthogonal", "infinite": false, "width": 10, "height": 4,
    "tilewidth": 32, "tileheight": 32,
    "properties": [{"name": "rootComponent", "type": "string", "value": "MapLevel"},
                   {"name": "typeMap", "type": "int", "value": )" + std::to_string(typeMap) + R"(},
                   {"name": "mapHidden", "type": "int", "value": )" + std::to_string(hidden) + R"(},
                   {"name": "totalScore", "type": "int", "value": 5}],
    "layers": [
     {"type": "tilelayer", "name": "Ground", "width": 10, "height": 4, "data": [
       0,0,0,0,0,0,0,0,0,0, 0,0,0,0,0,0,0,0,0,0, 0,0,0,0,0,0,0,0,0,0, 1,1,1,1,1,1,1,1,1,1]},
     {"type": "objectgroup", "name": "Things", "objects": [)" +
         Point(1, "coin", 1, 2, "Test/Coin", "") + "," + Point(2, "coin", 2, 2, "Test/Coin", "") + R"(]},
     {"type": "objectgroup", "name": "Bricks", "properties": [{"name": "LoadBonusBlocks.objType", "type": "int", "value": 2}],
      "objects": [)" +
         Point(3, "plain", 3, 3, "Test/Brick", Str("MapObject.mapObjType", "1") + "," + Str("MapObject.mapObjHealth", "")) + "," +
         Point(4, "coin", 4, 3, "Test/Brick", Str("MapObject.mapObjType", "0") + "," + Str("MapObject.mapObjHealth", "coin")) + "," +
         Point(5, "mush", 5, 3, "Test/Brick", Str("MapObject.mapObjType", "0") + "," + Str("MapObject.mapObjHealth", "mush")) + "," +
         Point(6, "bad", 6, 3, "Test/Brick", Str("MapObject.mapObjType", "x") + "," + Str("MapObject.mapObjHealth", "")) + R"(]},
     {"type": "objectgroup", "name": "Bonus", "properties": [{"name": "LoadBonusBlocks.objType", "type": "int", "value": 0}],
      "objects": [)" + Point(7, "bonus", 7, 3, "Test/Bonus", "") + R"(]},
     {"type": "objectgroup", "name": "Hidden", "properties": [{"name": "LoadBonusBlocks.objType", "type": "int", "value": 1}],
      "objects": [)" + Point(8, "hidden", 8, 3, "Test/Bonus", "") + R"(]},
     {"type": "objectgroup", "name": "Enemies", "properties": [{"name": "LoadTiledEnemy.enabled", "type": "bool", "value": true}],
      "objects": [)" +
         Point(9, "walker", 2.5, 1.5, "", Str("MapObject.mapObjType", " walker ")) + "," +
         Point(10, "missing", 3.5, 1.5, "", Str("MapObject.mapObjType", "ghost")) + "," +
         Point(11, "boss", 6.5, 1.5, "", Str("MapObject.mapObjType", "skeleton") + "," + Str("MapObject.mapObjHealth", "6")) + R"(]}
    ]})";
}

// Gives each test its own resource folder and a way to load level 5 from it and look into what was
// built.
class LevelBuildTest : public support::GameTest {
 protected:
  LevelBuildTest() {
    app::RegisterGameComponents();
    Write("Test/Brick.json", kBrick);
    Write("Test/Bonus.json", kBonus);
    Write("Test/Coin.json", kCoin);
    Write("Prefabs/Enemies/walker.json", kWalker);
    Write("Prefabs/Enemies/boss2.json", kBoss);
    // The two maps share a file name and differ in their kinds, 6 and 3 against 13 and 2, so
    // GameData::typeMap tells which folder was read.
    Write("LevelObject/Level5.tmj", Map(6, 3));
    Write("NoelLevel/Level5.tmj", Map(13, 2));
    engine::Resources::SetRoot(dir_.path());
  }
  // The resource root outlives the fixture, so it goes back to the shipped assets for later tests.
  // This body runs before dir_ is destroyed, so the root has left the folder by the time the
  // folder's owner goes.
  ~LevelBuildTest() override { engine::Resources::SetRoot(BRUMO_ASSETS_DIR); }

  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = dir_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before a loader can read it. Binary mode keeps the text byte for byte.
    std::ofstream(file, std::ios::binary) << text;
  }

  // The level controller first, then the loader, as the play scene creates them.
  LoadLevelObject* Load(bool check = false) {
    // The level number selects the file name, here Level5.
    GameData::level = 5;
    // The loader's posMap and check are filled in before the batch ends and the frame runs, so
    // keep any further set-up of the loader above EndBatch.
    engine.BeginBatch();
    engine::GameObject* controller = MakeObject("GameController");
    Add<GameController>(controller);
    engine::GameObject* map = MakeObject("Map");
    auto* loader = Add<LoadLevelObject>(MakeObject("Loader"));
    loader->posMap = map->transform();
    loader->check = check;
    engine.EndBatch();
    Step();
    return loader;
  }
  engine::GameObject& Level() {
    // The level is taken as the first child of the object named "Map", so nothing else may be put
    // under that object before the load.
    engine::Transform& map = Ref(Ref(engine.Find("Map"), "map").transform());
    return Ref(Ref(map.GetChild(0), "level").gameObject());
  }
  // The index follows the order of the placeholders in the map text: "Bricks" 0 to 3 are plain,
  // coin, mush and bad.
  engine::GameObject& Holder(const std::string& layer, int index) {
    engine::Transform& group = Ref(Ref(Level().transform()).Find(layer), "layer");
    return Ref(Ref(group.GetChild(index), "holder").gameObject());
  }
  // For components at the root of a template, such as the brick's DestroyableBlockParent and its
  // sprite.
  template <class T>
  T& OnHolder(const std::string& layer, int index) {
    return Ref(Holder(layer, index).GetComponent<T>(), "holder component");
  }
  // For components one level down, on the "Sensor" child of a brick or the "Block" child of a
  // bonus block.
  template <class T>
  T& OnFirstChild(const std::string& layer, int index) {
    engine::Transform& child = Ref(Ref(Holder(layer, index).transform()).GetChild(0), "block");
    return Ref(Ref(child.gameObject()).GetComponent<T>(), "block component");
  }
  // Goes from one component to another on the same object, such as from a block to its collider.
  template <class T>
  static T& Beside(engine::Component& c) {
    return Ref(Ref(c.gameObject()).GetComponent<T>(), "component");
  }

  support::TempDir dir_;
};

TEST_F(LevelBuildTest, LoadsTheLevelUnderTheMapAndCopiesItsKinds) {
  Load();
  EXPECT_EQ(Level().name, "Level5");
  EXPECT_EQ(GameData::typeMap, 6);
  // This is the map's mapHidden property, given as 3 when the map was written.
  EXPECT_EQ(GameData::typeUnderMap, 3);
  EXPECT_EQ(Ref(GameController::Instance).curLevel, 5);
  ASSERT_TRUE(MapLevel::instance);
  // Its own 5, two coins, four bricks (whose template release kind is none) and two coin
  // blocks; the enemies are not under an object named "Enemy", so they add nothing.
  EXPECT_EQ(Ref(MapLevel::instance).totalScore, 5 + 2 * 30 + 4 * 10 + 2 * 30);
}

TEST_F(LevelBuildTest, ChristmasLevelsComeFromTheirOwnFolderUnlessTheSceneSaysOtherwise) {
  struct Case {
    bool isNoel;
    bool check;
    int typeMap;  // -1: left as it was
  };
  for (const Case& c : {Case{true, false, 13}, Case{false, false, 6}, Case{true, true, -1}}) {
    GameData::isNoel = c.isNoel;
    // No map here has the kind -1, so a value left over from the case before can't pass for a
    // fresh load. With `check` set, neither map's kind arrives and the -1 stays.
    GameData::typeMap = -1;
    Load(c.check);
    EXPECT_EQ(GameData::typeMap, c.typeMap) << "noel " << c.isNoel << " check " << c.check;
    // Load makes objects of the same three names again, so these are removed and a frame is run
    // before the next case.
    engine.Destroy(engine.Find("Map"));
    engine.Destroy(engine.Find("Loader"));
    engine.Destroy(engine.Find("GameController"));
    Step();
  }
}

TEST_F(LevelBuildTest, BricksTakeTheirLookAndReleaseFromThePlaceholder) {
  Load();
  DestroyableBlock& plain = OnFirstChild<DestroyableBlock>("Bricks", 0);
  EXPECT_EQ(OnHolder<DestroyableBlockParent>("Bricks", 0).index, 1);
  // Index 1 picks the second entry of the template's mySpr, "brick_b".
  EXPECT_EQ(OnHolder<engine::SpriteRenderer>("Bricks", 0).sprite, "brick_b");
  EXPECT_TRUE(plain.isCanDestroy);
  EXPECT_EQ(plain.totalHit, 7) << "a brick without release data keeps the template's count";

  for (int i : {1, 2}) {
    DestroyableBlock& brick = OnFirstChild<DestroyableBlock>("Bricks", i);
    EXPECT_FALSE(brick.isCanDestroy);
    // The template says 7, outside the range of 3 to 5, so a count left untouched would fail here.
    EXPECT_GE(brick.totalHit, 3);
    EXPECT_LE(brick.totalHit, 5);
  }
  EXPECT_EQ(OnFirstChild<DestroyableBlock>("Bricks", 1).bonusType, "coin");
  EXPECT_EQ(GameData::totalBrick, 20);
  EXPECT_EQ(GameData::totalBonus, 50 + 100);

  // A sprite index that is no number is an error of the level; the first look stands in.
  EXPECT_EQ(OnHolder<DestroyableBlockParent>("Bricks", 3).index, 0);
  bool logged = false;
  // The quotes are part of the search, so an x in some other message doesn't count; unrelated
  // errors are ignored.
  for (const std::string& line : Logged(engine::LogLevel::Error)) logged |= line.find("'x'") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(LevelBuildTest, BonusBlocksShowAndHiddenBlocksTurnPassable) {
  Load();
  BonusBlock& bonus = OnFirstChild<BonusBlock>("Bonus", 0);
  BonusBlock& hidden = OnFirstChild<BonusBlock>("Hidden", 0);
  EXPECT_FALSE(bonus.isHiddenBlock);
  EXPECT_FALSE(Beside<engine::BoxCollider2D>(bonus).isTrigger);
  EXPECT_TRUE(hidden.isHiddenBlock);
  EXPECT_TRUE(Beside<engine::BoxCollider2D>(hidden).isTrigger);
}

TEST_F(LevelBuildTest, EnemiesReplaceTheirPlaceholdersAndAMissingOneIsSkipped) {
  Load();
  // Further frames let the new marker run its own first frame, which must not undo isActive.
  Step(3);
  // The spaces are trimmed only for the template path, Prefabs/Enemies/walker; the object keeps
  // the name as the map gives it.
  engine::GameObject* walker = engine.Find(" walker ");
  ASSERT_NE(walker, nullptr) << "named by the placeholder's untrimmed type";
  EXPECT_EQ(walker->transform()->parent(), nullptr);
  EXPECT_NEAR(walker->transform()->position().x, 2.5f, 1e-4f);
  EXPECT_NEAR(walker->transform()->position().y, 1.5f, 1e-4f);
  auto* marker = walker->GetComponent<MapObjectActive>();
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->isEnemy);
  EXPECT_TRUE(marker->isActive) << "the marker's first frame keeps what the loader set";

  engine::GameObject* boss = engine.Find("skeleton");
  ASSERT_NE(boss, nullptr) << "id 6 of a skeleton loads boss2";
  // The walker and the boss are registered; "ghost" has no template file and adds no entry.
  EXPECT_EQ(Ref(GameController::Instance).lstEnemies.size(), 2u);
  // The plain placeholders count, found or not; the boss does not.
  EXPECT_EQ(GameData::totalEnemy, 200);
  for (engine::Transform* placeholder : Ref(Ref(Level().transform()).Find("Enemies")).Children()) {
    EXPECT_FALSE(placeholder->gameObject()->activeSelf()) << placeholder->gameObject()->name;
  }
}

TEST(LoadTiledEnemyTemplate, BossIdsPickABossTemplate) {
  struct Case {
    const char* name;
    int id;
    const char* path;
    int counted;
  };
  for (const Case& c : {Case{"skeleton", 6, "Prefabs/Enemies/boss2", 0}, Case{"skeleton", -5, "Prefabs/Enemies/boss-1", 0},
                        Case{"skeleton", 100, "Prefabs/Enemies/skeleton", 100},
                        Case{"walker", 3, "Prefabs/Enemies/walker", 100}}) {
    // EnemyTemplate adds to this static counter as well as returning a path, so it starts from
    // zero in each case. That is also why a placeholder counts 100 even when its template is not
    // found, and why a second call for the same enemy would count it again.
    GameData::totalEnemy = 0;
    EXPECT_EQ(LoadTiledEnemy::EnemyTemplate(c.name, c.id), c.path);
    EXPECT_EQ(GameData::totalEnemy, c.counted) << c.name << " " << c.id;
  }
  GameData::totalEnemy = 0;
}

}  // namespace
}  // namespace worldtest
