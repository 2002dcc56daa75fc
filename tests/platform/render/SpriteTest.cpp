/*
 * Exercises sprites against real files: small helpers encode solid PNG pictures and write sheet
 * JSON into a temporary directory, UseAssets makes that directory the resource root, and the tests
 * then ask Sprites, SpriteRenderer and SortingLayer for answers. Tests that need files write them
 * before calling UseAssets. Sizes are checked in units, so the expected numbers are pixels divided
 * by pixels per unit.
 */
#include "platform/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/render/Renderer.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using rendertest::Near;
using rendertest::RenderTest;
using ::testing::HasSubstr;

// A solid RGBA picture as PNG bytes.
std::vector<std::uint8_t> PngBytes(int w, int h, SDL_Color c) {
  // The memory stream cannot grow, so the buffer is sized for the raw pixels plus 1024 bytes of
  // PNG overhead: 40 x 30 gives 4800 + 1024 = 5824. Passing 0 to IMG_SavePNG_RW keeps the stream
  // open, because its position afterwards is the encoded length used to cut off the unused tail.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w * h * 4 + 1024));
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  IMG_SavePNG_RW(s, rw, 0);
  out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

// The parent directory has to exist first, since ofstream creates files but not directories. The
// temporary stream closes at the end of its statement, so the text is on disk when this returns.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

void WritePng(const std::filesystem::path& p, int w, int h, SDL_Color c) {
  const std::vector<std::uint8_t> bytes = PngBytes(w, h, c);
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// GoogleTest builds a new fixture object for each test, so each starts with its own empty asset
// directory.
class SpriteTest : public RenderTest {
 protected:
  void UseAssets() { Resources::SetRoot(assets.path()); }
  support::TempDir assets;
};

TEST_F(SpriteTest, PicturesAndSheetsAreSpritesByName) {
  WritePng(assets / "Art/coin.png", 50, 20, {255, 0, 0, 255});
  WritePng(assets / "Art/sheet.png", 64, 32, {0, 0, 255, 255});
  WriteFile(assets / "Art/sheet.sheet.json", R"({"image": "sheet.png", "pixelsPerUnit": 32,
    "sprites": {"left": {"rect": [0, 0, 32, 32], "pivot": [0.5, 0]}, "ghost": {"size": [2, 0.5]}}})");
  UseAssets();
  auto coin = Sprites::Find("coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->size(), Vector2(0.5f, 0.2f));  // 100 pixels per unit by default
  auto left = Sprites::Find("left");
  ASSERT_TRUE(left);
  EXPECT_EQ(left->rect, Rect(0, 0, 32, 32));
  EXPECT_EQ(left->size(), Vector2(1, 1));
  EXPECT_EQ(left->pivot, Vector2(0.5f, 0));
  // An entry with a size but no rect has no picture, even though its sheet names an image. Its
  // size is already in units and is not divided by the sheet's 32 pixels per unit.
  auto ghost = Sprites::Find("ghost");
  ASSERT_TRUE(ghost);
  EXPECT_FALSE(ghost->HasPicture());
  EXPECT_EQ(ghost->size(), Vector2(2, 0.5f));
  EXPECT_FALSE(Sprites::Find("missing"));
}

// Three kinds of bad input: text that is not JSON, a rect with two numbers instead of four, and a
// PNG that does not decode. None may leave a sprite behind. The messages are joined into one
// string so the checks do not depend on the order in which files are read.
TEST_F(SpriteTest, BrokenSheetsAreLoggedAndSkipped) {
  WriteFile(assets / "a.sheet.json", "{ not json");
  WriteFile(assets / "b.sheet.json", R"({"image": "b.png", "sprites": {"bad": {"rect": [0, 0]}}})");
  WriteFile(assets / "c.png", "not a picture");
  UseAssets();
  EXPECT_TRUE(Sprites::Names().empty());
  std::string errors;
  for (const std::string& e : Logged(LogLevel::Error)) errors += e + "\n";
  EXPECT_THAT(errors, HasSubstr("a.sheet.json: not a sprite sheet"));
  EXPECT_THAT(errors, HasSubstr("sprite 'bad' needs a \"rect\""));
  EXPECT_THAT(errors, HasSubstr("c.png: not a readable PNG picture"));
}

// The second argument is only a wish for a name; callers must use the returned one, as the lookup
// here does. Bytes that do not decode, or no bytes, give no name.
TEST_F(SpriteTest, DownloadedBytesBecomeASpriteCoveringThePicture) {
  UseAssets();
  std::optional<std::string> name = Sprites::CreateFromImageBytes(PngBytes(40, 30, {0, 255, 0, 255}), "avatar");
  ASSERT_TRUE(name);
  auto s = Sprites::Find(*name);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->rect, Rect(0, 0, 40, 30));
  std::optional<std::string> second = Sprites::CreateFromImageBytes(PngBytes(2, 2, {0, 0, 0, 255}), "avatar");
  ASSERT_TRUE(second);
  EXPECT_NE(*second, *name);  // names are made unique
  const std::uint8_t junk[] = {1, 2, 3, 4};
  EXPECT_FALSE(Sprites::CreateFromImageBytes(junk));
  EXPECT_FALSE(Sprites::CreateFromImageBytes({}));
}

// Sources are added from the weakest to the strongest while the weaker ones stay in place, so each
// new answer proves an override. The collider query is set on the class rather than on this
// renderer, which is why the test clears it at the end.
TEST_F(SpriteTest, PlaceholderSizeComesFromSizeThenSpriteDataThenColliderThenOneUnit) {
  WriteFile(assets / "p.sheet.json", R"({"sprites": {"crate": {"size": [2, 3]}}})");
  UseAssets();
  SpriteRenderer* r = MakeSprite("thing", {0, 0, 0}, {});
  r->sprite = "nothing-by-this-name";
  EXPECT_EQ(r->LocalSize(), Vector2(1, 1));
  SpriteRenderer::SetColliderSizeQuery([](const GameObject&) { return std::optional<Vector2>(Vector2(0.5f, 4)); });
  EXPECT_EQ(r->LocalSize(), Vector2(0.5f, 4));
  r->sprite = "crate";
  EXPECT_EQ(r->LocalSize(), Vector2(2, 3));
  r->size = {7, 8};
  EXPECT_EQ(r->LocalSize(), Vector2(7, 8));
  SpriteRenderer::SetColliderSizeQuery({});
}

TEST_F(SpriteTest, BoundsFollowPivotScaleAndFlip) {
  WritePng(assets / "post.png", 100, 200, {255, 255, 255, 255});
  WriteFile(assets / "q.sheet.json", R"({"image": "post.png", "sprites": {"foot": {"rect": [0, 0, 100, 200], "pivot": [0, 0]}}})");
  UseAssets();
  SpriteRenderer* r = MakeSprite("p", {1, 2, 0}, {});
  r->sprite = "foot";  // 1 x 2 units, pivot at the lower left
  Bounds b = r->bounds();
  EXPECT_EQ(b.min(), Vector3(1, 2, 0));
  EXPECT_EQ(b.max(), Vector3(2, 4, 0));
  // The pivot stays at x = 1 and the doubled width now runs left, from 1 - 2 = -1 to 1. The
  // corners must still come out ordered, min below max, despite the negative scale.
  r->transform()->localScale = {-2, 1, 1};  // mirrored and doubled
  b = r->bounds();
  EXPECT_EQ(b.min(), Vector3(-1, 2, 0));
  EXPECT_EQ(b.max(), Vector3(1, 4, 0));
  r->transform()->localScale = {1, 1, 1};
  r->flipY = true;  // the pivot flips with the picture
  b = r->bounds();
  EXPECT_EQ(b.min(), Vector3(1, 0, 0));
  EXPECT_EQ(b.max(), Vector3(2, 2, 0));
}

TEST_F(SpriteTest, SortingLayersHaveTheGameOrderAndUnknownNamesDrawAsDefault) {
  EXPECT_LT(SortingLayer::GetLayerValueFromName("Default"), SortingLayer::GetLayerValueFromName("Map"));
  EXPECT_LT(SortingLayer::GetLayerValueFromName("Map"), SortingLayer::GetLayerValueFromName("BrumoPlayer"));
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), SortingLayer::GetLayerValueFromName("Default"));
  EXPECT_THAT(testing::PrintToString(Logged(LogLevel::Warning)), HasSubstr("unknown sorting layer 'Nope'"));
  // A list without Default still gets it, in first place, so unknown names keep a layer to fall
  // back on.
  SortingLayer::SetLayers({"Back", "Front"});
  EXPECT_EQ(SortingLayer::Layers(), (std::vector<std::string>{"Default", "Back", "Front"}));
}

TEST_F(SpriteTest, PlaceholderColoursAreStableAndDiffer) {
  EXPECT_EQ(Sprites::PlaceholderColor("hero"), Sprites::PlaceholderColor("hero"));
  EXPECT_FALSE(Sprites::PlaceholderColor("hero") == Sprites::PlaceholderColor("coin"));
  const Color c = Sprites::PlaceholderColor("anything");
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  // The gap between the strongest and weakest channel measures how colourful the result is; a grey
  // such as 0.5, 0.5, 0.5 would give 0.
  EXPECT_GT(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 0.3f);  // a colour, not a grey
}

}  // namespace
}  // namespace engine
