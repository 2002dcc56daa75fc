/*
 * Turns text with optional markup into measured lines. Parse splits the text into runs of one
 * look, Lines breaks the runs into words and fills lines with them, and PreferredSize adds those
 * lines up. Widths come from a font opened at one fixed size and are scaled to the wanted size,
 * with rough estimates when no font can be had. The small UTF-8 decoder and encoder serve
 * upper-casing and counting.
 */
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/render/Fonts.h"

namespace engine {
namespace {

// Widths are measured at this size and scaled, so layout does not depend on the drawing scale.
constexpr int kMeasureSize = 64;

// Needs i < s.size() and moves i on by at least one byte, so loops over it end. A bad or cut-off
// sequence gives 0xFFFD and uses up one byte. E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
std::uint32_t Decode(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The bounds test comes first, so a sequence cut off at the end is never read past it.
  auto cont = [&](std::size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
  auto at = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
  if (c < 0x80) {
    i += 1;
    return c;
  }
  if ((c & 0xE0) == 0xC0 && cont(1)) {
    std::uint32_t cp = ((c & 0x1Fu) << 6) | at(1);
    i += 2;
    return cp;
  }
  if ((c & 0xF0) == 0xE0 && cont(1) && cont(2)) {
    std::uint32_t cp = ((c & 0x0Fu) << 12) | (at(1) << 6) | at(2);
    i += 3;
    return cp;
  }
  if ((c & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
    std::uint32_t cp = ((c & 0x07u) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
    i += 4;
    return cp;
  }
  i += 1;
  return 0xFFFD;
}

// The reverse of Decode: 0xE9 becomes the two bytes C3 A9.
void Encode(std::uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Maps one code point to one code point, so letters whose capital form is several letters, like
// 0xDF, stay as they are, as does anything outside the ranges below.
std::uint32_t Upper(std::uint32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c == 0xB5) return 0x39C;
  // 0xF7 is the division sign, which sits among the small letters.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs capitals and small letters, mostly even then odd.
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // These don't follow the pairing: dotless i has the plain capital I, 0x178 is already a
    // capital, and the others have no partner beside them.
    if (c == 0x131) return 'I';
    if (c == 0x138 || c == 0x149 || c == 0x178 || c == 0x17F) return c;
    // In these stretches the capital is odd, so 0x13A goes to 0x139; elsewhere it is even, so
    // 0x101 goes to 0x100.
    if (oddPairs) return (c % 2 == 0) ? c - 1 : c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  // Final sigma shares its capital with the ordinary one; subtracting 32 would land on an
  // unassigned code point.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  // This Cyrillic row lies 80 above its capitals: 0x451 goes to 0x401.
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr NamedColor kColors[] = {
    {"black", {0, 0, 0, 1}},          {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},            {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},           {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},         {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},           {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},  {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.647f, 0, 1}},    {"purple", {0.5f, 0, 0.5f, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}}, {"silver", {0.753f, 0.753f, 0.753f, 1}},
};

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts a table name or # with 6 or 8 hex digits, bare or in matching quotes. On false, out is
// left untouched.
bool ParseColor(std::string_view v, Color& out) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    // Alpha starts at 1 for the six-digit form; #ff8000 gives 1, about 0.502, 0 and 1.
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t k = 0; k < v.size() / 2; ++k) {
      const int hi = Hex(v[2 * k]), lo = Hex(v[2 * k + 1]);
      if (hi < 0 || lo < 0) return false;
      ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }
  for (const auto& n : kColors) {
    if (n.name == v) {
      out = n.color;
      return true;
    }
  }
  return false;
}

// The last colour or size opened is in force, and closing it brings back the one around it. Each
// kind is tracked apart, so tags may close in a different order than they opened.
struct TagState {
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
  int italic = 0;
};

// Applies a tag; false when it is not one we know (it then stays as text).
bool ApplyTag(std::string_view tag, TagState& st) {
  auto lower = [](std::string_view s) {
    std::string o(s);
    for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
  };
  const std::string t = lower(tag);
  if (t == "b") return ++st.bold, true;
  // A closing tag with nothing open is refused, so it shows up as text.
  if (t == "/b") return st.bold > 0 ? (--st.bold, true) : false;
  if (t == "i") return ++st.italic, true;
  if (t == "/i") return st.italic > 0 ? (--st.italic, true) : false;
  if (t == "/color") return st.colors.empty() ? false : (st.colors.pop_back(), true);
  if (t == "/size") return st.sizes.empty() ? false : (st.sizes.pop_back(), true);
  if (t.starts_with("color=")) {
    Color c;
    if (!ParseColor(std::string_view(tag).substr(6), c)) return false;
    st.colors.push_back(c);
    return true;
  }
  if (t.starts_with("size=")) {
    std::string_view v = std::string_view(t).substr(5);
    if (v.ends_with("px")) v.remove_suffix(2);
    float size = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The whole value must be a number; writing the test as !(size > 0) turns away NaN along with
    // zero and negatives.
    if (ec != std::errc() || p != v.data() + v.size() || !(size > 0)) return false;
    st.sizes.push_back(size);
    return true;
  }
  return false;
}

TextRun RunFor(const TagState& st) {
  TextRun r;
  r.bold = st.bold > 0;
  r.italic = st.italic > 0;
  if (!st.colors.empty()) {
    r.color = st.colors.back();
    r.hasColor = true;
  }
  if (!st.sizes.empty()) r.size = st.sizes.back();
  return r;
}

// Compares everything but the text; a colour counts only when it was set.
bool SameLook(const TextRun& a, const TextRun& b) {
  return a.bold == b.bold && a.italic == b.italic && a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color) &&
         a.size == b.size;
}

void Append(std::vector<TextRun>& runs, const TextRun& look, std::string_view text) {
  if (text.empty()) return;
  if (!runs.empty() && SameLook(runs.back(), look)) {
    runs.back().text += text;
    return;
  }
  TextRun r = look;
  r.text = std::string(text);
  runs.push_back(std::move(r));
}

// Measured on the regular face, so bold or italic words don't change the line height. A line skip
// of 76 at size 64 gives 1.1875, or 23.75 for size 20 at spacing 1.
float LineHeight(const TextStyle& style, float size) {
  TTF_Font* f = Fonts::Get(style.font, false, false, kMeasureSize);
  const float skip = f ? static_cast<float>(TTF_FontLineSkip(f)) / kMeasureSize : 1.17f;
  return size * skip * style.lineSpacing;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<TextRun> TextLayout::Parse(std::string_view text, bool richText) {
  std::vector<TextRun> runs;
  if (!richText) {
    if (!text.empty()) runs.push_back(TextRun{std::string(text)});
    return runs;
  }
  TagState st;
  std::size_t i = 0;
  std::size_t plainStart = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      // In "a < b <b>c" the first < pairs with the > of the real tag and is not known; the scan
      // then moves on by one character and still finds <b>.
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        // Tried on a copy, because the text before the tag must still go out with the old look,
        // and a refused tag must change nothing.
        TagState next = st;
        if (ApplyTag(tag, next)) {
          Append(runs, RunFor(st), text.substr(plainStart, i - plainStart));
          st = std::move(next);
          i = close + 1;
          plainStart = i;
          continue;
        }
      }
    }
    ++i;
  }
  Append(runs, RunFor(st), text.substr(plainStart));
  return runs;
}

std::string TextLayout::StripTags(std::string_view text) {
  std::string out;
  for (const TextRun& r : Parse(text, true)) out += r.text;
  return out;
}

std::string TextLayout::ToUpper(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t start = i;
    const std::uint32_t cp = Decode(utf8, i);
    // A real U+FFFD in the text takes three bytes, so a length of one can only mean a broken byte.
    if (cp == 0xFFFD && i - start == 1) {
      out += utf8[start];  // keep broken bytes as they are
      continue;
    }
    Encode(Upper(cp), out);
  }
  return out;
}

std::size_t TextLayout::CodePointCount(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size(); ++n) Decode(utf8, i);
  return n;
}

float TextLayout::MeasureRun(const TextStyle& style, const TextRun& run, float size) {
  if (run.text.empty()) return 0.0f;
  const bool bold = run.bold || style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic;
  const bool italic = run.italic || style.fontStyle == FontStyle::Italic || style.fontStyle == FontStyle::BoldAndItalic;
  TTF_Font* f = Fonts::Get(style.font, bold, italic, kMeasureSize);
  int w = 0, h = 0;
  // Without a font, each code point counts as 0.6 of the size: five of them at size 20 make 60.
  if (!f || TTF_SizeUTF8(f, run.text.c_str(), &w, &h) != 0) {
    return 0.6f * size * static_cast<float>(CodePointCount(run.text));
  }
  return static_cast<float>(w) * size / kMeasureSize;
}

// Words are measured one by one and their widths summed. Explicit newlines break lines whether or
// not wrapping is on.
std::vector<TextLine> TextLayout::Lines(const TextStyle& style, std::string_view text, float width) {
  std::vector<TextRun> runs = Parse(text, style.richText);
  if (style.uppercase) {
    for (TextRun& r : runs) r.text = ToUpper(r.text);
  }
  // There is always at least one line, so empty text still has a height.
  std::vector<TextLine> lines(1);
  auto sizeOf = [&](const TextRun& r) { return r.size > 0.0f ? r.size : style.fontSize; };
  auto addWord = [&](const TextRun& look, std::string_view word) {
    TextLine& line = lines.back();
    TextRun r = look;
    r.text = std::string(word);
    line.width += MeasureRun(style, r, sizeOf(r));
    line.height = std::max(line.height, LineHeight(style, sizeOf(r)));
    if (!line.runs.empty() && SameLook(line.runs.back(), r)) {
      line.runs.back().text += r.text;
    } else {
      line.runs.push_back(std::move(r));
    }
  };
  // Goes back through as many runs as hold nothing but trailing spaces, and drops runs that become
  // empty. The line's height is kept.
  auto trimTrailing = [&](TextLine& line) {
    while (!line.runs.empty()) {
      TextRun& last = line.runs.back();
      std::size_t n = last.text.size();
      while (n > 0 && IsSpace(last.text[n - 1])) --n;
      if (n == last.text.size()) break;
      TextRun cut = last;
      cut.text = last.text.substr(n);
      line.width -= MeasureRun(style, cut, sizeOf(cut));
      last.text.resize(n);
      if (!last.text.empty()) break;
      line.runs.pop_back();
    }
    // Pieces measured apart need not add up exactly, so the subtraction can dip below zero.
    line.width = std::max(0.0f, line.width);
  };
  const bool wrapping = style.wrap && width > 0.0f;
  for (const TextRun& run : runs) {
    std::string_view rest = run.text;
    while (!rest.empty()) {
      if (rest[0] == '\n') {
        // A blank line takes the height of the run its newline is in.
        if (lines.back().height == 0.0f) lines.back().height = LineHeight(style, sizeOf(run));
        lines.emplace_back();
        rest.remove_prefix(1);
        continue;
      }
      // One word with the spaces after it.
      std::size_t end = 0;
      while (end < rest.size() && rest[end] != '\n' && !IsSpace(rest[end])) ++end;
      while (end < rest.size() && IsSpace(rest[end])) ++end;
      std::string_view word = rest.substr(0, end);
      rest.remove_prefix(end);
      // The first word on a line is never tested, so one wider than the limit stands alone and
      // sticks out instead of being split.
      if (wrapping && !lines.back().runs.empty()) {
        TextRun probe = run;
        std::size_t wordLen = word.size();
        while (wordLen > 0 && IsSpace(word[wordLen - 1])) --wordLen;
        // Spaces after the word don't count towards the fit: at width 100 a line of 60 still takes
        // a word of 40, and its spaces are trimmed later. The 1e-3 below absorbs rounding.
        probe.text = std::string(word.substr(0, wordLen));
        if (lines.back().width + MeasureRun(style, probe, sizeOf(probe)) > width + 1e-3f) {
          trimTrailing(lines.back());
          lines.emplace_back();
        }
      }
      addWord(run, word);
    }
  }
  for (TextLine& line : lines) {
    // Lines ended by a newline or by the end of the text have not been trimmed yet; a second pass
    // over wrapped ones changes nothing.
    trimTrailing(line);
    // Reached for empty text and for the line after a final newline, which have no run to take a
    // size from.
    if (line.height == 0.0f) line.height = LineHeight(style, style.fontSize);
  }
  return lines;
}

// The widest line by the sum of line heights; empty text gives zero width and the height of one
// line.
Vector2 TextLayout::PreferredSize(const TextStyle& style, std::string_view text, float width) {
  TextStyle s = style;
  s.wrap = style.wrap && width > 0.0f;
  float w = 0.0f, h = 0.0f;
  for (const TextLine& l : Lines(s, text, width)) {
    w = std::max(w, l.width);
    h += l.height;
  }
  return {w, h};
}

}  // namespace engine
