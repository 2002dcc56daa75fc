#pragma once
// Sprites by name. Every PNG under the assets folder is a sprite named after its file (without
// the extension); a sheet file "<name>.sheet.json" beside a picture cuts named sprites out of it:
//
//   {"image": "hero.png", "pixelsPerUnit": 100,
//    "sprites": {"hero_run1": {"rect": [0, 0, 32, 32], "pivot": [0.5, 0]},
//                "panel": {"rect": [40, 0, 24, 24], "border": [8, 8, 8, 8]},
//                "coin": {"size": [0.5, 0.5]}}}
//
// Rectangles are pixels from the picture's top-left corner; the pivot runs 0..1 from the bottom
// left (centre by default); a border (left, bottom, right, top pixels) is what sliced drawing
// keeps unstretched. An entry with only a "size" (world units) and no picture is a
// placeholder of that size. Pictures made at run time (downloaded bytes) are added by name too.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

struct SDL_Surface;

namespace engine {

// Pixels at each side that a sliced drawing keeps unstretched.
struct SpriteBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

struct SpriteInfo {
  std::string name;
  std::string image;  // picture key (resource label or runtime key); empty for a placeholder
  Rect rect;          // pixels in the picture, from its top-left corner
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  Vector2 placeholderSize;  // world units, for entries without a picture
  SpriteBorder border;

  bool HasPicture() const { return !image.empty(); }
  // World units at scale 1.
  Vector2 size() const;
};

class Sprites final {
 public:
  // nullptr when no sprite has that name (nothing is logged: a placeholder is drawn instead).
  static std::shared_ptr<const SpriteInfo> Find(std::string_view name);
  static bool Exists(std::string_view name) { return Find(name) != nullptr; }
  // Every known name, sorted.
  static std::vector<std::string> Names();

  // A sprite covering a whole picture decoded from PNG or JPEG bytes; nullopt (and a logged
  // error) when the bytes are not a picture. The name is `nameHint` made unique.
  static std::optional<std::string> CreateFromImageBytes(std::span<const std::uint8_t> bytes,
                                                         std::string_view nameHint = "image");
  static void Remove(std::string_view name);

  // The decoded picture (RGBA), loaded on first use and kept; nullptr when it can't be read.
  static SDL_Surface* Picture(const std::string& imageKey);
  // Changes whenever a picture or sprite is added or removed, so caches know to drop textures.
  static std::uint64_t Generation();

  // Forgets every sprite and picture; the catalog is read again from Resources::Root() next time.
  static void Reset();

  // A stable colour for a name, for placeholders.
  static Color PlaceholderColor(std::string_view name);
};

}  // namespace engine
