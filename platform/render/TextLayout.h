#pragma once
// Text set in a box: fonts (SDL_ttf over DejaVu), UTF-8, line breaks and word wrap, alignment,
// upper-casing and rich-text tags (<b>, <i>, <color=#RRGGBB[AA]> or <color=name>, <size=N>),
// which are honoured when rich text is on and shown as written otherwise.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct TextStyle {
  std::string font = "DejaVuSans";  // a file under assets/Fonts or the system's DejaVu folder
  float fontSize = 14.0f;           // line height unit, in the units of the box
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool uppercase = false;
  bool wrap = true;  // wrap at the box width; false lets lines run past it
  float lineSpacing = 1.0f;
};

// A stretch of a line with one look.
struct TextRun {
  std::string text;
  Color color = Color::white();
  bool hasColor = false;  // false: the text's own colour
  bool bold = false;
  bool italic = false;
  float size = 0.0f;  // 0: the style's size
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0.0f;   // in box units
  float height = 0.0f;  // in box units
};

class TextLayout final {
 public:
  // Tags parsed into runs; with rich text off the whole text is one run. Unknown or broken tags stay as text.
  static std::vector<TextRun> Parse(std::string_view text, bool richText);
  // The text without its tags (what a reader sees).
  static std::string StripTags(std::string_view text);
  // Upper case for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic; other characters as they are.
  static std::string ToUpper(std::string_view utf8);
  // Number of code points; broken bytes count one each.
  static std::size_t CodePointCount(std::string_view utf8);

  // Lines of the text in a box of `width` (wrapping when the style says so).
  static std::vector<TextLine> Lines(const TextStyle& style, std::string_view text, float width);
  // Size of the text unwrapped (or wrapped at `width` when positive).
  static Vector2 PreferredSize(const TextStyle& style, std::string_view text, float width = 0.0f);
  // Width of one run of text at a size, in those units; 0 without a font.
  static float MeasureRun(const TextStyle& style, const TextRun& run, float size);
};

}  // namespace engine
