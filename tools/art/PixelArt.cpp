/*
 * Reads a line-based drawing language, in which each character of a row is a pixel coloured by a
 * palette, and paints the result as one sprite sheet. BuildSheet works in passes: it collects the
 * sprites as grids of characters, checks the whole, gives each grid a place, then paints and
 * records its cut. Copies and variants duplicate grids already read, so what they refer to must
 * stand above them. Colours are looked up only while painting. The first error ends the work, and
 * SheetJson turns a finished sheet into text.
 */
#include "tools/art/PixelArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace art {
namespace {

// Cells are palette characters, not colours, row by row, w * h of them. w stays 0 until the first
// row fixes it, and pivot and border are kept as written, before any scaling.
struct Grid {
  std::string name;
  int w = 0, h = 0;
  std::vector<char> cells;  // rows from the top
  float pivotX = 0.5f, pivotY = 0.5f;
  std::optional<std::array<int, 4>> border;
  bool shade = true;
  // Has no range check of its own; a caller must make sure that x and y lie inside the grid.
  char At(int x, int y) const { return cells[static_cast<std::size_t>(y * w + x)]; }
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string StripComment(const std::string& line) {
  // '#' starts a comment only at the start of a word, so it can't be a palette character.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  }
  return line;
}

// Six digits get a full alpha, so "FF8000" becomes 0xFF8000FF; eight digits carry their own.
// "none" is fully clear. The length is checked first because eight digits fill the 32 bits
// exactly.
std::optional<std::uint32_t> ParseColour(const std::string& s) {
  if (s == "none") return 0u;
  if (s.size() != 6 && s.size() != 8) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : s) {
    v <<= 4;
    if (c >= '0' && c <= '9') v |= static_cast<std::uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') v |= static_cast<std::uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') v |= static_cast<std::uint32_t>(c - 'A' + 10);
    else return std::nullopt;
  }
  return s.size() == 6 ? (v << 8) | 0xFFu : v;
}

std::optional<float> ParseFloat(const std::string& s) {
  try {
    std::size_t used = 0;
    float v = std::stof(s, &used);
    // The whole word must be a number: "1.5x" uses 3 of its 4 characters and is refused. Infinity
    // and NaN parse but are refused too, while stof throws for words that hold no number.
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// Goes through ParseFloat, so "4.0" and "1e2" pass as 4 and 100 while "2.5" doesn't. The bounds
// are inclusive, and those used here are small enough for a float to hold exactly.
std::optional<int> ParseInt(const std::string& s, int lo, int hi) {
  std::optional<float> f = ParseFloat(s);
  if (!f || *f != std::floor(*f) || *f < static_cast<float>(lo) || *f > static_cast<float>(hi)) return std::nullopt;
  return static_cast<int>(*f);
}

// Moves red, green and blue toward the other colour and keeps c's own alpha. t must stay within 0
// to 1, or a channel could leave its 8 bits and spill into its neighbour. Example: 128 toward 255
// by 0.3 is 166.1, rounded to 166.
std::uint32_t Mix(std::uint32_t c, std::uint32_t toward, float t) {
  std::uint32_t out = c & 0xFFu;
  for (int shift : {24, 16, 8}) {
    const float a = static_cast<float>((c >> shift) & 0xFFu), b = static_cast<float>((toward >> shift) & 0xFFu);
    out |= static_cast<std::uint32_t>(std::lround(a + (b - a) * t)) << shift;
  }
  return out;
}

}  // namespace

std::optional<Sheet> BuildSheet(std::string_view source, std::string_view label, std::string* error) {
  Sheet sheet;
  int scale = 1;
  std::optional<char> outline;
  bool shade = false;
  int gridColumns = 0;
  std::string prefix;
  std::map<char, std::uint32_t> palette;
  std::vector<Grid> grids;
  int lineNo = 0;
  // Returns nullopt so that callers can write "return fail(...)". The checks after the reading
  // loop use it too, and there lineNo is the last line of the source.
  auto fail = [&](const std::string& why) {
    if (error) *error = std::string(label) + ":" + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  auto find = [&](const std::string& name) -> const Grid* {
    for (const Grid& g : grids) {
      if (g.name == name) return &g;
    }
    return nullptr;
  };

  std::istringstream in{std::string(source)};
  enum class Mode { Top, Palette, Rows } mode = Mode::Top;
  for (std::string raw; std::getline(in, raw);) {
    ++lineNo;
    // A source with Windows line ends must read the same; left in place, the '\r' would count as a
    // pixel of the row.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // Rows are handled before words are split and comments stripped, so '#' has no special meaning
    // in them. A blank line ends the drawing.
    if (mode == Mode::Rows) {
      std::string row = raw;
      while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.pop_back();
      if (row.empty()) {
        mode = Mode::Top;
        continue;
      }
      Grid& g = grids.back();
      // The first row sets the width for the rest. As trailing blanks are cut, clear pixels at the
      // right edge must be drawn with a palette character, such as one set to "none".
      if (g.w == 0) g.w = static_cast<int>(row.size());
      if (static_cast<int>(row.size()) != g.w) return fail("row is " + std::to_string(row.size()) + " wide, the sprite " + std::to_string(g.w));
      for (char c : row) {
        if (!palette.count(c)) return fail(std::string("'") + c + "' is not in the palette");
      }
      g.cells.insert(g.cells.end(), row.begin(), row.end());
      g.h++;
      continue;
    }
    const std::vector<std::string> w = Words(StripComment(raw));
    if (w.empty()) continue;
    if (mode == Mode::Palette) {
      // There is no end mark for the palette: the first line that isn't one character and a colour
      // closes it and is then read as a command below. A single character with a bad colour is an
      // error, not the end.
      if (w[0].size() == 1 && w.size() == 2) {
        std::optional<std::uint32_t> c = ParseColour(w[1]);
        if (!c) return fail("bad colour '" + w[1] + "'");
        // A character given again replaces its colour, also for sprites drawn above, since they
        // store characters.
        palette[w[0][0]] = *c;
        continue;
      }
      mode = Mode::Top;
    }
    const std::string& key = w[0];
    if (key == "image" && w.size() == 2) {
      if (w[1].find('/') != std::string::npos || !w[1].ends_with(".png")) return fail("image must be a .png file name beside the source");
      sheet.image = w[1];
    } else if (key == "ppu" && w.size() == 2) {
      std::optional<float> v = ParseFloat(w[1]);
      if (!v || *v <= 0.0f) return fail("ppu must be a positive number");
      sheet.pixelsPerUnit = *v;
    } else if (key == "scale" && w.size() == 2) {
      std::optional<int> v = ParseInt(w[1], 1, 16);
      if (!v) return fail("scale must be 1..16");
      scale = *v;
    } else if (key == "outline" && w.size() == 2 && w[1].size() == 1) {
      outline = w[1][0];
    } else if (key == "shade" && w.size() == 1) {
      shade = true;
    } else if (key == "layout" && w.size() == 3 && w[1] == "grid") {
      std::optional<int> v = ParseInt(w[2], 1, 256);
      if (!v) return fail("grid columns must be 1..256");
      gridColumns = *v;
    } else if (key == "prefix" && w.size() == 2) {
      prefix = w[1];
    } else if (key == "palette" && w.size() == 1) {
      mode = Mode::Palette;
    } else if (key == "sprite" && w.size() >= 2) {
      // Names become keys in the JSON, where a second sprite of the same name would replace the
      // first. The prefix is common to all, so checking without it is enough.
      if (find(w[1])) return fail("sprite '" + w[1] + "' is drawn twice");
      Grid g;
      g.name = w[1];
      for (std::size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "pivot") {
          // For "sprite a pivot 0.5" i is 2 and there are 4 words, so 2 + 2 >= 4 catches the
          // missing number before it is read.
          if (i + 2 >= w.size()) return fail("pivot needs two numbers");
          std::optional<float> px = ParseFloat(w[i + 1]), py = ParseFloat(w[i + 2]);
          if (!px || !py) return fail("pivot needs two numbers");
          g.pivotX = *px;
          g.pivotY = *py;
          i += 2;
        } else if (w[i] == "border") {
          if (i + 4 >= w.size()) return fail("border needs four whole numbers");
          std::array<int, 4> b{};
          for (int k = 0; k < 4; ++k) {
            std::optional<int> v = ParseInt(w[i + 1 + static_cast<std::size_t>(k)], 0, 4096);
            if (!v) return fail("border needs four whole numbers");
            b[static_cast<std::size_t>(k)] = *v;
          }
          g.border = b;
          i += 4;
        } else if (w[i] == "noshade") {
          g.shade = false;
        } else {
          return fail("unknown sprite option '" + w[i] + "'");
        }
      }
      grids.push_back(std::move(g));
      // Rows must follow at once: a blank line straight after the sprite line leaves it with no
      // rows, which is reported once reading is over.
      mode = Mode::Rows;
    } else if (key == "copy" && w.size() >= 3) {
      const Grid* from = find(w[2]);
      if (!from) return fail("copy of unknown sprite '" + w[2] + "'");
      if (find(w[1])) return fail("sprite '" + w[1] + "' is drawn twice");
      // A full copy, taken before the push_back below, which may move the grids and leave "from"
      // pointing at freed memory.
      Grid g = *from;
      g.name = w[1];
      for (std::size_t i = 3; i < w.size(); ++i) {
        if (w[i] == "flipx") {
          for (int y = 0; y < g.h; ++y) std::reverse(g.cells.begin() + y * g.w, g.cells.begin() + (y + 1) * g.w);
          // The pivot is a fraction of the width, so mirroring turns 0.25 into 0.75 and keeps it
          // on the same drawn spot.
          g.pivotX = 1.0f - g.pivotX;
        } else if (w[i] == "flipy") {
          // Half the height is enough, as each step swaps two rows: of 5 rows, 0 and 4 then 1 and
          // 3 change places and the middle one stays.
          for (int y = 0; y < g.h / 2; ++y) {
            std::swap_ranges(g.cells.begin() + y * g.w, g.cells.begin() + (y + 1) * g.w, g.cells.begin() + (g.h - 1 - y) * g.w);
          }
          g.pivotY = 1.0f - g.pivotY;
        } else {
          return fail("unknown copy option '" + w[i] + "'");
        }
      }
      grids.push_back(std::move(g));
    } else if (key == "variant" && w.size() >= 3) {
      std::map<char, char> swap;
      for (std::size_t i = 3; i < w.size(); ++i) {
        if (w[i].size() != 3 || w[i][1] != '=' || !palette.count(w[i][0]) || !palette.count(w[i][2])) {
          return fail("a colour swap is written a=b with both in the palette");
        }
        swap[w[i][0]] = w[i][2];
      }
      // Collected apart, because adding to grids inside the loop over it would invalidate the
      // loop.
      std::vector<Grid> made;
      for (const Grid& g : grids) {
        if (!g.name.starts_with(w[1])) continue;
        Grid v = g;
        // The leading part is exchanged and the rest kept: with "hero_" and "red_", "hero_run"
        // becomes "red_run". Names that differed before still differ, so the new ones can clash
        // only with sprites already there.
        v.name = w[2] + g.name.substr(w[1].size());
        if (find(v.name)) return fail("variant sprite '" + v.name + "' is drawn twice");
        for (char& c : v.cells) {
          // Each cell is looked up once by its original character, so "a=b b=a" exchanges the two
          // colours instead of chaining them.
          if (auto it = swap.find(c); it != swap.end()) c = it->second;
        }
        made.push_back(std::move(v));
      }
      if (made.empty()) return fail("no sprite starts with '" + w[1] + "'");
      for (Grid& g : made) grids.push_back(std::move(g));
    } else {
      return fail("can't read '" + key + "' here");
    }
  }
  if (sheet.image.empty()) return fail("the source names no image");
  if (grids.empty()) return fail("the source draws no sprite");
  for (const Grid& g : grids) {
    if (g.h == 0) return fail("sprite '" + g.name + "' has no rows");
  }
  // Checked only here because the outline line may stand above the palette.
  if (outline && !palette.count(*outline)) return fail("the outline colour is not in the palette");

  // Place the sprites: a grid of equal cells, or rows up to 256 pixels wide with a pixel between.
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  int sheetW = 0, sheetH = 0;
  if (gridColumns > 0) {
    const int cw = grids[0].w, ch = grids[0].h;
    for (std::size_t i = 0; i < grids.size(); ++i) {
      if (grids[i].w != cw || grids[i].h != ch) return fail("grid sprite '" + grids[i].name + "' is not the size of the first");
      // Cells fill from left to right, then down: with 4 columns, sprite 6 goes to column 2 of row
      // 1, both counted from 0.
      places.push_back({static_cast<int>(i % static_cast<std::size_t>(gridColumns)) * cw,
                        static_cast<int>(i / static_cast<std::size_t>(gridColumns)) * ch});
    }
    // Fewer sprites than columns make the sheet narrower. The row count is rounded up: 10 sprites
    // in 4 columns give (10 + 3) / 4 = 3 rows.
    sheetW = std::min<int>(gridColumns, static_cast<int>(grids.size())) * cw;
    sheetH = static_cast<int>((grids.size() + static_cast<std::size_t>(gridColumns) - 1) / static_cast<std::size_t>(gridColumns)) * ch;
  } else {
    // The limit grows to the widest sprite if that exceeds 256, so each sprite fits in a row by
    // itself. max_element needs at least one grid, which was checked above.
    const int maxW = std::max(256, std::max_element(grids.begin(), grids.end(), [](const Grid& a, const Grid& b) { return a.w < b.w; })->w);
    int x = 0, y = 0, rowH = 0;
    for (const Grid& g : grids) {
      // With sprites 100 wide, two go at x 0 and 101; the third would end at 302 and starts a new
      // row. x > 0 keeps a row from being closed while it is still empty.
      if (x > 0 && x + g.w > maxW) {
        x = 0;
        y += rowH + 1;
        rowH = 0;
      }
      places.push_back({x, y});
      // Measured before the gap is added to x, so the sheet has no empty column after its widest
      // row.
      sheetW = std::max(sheetW, x + g.w);
      rowH = std::max(rowH, g.h);
      x += g.w + 1;
    }
    sheetH = y + rowH;
  }

  Picture& pic = sheet.picture;
  pic.w = sheetW * scale;
  pic.h = sheetH * scale;
  pic.rgba.assign(static_cast<std::size_t>(pic.w) * static_cast<std::size_t>(pic.h), 0u);
  for (std::size_t i = 0; i < grids.size(); ++i) {
    const Grid& g = grids[i];
    std::vector<std::uint32_t> px(g.cells.size());
    // Outside the grid counts as not opaque, and so do cells drawn in the outline character, which
    // puts the shading on the body inside a hand-drawn outline. It looks at the characters, not at
    // px, so the order of painting doesn't matter.
    auto opaque = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < g.w && y < g.h && (palette[g.At(x, y)] & 0xFFu) != 0 &&
             (!outline || g.At(x, y) != *outline);
    };
    for (int y = 0; y < g.h; ++y) {
      for (int x = 0; x < g.w; ++x) {
        const char c = g.At(x, y);
        std::uint32_t colour = palette[c];
        if (shade && g.shade && opaque(x, y)) {
          // Light comes from the upper left: edges open to the left or top are brightened, the
          // others open to the right or bottom darkened. A pixel open on both sides, as in a line
          // one pixel wide, is brightened.
          if (!opaque(x - 1, y) || !opaque(x, y - 1)) {
            colour = Mix(colour, 0xFFFFFFFFu, 0.3f);
          } else if (!opaque(x + 1, y) || !opaque(x, y + 1)) {
            colour = Mix(colour, 0x000000FFu, 0.28f);
          }
        }
        // Only clear pixels beside an opaque one are filled, and diagonal neighbours don't count,
        // so corners stay open. The outline stays within the grid: a sprite drawn right up to its
        // border gets none on that side.
        if (outline && (colour & 0xFFu) == 0 &&
            (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1))) {
          colour = palette[*outline];
        }
        px[static_cast<std::size_t>(y * g.w + x)] = colour;
      }
    }
    for (int y = 0; y < g.h * scale; ++y) {
      for (int x = 0; x < g.w * scale; ++x) {
        // Each cell becomes a block of scale by scale equal pixels: at scale 3, output column 7
        // takes cell 7 / 3 = 2.
        pic.rgba[static_cast<std::size_t>((places[i].y * scale + y) * pic.w + places[i].x * scale + x)] =
            px[static_cast<std::size_t>((y / scale) * g.w + x / scale)];
      }
    }
    CutSprite cut;
    cut.name = prefix + g.name;
    cut.x = places[i].x * scale;
    cut.y = places[i].y * scale;
    cut.w = g.w * scale;
    cut.h = g.h * scale;
    cut.pivotX = g.pivotX;
    cut.pivotY = g.pivotY;
    if (g.border) {
      std::array<int, 4> b = *g.border;
      // The border is in pixels and must grow with the picture; the pivot is a fraction and stays
      // as it is.
      for (int& v : b) v *= scale;
      cut.border = b;
    }
    sheet.sprites.push_back(std::move(cut));
  }
  // Keeps the size in units: 16 pixels at 16 per unit become 64 at 64 with scale 4, one unit
  // either way.
  sheet.pixelsPerUnit *= static_cast<float>(scale);
  return sheet;
}

std::string SheetJson(const Sheet& sheet) {
  // The ordered type keeps keys as they are added, so sprites appear in the order of the sheet
  // instead of by name.
  nlohmann::ordered_json j;
  j["image"] = sheet.image;
  j["pixelsPerUnit"] = sheet.pixelsPerUnit;
  nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
  for (const CutSprite& s : sheet.sprites) {
    nlohmann::ordered_json e;
    e["rect"] = {s.x, s.y, s.w, s.h};
    e["pivot"] = {s.pivotX, s.pivotY};
    if (s.border) e["border"] = *s.border;
    sprites[s.name] = std::move(e);
  }
  j["sprites"] = std::move(sprites);
  // BuildAll compares this text byte for byte, so a change of indent or of the final newline makes
  // each .sheet.json already on disk count as different until it is written again.
  return j.dump(1) + "\n";
}

}  // namespace art
