// brumo_art [--check] [ASSETS_DIR]: makes every sprite sheet from its pixel-art source.
// brumo_art --preview SHEET.png OUT.png: the sheet enlarged 8 times over a sky colour, to look at.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "tools/art/ArtBuild.h"

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--preview") {
    art::Picture in, out;
    std::string error;
    if (!art::LoadPng(argv[2], in, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    constexpr int kZoom = 8;
    out.w = in.w * kZoom;
    out.h = in.h * kZoom;
    out.rgba.assign(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h), 0x6090d0ffu);
    for (int y = 0; y < out.h; ++y) {
      for (int x = 0; x < out.w; ++x) {
        const std::uint32_t c = in.At(x / kZoom, y / kZoom);
        if ((c & 0xFFu) > 0x80u) out.rgba[static_cast<std::size_t>(y * out.w + x)] = c | 0xFFu;
      }
    }
    return art::SavePng(out, argv[3], &error) ? 0 : 1;
  }
  bool check = false;
  std::string root = BRUMO_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--check") check = true;
    else root = a;
  }
  IMG_Init(IMG_INIT_PNG);
  const auto problems = art::BuildAll(root, !check);
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  IMG_Quit();
  return problems.empty() ? 0 : 1;
}
