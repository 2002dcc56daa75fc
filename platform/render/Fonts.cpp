/*
 * Finds, opens and keeps SDL_ttf fonts. Get looks in the shared cache first, starts the library on
 * first need, then tries a list of file names from the closest style to the general fallback. The
 * cache owns the fonts it hands out, so callers must not close them or keep them past Reset.
 */
#include "platform/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";

struct FontCache final {
  bool ttfReady = false;
  std::map<std::tuple<std::string, bool, bool, int>, TTF_Font*> fonts;
  std::set<std::string> warned;
  ~FontCache() { Close(); }
  // Fonts must be closed before TTF_Quit shuts the library down. Clearing the flag lets a later
  // Get start it again.
  void Close() {
    for (auto& [key, font] : fonts) {
      if (font) TTF_CloseFont(font);
    }
    fonts.clear();
    if (ttfReady) TTF_Quit();
    ttfReady = false;
  }
};

FontCache& Cache() {
  static FontCache c;
  return c;
}

// The project's folder is searched before the system's, and .ttf before .otf. The error code form
// of the check keeps a missing folder from throwing.
std::optional<fs::path> FontFile(const std::string& name) {
  std::error_code ec;
  for (const fs::path& dir : {Resources::Root() / "Fonts", fs::path(kSystemFonts)}) {
    for (const char* ext : {".ttf", ".otf"}) {
      fs::path p = dir / (name + ext);
      if (fs::is_regular_file(p, ec)) return p;
    }
  }
  return std::nullopt;
}

}  // namespace

TTF_Font* Fonts::Get(std::string_view family, bool bold, bool italic, int pixelSize) {
  FontCache& c = Cache();
  // Clamped before the key is built, so requests for 600 and 512 share one font.
  pixelSize = std::clamp(pixelSize, 1, 512);
  const std::string fam = family.empty() ? std::string("DejaVuSans") : std::string(family);
  auto key = std::make_tuple(fam, bold, italic, pixelSize);
  // A stored nullptr is a hit too: a failed request is not tried again until Reset.
  if (auto it = c.fonts.find(key); it != c.fonts.end()) return it->second;
  if (!c.ttfReady) {
    if (TTF_Init() != 0) {
      Debug::LogError(fmt::format("the font library could not start: {}", TTF_GetError()));
      c.fonts[key] = nullptr;
      return nullptr;
    }
    c.ttfReady = true;
  }
  // Styled files first, then the plain family with a synthetic style.
  std::vector<std::pair<std::string, int>> candidates;
  if (bold && italic) {
    candidates.push_back({fam + "-BoldOblique", TTF_STYLE_NORMAL});
    candidates.push_back({fam + "-BoldItalic", TTF_STYLE_NORMAL});
  } else if (bold) {
    candidates.push_back({fam + "-Bold", TTF_STYLE_NORMAL});
  } else if (italic) {
    candidates.push_back({fam + "-Oblique", TTF_STYLE_NORMAL});
    candidates.push_back({fam + "-Italic", TTF_STYLE_NORMAL});
  }
  // Asking for bold "Foo" tries Foo-Bold as it is, then Foo with synthetic bold, then DejaVuSans
  // with synthetic bold.
  const int synthetic = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
  candidates.push_back({fam, synthetic});
  if (fam != "DejaVuSans") candidates.push_back({"DejaVuSans", synthetic});
  TTF_Font* font = nullptr;
  for (const auto& [name, style] : candidates) {
    std::optional<fs::path> file = FontFile(name);
    if (!file) continue;
    font = TTF_OpenFont(file->string().c_str(), pixelSize);
    if (font) {
      TTF_SetFontStyle(font, style);
      break;
    }
  }
  // The insert succeeds just the first time for a family, and runs only after a failure. Close
  // leaves this set alone, so Reset does not bring the message back.
  if (!font && c.warned.insert(fam).second) {
    Debug::LogError(fmt::format("no font file for '{}' in assets/Fonts or {}", fam, kSystemFonts));
  }
  c.fonts[key] = font;
  return font;
}

void Fonts::Reset() { Cache().Close(); }

}  // namespace engine
