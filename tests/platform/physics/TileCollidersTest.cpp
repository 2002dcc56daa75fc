// Ground from tile layers: the merged outlines, the ground object's tag and layer, bodies sliding
// over tile seams, casts from inside the ground, and ground appearing for a loaded level map.
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/engine/SceneData.h"
#include "platform/engine/TileGrid.h"
#include "platform/engine/TiledMap.h"
#include "platform/physics/TileColliders.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

// Turns rows of characters into a TileGrid and checks the ground that TileColliders makes of it.
// The outline tests call TileColliders::Outline directly and need no physics step. The others step
// the world first, then let boxes land or slide and probe the ground with casts and overlaps. One
// test goes through TiledMap and BuildObjects instead, so that a parsed map is covered from its
// JSON to a resting body. A cell is one unit wide, and the grid's lower left corner sits at the
// object's position.
constexpr int kMapLayer = 9;

class PhysicsTileTest : public PhysicsTest {
 protected:
  PhysicsTileTest() {
    Layers::SetName(kMapLayer, TileColliders::kLayerName);
    World();  // a level always has bodies, so its world is there before the map
  }

  // Rows from the top, '#' solid, as a tile layer holds them.
  GameObject* Grid(const std::vector<std::string>& rows, Vector2 at = {0.0f, 0.0f}) {
    // Cells are stored row by row from the top, although y grows upwards. With three rows, the
    // first covers y 2 to 3 and the last y 0 to 1. The width comes from the first row, so rows
    // must not be empty and all need the same length.
    GameObject* go = Make("Tiles", at);
    auto* grid = go->AddComponent<TileGrid>();
    grid->height = static_cast<int>(rows.size());
    grid->width = static_cast<int>(rows.front().size());
    for (const std::string& row : rows) {
      for (char ch : row) grid->data.push_back(ch == '#' ? 1 : 0);
    }
    return go;
  }
};

// Signed area by the shoelace sum: positive for a loop running counterclockwise, negative for a
// clockwise one. This is how a hole is told from an outer edge.
float Area(const std::vector<Vector2>& loop) {
  float a = 0.0f;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Vector2 p = loop[i];
    // The index wraps, so the last corner is joined to the first and the loop need not repeat its
    // start.
    const Vector2 q = loop[(i + 1) % loop.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a * 0.5f;
}

struct OutlineCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<float> areas;      // signed, by loop, sorted
  std::vector<std::size_t> corners;  // by loop, sorted
};
class PhysicsOutlineTest : public PhysicsTileTest, public testing::WithParamInterface<OutlineCase> {};

TEST_P(PhysicsOutlineTest, MergesRunsIntoClosedOutlines) {
  GameObject* go = Grid(GetParam().rows);
  const auto loops = TileColliders::Outline(Get<TileGrid>(go));
  std::vector<float> areas;
  std::vector<std::size_t> corners;
  for (const auto& loop : loops) {
    areas.push_back(Area(loop));
    corners.push_back(loop.size());
  }
  // Sorted so the test does not depend on the order of the loops. The two lists are sorted apart,
  // so equal positions in them need not belong to the same loop.
  std::sort(areas.begin(), areas.end());
  std::sort(corners.begin(), corners.end());
  EXPECT_EQ(areas, GetParam().areas);
  EXPECT_EQ(corners, GetParam().corners);
}
// The signed areas add up to the number of solid cells: Hole gives 9 - 1 = 8. Cells that meet only
// at a corner stay two loops of four corners each, instead of one loop that crosses itself.
INSTANTIATE_TEST_SUITE_P(
    Grids, PhysicsOutlineTest,
    testing::Values(OutlineCase{"Row", {"####"}, {4.0f}, {4}},
                    OutlineCase{"Block", {"###", "###"}, {6.0f}, {4}},
                    OutlineCase{"Step", {"#.", "##"}, {3.0f}, {6}},
                    OutlineCase{"Hole", {"###", "#.#", "###"}, {-1.0f, 9.0f}, {4, 4}},
                    OutlineCase{"CornersTouching", {"#.", ".#"}, {1.0f, 1.0f}, {4, 4}},
                    OutlineCase{"Apart", {"#.#"}, {1.0f, 1.0f}, {4, 4}},
                    OutlineCase{"Empty", {"..."}, {}, {}}),
    ByName());

TEST_F(PhysicsTileTest, TileLayerBecomesGroundOnTheMapLayer) {
  GameObject* tiles = Grid({"..........", "##########", "####..####"});
  GameObject* box = Box("Box", {1.5f, 3.0f});
  // Dropped over the gap in the bottom row, x 4 to 6. It must still land on the row above, whose
  // top is y = 2, and so rest at 2 + 0.4.
  GameObject* faller = Box("Faller", {5.0f, 3.0f}, {0.8f, 0.8f});
  PhysicsSteps(80);
  TileColliders* ground = &Get<TileColliders>(tiles);
  ASSERT_NE(ground, nullptr) << "every tile grid gets its ground";
  EXPECT_EQ(tiles->tag, "TiledPhysic");
  EXPECT_EQ(tiles->layer, kMapLayer);
  EXPECT_NEAR(Pos(box).y, 2.5f, 0.03f);
  EXPECT_NEAR(Pos(faller).y, 2.4f, 0.03f) << "the top row is whole";
  // The landed box fills y 2 to 3 on this same line. The layer filter has to pass it by, so that
  // the first hit is the ground at y = 2.
  const RaycastHit2D hit = Physics2D::Linecast({1.5f, 5.0f}, {1.5f, 0.0f}, "Map");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, ground);
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

TEST_F(PhysicsTileTest, BodiesSlideOverTileSeamsWithoutSnagging) {
  Grid({std::string(60, '#')}, {-30.0f, -1.0f});
  auto ice = std::make_shared<PhysicsMaterial2D>();
  ice->friction = 0.0f;
  GameObject* box = Box("Box", {-25.0f, 0.5f}, {0.9f, 0.9f});
  Get<BoxCollider2D>(box).sharedMaterial = ice;
  // Without rotation or friction nothing should change the speed on a flat floor, so any change in
  // the loop below points to a seam.
  Body(box)->constraints = RigidbodyConstraints2D::FreezeRotation;
  // The box starts 0.05 above its resting height and needs to settle first, since the loop expects
  // a vertical speed of exactly 0.
  PhysicsSteps(20);
  Body(box)->velocity.x = 5.0f;
  for (int i = 0; i < 200; ++i) {
    PhysicsSteps(1);
    ASSERT_NEAR(Body(box)->velocity.x, 5.0f, 1e-3f) << "step " << i;
    ASSERT_EQ(Body(box)->velocity.y, 0.0f) << "step " << i;
  }
  // 200 steps of 0.02 s at 5 units a second are 20 units, from -25 to -5, with a tile seam at each
  // whole unit.
  EXPECT_NEAR(Pos(box).x, -5.0f, 0.01f);
}

TEST_F(PhysicsTileTest, CastsFromInsideTheGroundReportIt) {
  GameObject* tiles = Grid({"#..#", "####"});
  PhysicsSteps(1);
  TileColliders* ground = &Get<TileColliders>(tiles);
  // Starts inside the bottom left cell, so the hit is reported at once, with fraction 0, and not
  // at an edge further along.
  RaycastHit2D hit = Physics2D::Linecast({0.5f, 0.5f}, {0.5f, -3.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, ground);
  EXPECT_EQ(hit.fraction, 0.0f);
  EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 1.5f}), ground);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
  // The centre of the notch is 0.5 from the floor and from the nearer wall, so radius 0.3 touches
  // nothing and 0.6 reaches the ground.
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 1.5f}, 0.3f), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 1.5f}, 0.6f), ground);
}

TEST_F(PhysicsTileTest, LoadedLevelMapGetsItsGround) {
  const nlohmann::json map = nlohmann::json::parse(R"({
    "type": "map", "orientation": "orthogonal", "infinite": false,
    "width": 6, "height": 2, "tilewidth": 16, "tileheight": 16,
    "layers": [{"type": "tilelayer", "name": "Ground", "width": 6, "height": 2, "visible": true,
                "data": [0, 0, 0, 0, 0, 0,
                         7, 7, 7, 7, 7, 7]}]})");
  std::optional<nlohmann::json> node = TiledMap::ToNode(map, "LevelObject/Level1", "LevelObject/Level1.tmj");
  ASSERT_TRUE(node);
  BuildObjects(*node, "LevelObject/Level1.tmj");
  GameObject* box = Box("Box", {3.0f, 3.0f});
  PhysicsSteps(80);
  // The filled second row covers y 0 to 1, so the box of height 1 rests with its centre at 1.5.
  EXPECT_NEAR(Pos(box).y, 1.5f, 0.03f);
  GameObject* layer = GameObject::Find("Level1/Ground");
  ASSERT_NE(layer, nullptr);
  EXPECT_NE(layer->GetComponent<TileColliders>(), nullptr);
  EXPECT_EQ(layer->tag, "TiledPhysic");
}

TEST_F(PhysicsTileTest, ChangedCellsAreBuiltAgainOnRequest) {
  GameObject* tiles = Grid({"####"});
  PhysicsSteps(1);
  EXPECT_TRUE(Physics2D::OverlapPoint({1.5f, 0.5f}));
  // Writing to the cells does not go through the collider, so Rebuild is called before the next
  // step. Index 1 is the cell from x 1 to 2; its left neighbour must still be hit afterwards.
  Get<TileGrid>(tiles).data[1] = 0;
  Get<TileColliders>(tiles).Rebuild();
  PhysicsSteps(1);
  EXPECT_FALSE(Physics2D::Linecast({1.5f, 3.0f}, {1.5f, -3.0f}));
  EXPECT_TRUE(Physics2D::Linecast({0.5f, 3.0f}, {0.5f, -3.0f}));
}

}  // namespace
