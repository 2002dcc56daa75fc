// A map's tile layer drawn as Tiled shows it: each cell its own tile from the layer's tileset.
#include "world/GroundView.h"

#include <gtest/gtest.h>

#include "platform/engine/TileGrid.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileRenderer.h"
#include "tests/support/TestGame.h"

namespace {

// The sprite lookup is checked as a plain function; then a small TileGrid layer is built and
// stepped once to see which renderers GroundView makes from it. With a tileset the layer becomes
// one TileRenderer holding a tile for each solid cell. With an empty tileset name it falls back to
// one tiled SpriteRenderer for each horizontal run.
TEST(GroundViewTest, AGidNamesItsTileInTheTileset) {
  struct Case {
    const char* tileset;
    int firstGid;
    int gid;
    const char* sprite;
  };
  // The suffix is gid minus firstGid: 5 - 1 gives tiles_spring_4 and 12 - 11 gives tiles_winter_1.
  // Gid 0, a gid below firstGid and an empty tileset name all give an empty sprite name.
  const Case cases[] = {
      {"tiles_spring", 1, 1, "tiles_spring_0"}, {"tiles_spring", 1, 5, "tiles_spring_4"},
      {"tiles_spring", 1, 0, ""},               {"tiles_winter", 11, 12, "tiles_winter_1"},
      {"tiles_winter", 11, 3, ""},              {"", 1, 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GroundView::TileSprite(c.tileset, c.firstGid, c.gid), c.sprite) << c.tileset << " " << c.gid;
  }
}

class GroundViewLayerTest : public support::GameTest {
 protected:
  // A 3 x 2 layer: top row "1 . 2", bottom row "3 3 .".
  engine::GameObject* Layer(const std::string& tileset) {
    engine::GameObject* go = MakeObject("Ground");
    auto* grid = go->AddComponent<engine::TileGrid>();
    grid->width = 3;
    grid->height = 2;
    grid->data = {1, 0, 2, 3, 3, 0};
    auto* view = go->AddComponent<GroundView>();
    view->tileset = tileset;
    view->sortingOrder = 4;
    Step();
    return go;
  }
};

TEST_F(GroundViewLayerTest, EachSolidCellShowsItsOwnTileAtItsPlace) {
  engine::GameObject* go = Layer("tiles_spring");
  auto tiles = engine.FindObjectsOfType<engine::TileRenderer>();
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0]->sortingOrder, 4);
  EXPECT_TRUE(tiles[0]->transform()->IsChildOf(go->transform()));
  const std::vector<engine::TileRenderer::Tile>& t = tiles[0]->tiles;
  // Two of the six cells are 0 and make no tile. Index 3 is the second 3 of the bottom row, in
  // column 1, so its centre is (1.5, 0.5).
  ASSERT_EQ(t.size(), 4u);
  // Rows run from the top of the map; the bottom row sits at local y 0..1.
  EXPECT_EQ(t[0].sprite, "tiles_spring_0");
  EXPECT_EQ(t[0].center, engine::Vector2(0.5f, 1.5f));
  EXPECT_EQ(t[1].sprite, "tiles_spring_1");
  EXPECT_EQ(t[1].center, engine::Vector2(2.5f, 1.5f));
  EXPECT_EQ(t[3].sprite, "tiles_spring_2");
  EXPECT_EQ(t[3].center, engine::Vector2(1.5f, 0.5f));
}

TEST_F(GroundViewLayerTest, WithoutATilesetEachRunIsOneTiledSprite) {
  Layer("");
  auto runs = engine.FindObjectsOfType<engine::SpriteRenderer>();
  ASSERT_EQ(runs.size(), 3u);  // "1", "2" on top; "3 3" below
  EXPECT_EQ(runs[2]->size, engine::Vector2(2, 1));
  EXPECT_EQ(runs[2]->drawMode, engine::SpriteDrawMode::Tiled);
  EXPECT_EQ(runs[2]->sprite, "level_ground");
}

}  // namespace
