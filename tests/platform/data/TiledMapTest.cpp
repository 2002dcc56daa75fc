/*
 * Follows a Tiled map from its JSON into a template and on to live objects: a TileGrid for a tile
 * layer, template copies or bare markers for map objects, and a root component filled from the
 * map's properties. Tiled measures pixels from the top left with y down, the engine uses units
 * with y up, so positions are flipped over the map height and scaled, here 16 px to a unit. A
 * faulty layer, object or property is reported and left out, while a map that is unusable as a
 * whole gives no template.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/TileGrid.h"
#include "platform/engine/TiledMap.h"
#include "tests/platform/data/DataFixtures.h"

namespace datatest {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// 4 x 3 tiles of 16 px: the map is 48 px high.
constexpr const char* kLevelMap = R"({
  "type": "map", "orientation": "orthogonal", "infinite": false,
  "width": 4, "height": 3, "tilewidth": 16, "tileheight": 16,
  "properties": [
    {"name": "rootComponent", "type": "string", "value": "DataTestMapRoot"},
    {"name": "typeMap", "type": "int", "value": 7},
    {"name": "par", "type": "float", "value": 1.5},
    {"name": "sky", "type": "color", "value": "#ff336699"},
    {"name": "start", "type": "object", "value": 3},
    {"name": "music", "type": "file", "value": "../Music/Theme.json"}
  ],
  "layers": [
    {"type": "tilelayer", "name": "Ground", "width": 4, "height": 3, "visible": true,
     "properties": [{"name": "tag", "type": "string", "value": "TiledPhysic"},
                    {"name": "layer", "type": "int", "value": 9}],
     "data": [0, 0, 0, 0,
              0, 5, 0, 0,
              1, 2, 2147483651, 3]},
    {"type": "group", "name": "Things", "offsetx": 16, "offsety": 0, "layers": [
      {"type": "objectgroup", "name": "Items", "objects": [
        {"id": 1, "name": "Coin A", "type": "Prefabs/Items/Coin", "x": 0, "y": 16, "width": 16, "height": 16,
         "rotation": 0, "visible": true,
         "properties": [{"name": "DataTestMover.speed", "type": "float", "value": 4.5},
                        {"name": "label", "type": "string", "value": "gold"},
                        {"name": "target", "type": "object", "value": 3}]},
        {"id": 2, "type": "Prefabs/Items/Missing", "x": 0, "y": 0, "width": 16, "height": 16},
        {"id": 3, "name": "Spawn", "x": 32, "y": 40, "point": true, "width": 0, "height": 0},
        {"id": 4, "class": "Prefabs/Items/Coin", "gid": 7, "x": 16, "y": 48, "width": 16, "height": 16,
         "visible": false},
        {"id": 5, "name": "Gate", "x": 0, "y": 0, "width": 32, "height": 16, "rotation": 90}
      ]}
    ]}
  ]
})";

constexpr const char* kCoin = R"({"name": "Coin", "tag": "Coin",
  "components": [{"type": "DataTestMover", "speed": 1}, {"type": "DataTestOther", "hp": 1}]})";

class DataTiledTest : public DataTest {
 protected:
  // Runs before each test body, so the coin file is in place when the map is loaded; an object
  // whose type can't be loaded as a template is left out of the map.
  DataTiledTest() {
    assets.Write("Prefabs/Items/Coin.json", kCoin);
    assets.Write("LevelObject/Level1.tmj", kLevelMap);
  }
};

TEST_F(DataTiledTest, MapBecomesATemplateWithGridsObjectsAndRootFields) {
  GameObject* level = Instantiate(TemplateRef("LevelObject/Level1"));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->name, "Level1");
  // Only the object whose type isn't a template is left out.
  EXPECT_TRUE(log.Has("LevelObject/Level1.tmj: object 2: type 'Prefabs/Items/Missing' is not a loadable template"))
      << log.All();
  EXPECT_EQ(log.Errors().size(), 1u) << log.All();

  GameObject* ground = Child(level, "Ground");
  ASSERT_NE(ground, nullptr);
  // The layer properties "tag" and "layer" go to the object itself and not to its TileGrid.
  EXPECT_EQ(ground->tag, "TiledPhysic");
  EXPECT_EQ(ground->layer, 9);
  auto* grid = ground->GetComponent<TileGrid>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->width, 4);
  EXPECT_EQ(grid->height, 3);
  EXPECT_EQ(grid->tileWidth, 16);
  EXPECT_EQ(grid->layerName, "Ground");
  // 2147483651 is 0x80000003: the top bit is Tiled's horizontal flip flag, and gid 3 is left
  // without it.
  EXPECT_THAT(grid->data, ElementsAre(0, 0, 0, 0, 0, 5, 0, 0, 1, 2, 3, 3));  // flip flags dropped
  // Rows count from the top, so (1, 1) is data[1 * 4 + 1] = 5 and (0, 2) is data[8] = 1. Columns
  // -1 and 4 need a range check: plain indexing would read index 7, a cell of the row above, for
  // (-1, 2), and index 12, past the end, for (4, 2).
  EXPECT_TRUE(grid->IsSolid(1, 1));
  EXPECT_FALSE(grid->IsSolid(0, 1));
  EXPECT_TRUE(grid->IsSolid(0, 2));
  EXPECT_FALSE(grid->IsSolid(-1, 2));
  EXPECT_FALSE(grid->IsSolid(4, 2));

  GameObject* items = Child(level, "Things/Items");
  ASSERT_NE(items, nullptr);
  ExpectNear(Child(level, "Things")->transform()->localPosition, {1, 0, 0});  // 16 px of offset
  ASSERT_EQ(items->transform()->childCount(), 4);

  // Rectangle at (0,16) 16x16: centre (8,24) px, so (0.5, 1.5) in the map, plus the group offset.
  GameObject* coin = Child(items, "Coin A");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->tag, "Coin");
  // y is flipped over the map height, (48 - 24) / 16 = 1.5; x is 8 / 16 = 0.5 plus 1 from the
  // group.
  ExpectNear(coin->transform()->position(), {1.5f, 1.5f, 0});
  auto* mover = coin->GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  // "DataTestMover.speed" names its component, while "label" has no prefix and lands on the
  // component that declares it.
  EXPECT_FLOAT_EQ(mover->speed, 4.5f);
  EXPECT_EQ(coin->GetComponent<Other>()->label, "gold");
  GameObject* spawn = Child(items, "Spawn");
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(mover->target.Get(), spawn);          // object property: a reference to that object's copy
  EXPECT_TRUE(spawn->Components().size() == 1u);  // a marker: only its transform
  // A point has no size, so no centre is worked out: x is 32 / 16 + 1 = 3 and y is (48 - 40) / 16
  // = 0.5.
  ExpectNear(spawn->transform()->position(), {3.0f, 0.5f, 0});

  // Tile object anchored bottom-left at (16,48): centre (24,40) px; hidden in Tiled, inactive here.
  GameObject* tileCoin = items->transform()->GetChild(2)->gameObject();
  // Object 4 has no name and takes that of its template. It is at index 2 because object 2 was
  // left out. Its type stands under "class", which works like "type".
  EXPECT_EQ(tileCoin->name, "Coin");
  ExpectNear(tileCoin->transform()->position(), {2.5f, 0.5f, 0});
  EXPECT_FALSE(tileCoin->activeSelf());

  // Turned 90 degrees clockwise about its top-left corner: the centre swings to (-8, 16) px.
  GameObject* gate = Child(items, "Gate");
  ASSERT_NE(gate, nullptr);
  // The centre is (16, 8) px from the corner. A clockwise turn with y down makes (x, y) into (-y,
  // x), so x is -8 / 16 + 1 = 0.5 and y is (48 - 16) / 16 = 2.
  ExpectNear(gate->transform()->position(), {0.5f, 2.0f, 0});
  // Clockwise 90 is -90 with y up, which reads back as 270.
  EXPECT_NEAR(gate->transform()->localEulerAngles().z, 270.0f, 1e-3f);

  auto* root = level->GetComponent<MapRoot>();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->typeMap, 7);
  EXPECT_FLOAT_EQ(root->par, 1.5f);
  // Tiled puts alpha first, #AARRGGBB, whereas a colour string in a component field has it last.
  // Without the reordering, red would become ff instead of 33.
  EXPECT_EQ(root->sky, (Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f}));
  EXPECT_EQ(root->start.Get(), spawn);
  // A file property is relative to the map's folder: LevelObject/../Music/Theme.json becomes
  // Music/Theme, without the extension.
  EXPECT_EQ(root->music.path, "Music/Theme");
}

TEST_F(DataTiledTest, GridCellsFollowTheLevelInTheWorld) {
  GameObject* holder = engine.CreateGameObject("PosMap");
  holder->transform()->localPosition = {10, -1, 0};
  GameObject* level = Instantiate(TemplateRef("LevelObject/Level1"), holder->transform());
  ASSERT_NE(level, nullptr);
  auto* grid = Child(level, "Ground")->GetComponent<TileGrid>();
  TileGrid::CellBounds b = grid->WorldCellBounds(1, 1);  // the middle row
  // The middle of 3 rows lies between y = 1 and y = 2 in the map. The holder at (10, -1) moves the
  // cell to x from 11 to 12 and y from 0 to 1.
  EXPECT_EQ(b.min, Vector2(11, 0));
  EXPECT_EQ(b.max, Vector2(12, 1));
  EXPECT_EQ(grid->WorldCellCenter(0, 2), Vector2(10.5f, -0.5f));
  // Starting at -1 shows that the call really wrote both results.
  int x = -1;
  int y = -1;
  EXPECT_TRUE(grid->WorldToCell({11.5f, 0.5f}, x, y));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  // 9.5 is -0.5 in the map, which a plain cast to int would turn into column 0. 1e30 doesn't fit
  // in an int at all, so the range has to be checked before the conversion.
  EXPECT_FALSE(grid->WorldToCell({9.5f, 0.5f}, x, y));
  EXPECT_FALSE(grid->WorldToCell({1e30f, 0.5f}, x, y));
}

TEST_F(DataTiledTest, SceneNodesCanPlaceAMapLikeAnyTemplate) {
  std::vector<GameObject*> roots = BuildObjects(json::parse(R"([{"template": "LevelObject/Level1", "name": "L",
      "components": [{"type": "DataTestMapRoot", "typeMap": 9}]}])"),
                                                "Scenes/Play.json");
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->name, "L");
  // The node's entry patches the root component that the map made, 9 over 7, and leaves its other
  // fields alone, so start still leads to the Spawn of this copy.
  EXPECT_EQ(roots[0]->GetComponent<MapRoot>()->typeMap, 9);
  EXPECT_EQ(roots[0]->GetComponent<MapRoot>()->start.Get(), Child(roots[0], "Things/Items/Spawn"));
}

struct BadMap {
  const char* name;
  const char* map;
  // What follows the map's path in the log, beginning at the colon.
  const char* message;
  bool loads;  // the template still loads, without the bad part
};

class DataBadMapTest : public DataTest, public ::testing::WithParamInterface<BadMap> {};

TEST_P(DataBadMapTest, IsReportedWithTheMapFile) {
  const BadMap& c = GetParam();
  assets.Write("LevelObject/Bad.tmj", c.map);
  std::shared_ptr<const Template> t = Resources::LoadTemplate("LevelObject/Bad");
  EXPECT_EQ(t != nullptr, c.loads);
  EXPECT_TRUE(log.Has(std::string("LevelObject/Bad.tmj") + c.message)) << log.All();
  if (t) {
    GameObject* go = Instantiate(t);
    ASSERT_NE(go, nullptr);
    EXPECT_NE(Child(go, "Good"), nullptr);
  }
}

// Puts the tested layer after Good in a map of 2 x 1 tiles, so complete tile data has 2 gids.
#define MAP(layers)                                                                                              \
  "{\"width\": 2, \"height\": 1, \"tilewidth\": 8, \"tileheight\": 8, \"layers\": [{\"type\": \"objectgroup\", " \
  "\"name\": \"Good\", \"objects\": []}, " layers "]}"

// ShortData has 1 gid where 2 * 1 are needed; Compressed has the right number and is refused for
// its compression alone. The cases marked false concern the map as a whole, so there is no part
// that could be dropped to save the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataBadMapTest,
    ::testing::Values(
        BadMap{"Base64", MAP(R"({"type": "tilelayer", "name": "G", "encoding": "base64", "data": "AAAA"})"),
               ": layer 'G': 'base64' tile data is not supported", true},
        BadMap{"Compressed",
               MAP(R"({"type": "tilelayer", "name": "G", "encoding": "csv", "compression": "zlib", "data": [0, 0]})"),
               ": layer 'G': compressed tile data is not supported", true},
        BadMap{"ShortData", MAP(R"({"type": "tilelayer", "name": "G", "data": [0]})"),
               ": layer 'G': tile data must be an array of width * height gids", true},
        BadMap{"TiledTemplate",
               MAP(R"({"type": "objectgroup", "name": "O", "objects": [{"id": 4, "template": "a.tx"}]})"),
               ": object 4: Tiled object templates (.tx) are not supported", true},
        BadMap{"UnknownLayer", MAP(R"({"type": "stuff", "name": "S"})"), ": layer 'S': unknown layer type 'stuff'",
               true},
        BadMap{"PropertiesWithoutRoot",
               R"({"width": 1, "height": 1, "tilewidth": 8, "tileheight": 8,
                   "properties": [{"name": "typeMap", "type": "int", "value": 1}],
                   "layers": [{"type": "objectgroup", "name": "Good", "objects": []}]})",
               ": map: properties 'typeMap' have no rootComponent to fill", true},
        BadMap{"Infinite", R"({"width": 1, "height": 1, "tilewidth": 8, "tileheight": 8, "infinite": true})",
               ": infinite maps are not supported", false},
        BadMap{"Isometric", R"({"width": 1, "height": 1, "tilewidth": 8, "tileheight": 8, "orientation": "isometric"})",
               ": only orthogonal maps are supported", false},
        BadMap{"NoSize", R"({"width": 0, "height": 1, "tilewidth": 8, "tileheight": 8})",
               ": width, height, tilewidth and tileheight must be positive integers", false},
        BadMap{"NotJson", "{\"width\": 1,\n\"height\": }", ":2: ", false}),
    [](const ::testing::TestParamInfo<BadMap>& p) { return std::string(p.param.name); });

#undef MAP

TEST_F(DataTest, FilePropertiesResolveAgainstTheMapFolder) {
  const json map = json::parse(R"({"width": 1, "height": 1, "tilewidth": 8, "tileheight": 8,
    "properties": [{"name": "rootComponent", "value": "DataTestMapRoot"},
                   {"name": "music", "type": "file", "value": "./Sub/../Theme.tmj"},
                   {"name": "title", "type": "file", "value": "../../../Escape.json"}]})");
  std::optional<json> node = TiledMap::ToNode(map, "Levels/World1/Map", "Levels/World1/Map.tmj");
  ASSERT_TRUE(node.has_value());
  const json& entry = (*node)["components"][0];
  // "./Sub/../Theme.tmj" comes down to Theme next to the map. The title goes three folders up from
  // Levels/World1, which is only two deep, so it would leave the root and isn't rewritten.
  EXPECT_EQ(entry["music"], "Levels/World1/Theme");
  EXPECT_EQ(entry["title"], "../../../Escape.json");  // left for the path check to refuse
}

}  // namespace
}  // namespace datatest
