/*
 * Checks text layout in three steps: rich text is parsed into styled runs, letters are
 * upper-cased, and lines are broken and measured. The last test puts the first two together
 * through a Text label. Widths are compared with measured words instead of fixed numbers, so the
 * expectations do not depend on exact font metrics.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Text.h"

namespace engine {
namespace {

struct RichCase {
  const char* text;
  const char* visible;  // with the tags honoured
  // Runs count stretches of text, not tags: "Get ", "200" and " coins" make three, while nested
  // tags around one word make one.
  int runs;
};

TEST(TextLayoutTest, RichTextTagsAreHonouredAndBrokenOnesStayText) {
  const RichCase cases[] = {
      {"plain", "plain", 1},
      {"Get <b>200</b> coins", "Get 200 coins", 3},
      {"<color=#FF0000>red</color> and <color=yellow>yellow</color>", "red and yellow", 3},
      {"<color=#FF000080>half</color>", "half", 1},
      {"<size=40>big</size> small", "big small", 2},
      {"a < b > c", "a < b > c", 1},                    // not a tag
      {"<color=nocolour>x</color>", "<color=nocolour>x</color>", 1},  // unknown colour: as written
      {"</b>stray", "</b>stray", 1},                   // closing what was never opened
      {"<b>unclosed", "unclosed", 1},
      {"<i><b>both</b></i>", "both", 1},
  };
  for (const RichCase& c : cases) {
    std::vector<TextRun> runs = TextLayout::Parse(c.text, true);
    std::string joined;
    for (const TextRun& r : runs) joined += r.text;
    EXPECT_EQ(joined, c.visible) << c.text;
    EXPECT_EQ(static_cast<int>(runs.size()), c.runs) << c.text;
    // StripTags must agree with the joined runs, so a tag is either honoured by both or left as
    // text by both.
    EXPECT_EQ(TextLayout::StripTags(c.text), c.visible) << c.text;
  }
  std::vector<TextRun> runs = TextLayout::Parse("<color=#FF000080>half</color>", true);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].hasColor);
  // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(runs[0].color.a, 128.0f / 255.0f, 1e-3f);
  runs = TextLayout::Parse("<b>x</b>", false);  // rich text off: shown as written
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<b>x</b>");
}

// Upper-casing has no single offset: é to É is 0x20 down, but ł to Ł is just 1. A byte that is not
// valid UTF-8 passes through unchanged, and the letters after it are still converted.
TEST(TextLayoutTest, UpperCaseCoversAccentsAndKeepsOtherCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"abc xyz", "ABC XYZ"},
      {"\u00d75 coins", "\u00d75 COINS"},  // the multiplication sign is not a letter
      {"caf\u00e9 \u00fcber", "CAF\u00c9 \u00dcBER"},
      {"\u0142\u00f3d\u017a", "\u0141\u00d3D\u0179"},
      {"\u03b1\u03b2\u03b3 \u0434\u0430", "\u0391\u0392\u0393 \u0414\u0410"},
      {"\xff broken", "\xff BROKEN"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(TextLayout::ToUpper(in), out) << in;
  // The sign takes two bytes in UTF-8, so these three bytes count as two code points.
  EXPECT_EQ(TextLayout::CodePointCount("\u00d72"), 2u);
}

TEST(TextLayoutTest, LinesBreakAtNewlinesAndWrapAtTheWidth) {
  TextStyle style;
  style.fontSize = 20.0f;
  EXPECT_EQ(TextLayout::Lines(style, "Video is not available\nPlease try again!", 0).size(), 2u);
  const float one = TextLayout::PreferredSize(style, "word").x;
  ASSERT_GT(one, 0.0f);
  // A width of 2.5 words holds two words and the space between them but not three, so four words
  // need two lines. The width of 0 above sets no limit; there only the newline breaks.
  std::vector<TextLine> wrapped = TextLayout::Lines(style, "word word word word", one * 2.5f);
  EXPECT_EQ(wrapped.size(), 2u);
  for (const TextLine& l : wrapped) EXPECT_LE(l.width, one * 2.5f);
  style.wrap = false;
  EXPECT_EQ(TextLayout::Lines(style, "word word word word", one * 2.5f).size(), 1u);
  // Larger text is wider, and two lines are taller than one.
  TextStyle big = style;
  big.fontSize = 40.0f;
  // Doubling the font size should about double the width; 1.8 leaves room for rounding.
  EXPECT_GT(TextLayout::PreferredSize(big, "word").x, one * 1.8f);
  EXPECT_GT(TextLayout::PreferredSize(style, "a\nb").y, TextLayout::PreferredSize(style, "a").y * 1.8f);
}

TEST(TextLayoutTest, LabelShowsItsTextStrippedAndUpperCased) {
  Text t;
  t.text = "Get <color=#FFFF00>5</color> \u00d7 coins";
  EXPECT_EQ(t.VisibleText(), "Get 5 \u00d7 coins");
  t.uppercase = true;
  EXPECT_EQ(t.VisibleText(), "GET 5 \u00d7 COINS");
  // Upper-casing works on what is visible. With rich text off the tags are visible too, so they
  // are upper-cased as well.
  t.supportRichText = false;
  EXPECT_EQ(t.VisibleText(), "GET <COLOR=#FFFF00>5</COLOR> \u00d7 COINS");
}

}  // namespace
}  // namespace engine
