// The art tool: pixel-art text made into pictures and cut data, and the committed sheets kept
// equal to their sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/art/ArtBuild.h"
#include "tools/art/PixelArt.h"

namespace {

constexpr const char* kHead =
    "image t.png\n"
    "ppu 16\n"
    "palette\n"
    ". none\n"
    "k 101010\n"
    "r c04040\n"
    "b 4040c0\n";

// A source that does not build is recorded as a failure with its message, and the empty sheet lets
// the calling test run on to its own checks.
art::Sheet Build(const std::string& body) {
  std::string error;
  std::optional<art::Sheet> sheet = art::BuildSheet(std::string(kHead) + body, "t.pix", &error);
  EXPECT_TRUE(sheet) << error;
  return sheet.value_or(art::Sheet{});
}

// The pointer leads into s.sprites, so it is good only while that sheet lives and its list is
// unchanged. Names are the finished ones, prefix included.
const art::CutSprite* Cut(const art::Sheet& s, const std::string& name) {
  for (const art::CutSprite& c : s.sprites) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

TEST(PixelArtTest, EveryCommittedSheetMatchesItsSource) {
  const std::vector<std::string> problems = art::BuildAll(BRUMO_ASSETS_DIR, false);
  // One failure per problem, so a single run names them together instead of stopping at the first.
  for (const std::string& p : problems) ADD_FAILURE() << p << " (run brumo_art to remake it)";
}

TEST(PixelArtTest, RowsBecomePixelsAndSpritesAreCutWhereTheyWereDrawn) {
  const art::Sheet s = Build(
      "sprite a pivot 0.5 0\n"
      "rb\n"
      "br\n"
      "\n"
      "sprite b\n"
      "k\n");
  ASSERT_EQ(s.sprites.size(), 2u);
  // Pixels are addressed as x, y from the top left: "rb" is row 0 and "br" is row 1.
  EXPECT_EQ(s.picture.At(0, 0), 0xc04040ffu);
  EXPECT_EQ(s.picture.At(1, 0), 0x4040c0ffu);
  EXPECT_EQ(s.picture.At(1, 1), 0xc04040ffu);
  const art::CutSprite* b = Cut(s, "b");
  ASSERT_NE(b, nullptr);
  // One clear pixel between sprites, so neighbours never bleed into each other.
  EXPECT_EQ(b->x, 3);
  EXPECT_EQ(s.picture.At(b->x, b->y), 0x101010ffu);
  // Sprite a fills columns 0 and 1, column 2 is the gap, and b starts at 3. A clear pixel is 0 in
  // its alpha as well as its colour.
  EXPECT_EQ(s.picture.At(2, 0), 0u);
  EXPECT_FLOAT_EQ(Cut(s, "a")->pivotY, 0.0f);
}

TEST(PixelArtTest, TheOutlineWrapsTheDrawingAndTheLightComesFromTheTopLeft) {
  const art::Sheet s = Build(
      "outline k\n"
      "shade\n"
      "sprite a\n"
      ".....\n"
      ".rrr.\n"
      ".rrr.\n"
      ".rrr.\n"
      ".....\n");
  // The 3 x 3 drawing covers 1..3 both ways inside a 5 x 5 field, which leaves a one-pixel margin
  // for the outline. Pixels beside or below the drawing take it; (0, 0) touches the drawing only
  // diagonally and does not.
  EXPECT_EQ(s.picture.At(0, 2), 0x101010ffu) << "left of the drawing";
  EXPECT_EQ(s.picture.At(2, 4), 0x101010ffu) << "below the drawing";
  EXPECT_EQ(s.picture.At(0, 0), 0u) << "corners stay clear";
  // Opposite corners of the drawing and its centre: the corner towards the light must come out
  // brighter than the palette colour, the far one darker, and the centre unchanged.
  const std::uint32_t lit = s.picture.At(1, 1), mid = s.picture.At(2, 2), dark = s.picture.At(3, 3);
  EXPECT_EQ(mid, 0xc04040ffu);
  // Shifting by 24 leaves the red byte, 0xc0 for the unshaded colour, so brightness is compared on
  // one channel.
  EXPECT_GT(lit >> 24, mid >> 24);
  EXPECT_LT(dark >> 24, mid >> 24);
}

TEST(PixelArtTest, CopiesVariantsScaleAndPrefixMakeNamedSprites) {
  const art::Sheet s = Build(
      "scale 2\n"
      "prefix p_\n"
      "sprite hero_a pivot 0.25 0.5 border 1 0 0 0\n"
      "rb\n"
      "\n"
      "copy hero_b hero_a flipx\n"
      "variant hero_ fire_ r=k\n");
  // Two drawn or copied sprites, hero_a and hero_b, and a variant of each, since the variant line
  // works on every name that starts with hero_.
  ASSERT_EQ(s.sprites.size(), 4u);
  // Pixels per unit grow with the scale, 16 x 2 = 32, so a sprite keeps its size in units: 2 / 16
  // is the same as 4 / 32.
  EXPECT_FLOAT_EQ(s.pixelsPerUnit, 32.0f);
  const art::CutSprite* b = Cut(s, "p_hero_b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->w, 4);
  EXPECT_EQ(b->h, 2);
  // Mirroring moves the pivot too: 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(b->pivotX, 0.75f);
  // The row "rb" becomes "br", so blue is now at the left.
  EXPECT_EQ(s.picture.At(b->x, b->y), 0x4040c0ffu) << "mirrored";
  EXPECT_EQ(s.picture.At(b->x + 1, b->y + 1), 0x4040c0ffu) << "each source pixel is 2 x 2";
  const art::CutSprite* fire = Cut(s, "p_fire_a");
  ASSERT_NE(fire, nullptr);
  // The variant swaps r for k, and the first pixel of hero_a is r.
  EXPECT_EQ(s.picture.At(fire->x, fire->y), 0x101010ffu);
  ASSERT_TRUE(Cut(s, "p_hero_a")->border);
  // Borders are measured in picture pixels, so 1 becomes 2 at scale 2.
  EXPECT_EQ((*Cut(s, "p_hero_a")->border)[0], 2);
}

TEST(PixelArtTest, AGridLaysEqualCellsWithoutGaps) {
  const art::Sheet s = Build(
      "layout grid 2\n"
      "sprite a\nr\n\nsprite b\nb\n\nsprite c\nk\n");
  // Two columns of 1 x 1 cells: a and b fill the first row and c wraps to (0, 1). With the gaps of
  // the other layout the picture would be wider than 2.
  EXPECT_EQ(s.picture.w, 2);
  EXPECT_EQ(s.picture.h, 2);
  EXPECT_EQ(Cut(s, "c")->x, 0);
  EXPECT_EQ(Cut(s, "c")->y, 1);
}

TEST(PixelArtTest, BadSourcesNameTheLineAndTheFault) {
  struct Case {
    const char* body;
    const char* says;
  };
  // Each body breaks one rule after the valid header, so the expected words can come only from
  // that rule. The last body is empty: a header alone is refused too.
  const Case cases[] = {
      {"sprite a\nrz\n", "'z' is not in the palette"},
      {"sprite a\nrr\nr\n", "row is 1 wide"},
      {"sprite a\nr\n\nsprite a\nr\n", "drawn twice"},
      {"copy b a\n", "unknown sprite 'a'"},
      {"sprite a\nr\n\nvariant a b r=q\n", "a=b"},
      {"sprite a\nr\n\nvariant x y r=b\n", "no sprite starts with 'x'"},
      {"layout grid 2\nsprite a\nr\n\nsprite b\nrr\n", "not the size of the first"},
      {"sprite a pivot 0.5\nr\n", "pivot needs two numbers"},
      {"scale 0\n", "scale must be 1..16"},
      {"colour r\n", "can't read 'colour'"},
      {"", "draws no sprite"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(art::BuildSheet(std::string(kHead) + c.body, "t.pix", &error)) << c.body;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.body << " gave: " << error;
    // rfind from position 0 can match only there, so this asks that the message begin with the
    // source's name.
    EXPECT_EQ(error.rfind("t.pix:", 0), 0u) << error;
  }
  std::string error;
  EXPECT_FALSE(art::BuildSheet("palette\nr 12345g\n", "t.pix", &error));
  EXPECT_NE(error.find("t.pix:2: bad colour"), std::string::npos) << error;
  // The image name may not lead out of the source's own directory.
  EXPECT_FALSE(art::BuildSheet("image ../t.png\n", "t.pix", &error));
  EXPECT_NE(error.find("beside the source"), std::string::npos) << error;
}

TEST(PixelArtTest, TheSheetFileCarriesRectsPivotsAndBorders) {
  const art::Sheet s = Build("sprite a pivot 0 1 border 1 2 3 4\nrrrr\n");
  const nlohmann::json j = nlohmann::json::parse(art::SheetJson(s));
  EXPECT_EQ(j["image"], "t.png");
  EXPECT_EQ(j["pixelsPerUnit"], 16.0);
  // The rect is x, y, width, height: four pixels in one row, placed at the origin.
  EXPECT_EQ(j["sprites"]["a"]["rect"], nlohmann::json({0, 0, 4, 1}));
  EXPECT_EQ(j["sprites"]["a"]["pivot"], nlohmann::json({0.0, 1.0}));
  EXPECT_EQ(j["sprites"]["a"]["border"], nlohmann::json({1, 2, 3, 4}));
}

}  // namespace
