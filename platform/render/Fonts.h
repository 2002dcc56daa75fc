#pragma once
// Fonts by family name and pixel size, opened once and kept. A family is a file under
// assets/Fonts ("<family>.ttf") or the system's DejaVu folder; bold and italic take the family's
// "-Bold", "-Oblique" (or "-Italic") files when they exist, else a synthetic style.
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts final {
 public:
  // nullptr (logged once per family) when no font file can be opened.
  static TTF_Font* Get(std::string_view family, bool bold, bool italic, int pixelSize);
  // Closes every font (and SDL_ttf itself).
  static void Reset();
};

}  // namespace engine
