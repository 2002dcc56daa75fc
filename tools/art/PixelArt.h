#pragma once
// Pixel-art sources as text, turned into a picture and the cut data the renderer reads.
//
//   image hero_sheet.png        picture written beside the source
//   ppu 32                      source pixels per local unit
//   scale 1                     each source pixel becomes scale x scale picture pixels
//   outline k                   transparent pixels touching the drawing get colour k
//   shade                       light from the top left: lit top/left edges, dark bottom/right
//   layout grid 8               same-size cells, 8 to a row, no gaps (tile sets); default packs rows
//   palette                     then one "<char> <RRGGBB[AA]>" or "<char> none" per line
//   sprite hero_idle pivot 0.5 0 border 4 4 4 4 noshade
//   ....kk....                  rows of palette characters, ended by a blank line
//   copy hero_fall hero_jump flipx
//   variant hero_ hero_fire_ r=w b=r   every sprite starting "hero_" again as "hero_fire_", recoloured
//   prefix tiles_spring         put before every sprite name in the sheet
//   include shapes.txt          (read by the build) the lines of a file beside the source
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Picture {
  int w = 0;
  int h = 0;
  std::vector<std::uint32_t> rgba;  // 0xRRGGBBAA, rows from the top
  std::uint32_t At(int x, int y) const { return rgba[static_cast<std::size_t>(y * w + x)]; }
};

struct CutSprite {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;  // picture pixels from the top left
  float pivotX = 0.5f, pivotY = 0.5f;
  std::optional<std::array<int, 4>> border;  // left, bottom, right, top in picture pixels
};

struct Sheet {
  std::string image;  // file name of the picture, beside the source
  float pixelsPerUnit = 16.0f;
  Picture picture;
  std::vector<CutSprite> sprites;
};

// nullopt with a message naming the line on a bad source.
std::optional<Sheet> BuildSheet(std::string_view source, std::string_view label, std::string* error);
// The sheet file the renderer reads ("<name>.sheet.json").
std::string SheetJson(const Sheet& sheet);

}  // namespace art
