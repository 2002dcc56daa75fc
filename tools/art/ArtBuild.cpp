/*
 * Turns the .pix texts under a folder into a PNG and a .sheet.json beside each, or checks that the
 * two on disk still match their source. BuildAll gathers the sources, expands their includes, has
 * BuildSheet parse and draw the text, then writes both outputs or compares them with the fresh
 * result in memory. A source that fails adds a line to the returned list and the loop goes on with
 * the next. SavePng and LoadPng share one pixel layout with Picture: red in the highest byte,
 * alpha in the lowest.
 */
#include "tools/art/ArtBuild.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace art {
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, which the exact comparison of the JSON relies on. ok
// tells whether the file opened, so an empty file gives an empty text with ok true.
std::string ReadText(const fs::path& file, bool& ok) {
  std::ifstream in(file, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// "include NAME" lines become the lines of that file beside the source (one level deep), so
// sheets that differ only in colours share their drawings.
bool ExpandIncludes(std::string& text, const fs::path& dir, std::string& error) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("include ", 0) == 0) {
      const std::string name = line.substr(8);
      // Keeps includes in the source's own folder: "include ../a.pix" is refused, and so is an
      // empty name.
      if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        error = "include names a file beside the source: '" + name + "'";
        return false;
      }
      bool ok = false;
      out += ReadText(dir / name, ok);
      if (!ok) {
        error = "included file '" + name + "' can't be read";
        return false;
      }
      // Without this, an included file lacking a final newline would have its last line run
      // together with the next line of the source.
      if (!out.empty() && out.back() != '\n') out += '\n';
      continue;
    }
    out += line + "\n";
  }
  // Replaced only on success; the line numbers BuildSheet reports therefore count the expanded
  // text.
  text = std::move(out);
  return true;
}

}  // namespace

bool SavePng(const Picture& picture, const fs::path& file, std::string* error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, picture.w, picture.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  for (int y = 0; y < picture.h; ++y) {
    // Rows start a pitch apart, which may be more than 4 * w bytes, so the row address can't be
    // worked out from the width.
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < picture.w; ++x) {
      const std::uint32_t c = picture.At(x, y);
      // RGBA32 means the byte order R, G, B, A in memory on any machine: 0xFF8000FF is stored as
      // FF 80 00 FF.
      row[4 * x] = static_cast<Uint8>(c >> 24);
      row[4 * x + 1] = static_cast<Uint8>(c >> 16);
      row[4 * x + 2] = static_cast<Uint8>(c >> 8);
      row[4 * x + 3] = static_cast<Uint8>(c);
    }
  }
  const int rc = IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  if (rc != 0 && error) *error = IMG_GetError();
  return rc == 0;
}

bool LoadPng(const fs::path& file, Picture& out, std::string* error) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  // A PNG may load as paletted or without alpha; converting first lets the loop below read four
  // bytes per pixel whatever the file held.
  SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!s) {
    if (error) *error = IMG_GetError();
    return false;
  }
  out.w = s->w;
  out.h = s->h;
  out.rgba.assign(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h), 0u);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      std::uint32_t c = (std::uint32_t{row[4 * x]} << 24) | (std::uint32_t{row[4 * x + 1]} << 16) |
                        (std::uint32_t{row[4 * x + 2]} << 8) | row[4 * x + 3];
      if ((c & 0xFFu) == 0) c = 0;  // every fully clear pixel is the same
      out.rgba[static_cast<std::size_t>(y * s->w + x)] = c;
    }
  }
  SDL_FreeSurface(s);
  return true;
}

std::vector<std::string> BuildAll(const fs::path& root, bool write) {
  std::vector<std::string> problems;
  std::vector<fs::path> sources;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".pix") sources.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the list of problems come out in the same order
  // on each run.
  std::sort(sources.begin(), sources.end());
  for (const fs::path& src : sources) {
    const std::string label = src.lexically_relative(root).generic_string();
    bool ok = false;
    std::string text = ReadText(src, ok);
    std::string error;
    if (!ok) {
      problems.push_back(label + ": can't be read");
      continue;
    }
    if (!ExpandIncludes(text, src.parent_path(), error)) {
      problems.push_back(label + ": " + error);
      continue;
    }
    std::optional<Sheet> sheet = BuildSheet(text, label, &error);
    if (!sheet) {
      problems.push_back(error);
      continue;
    }
    const fs::path png = src.parent_path() / sheet->image;
    // The JSON takes its name from the picture, not from the source: an image "hero.png" gives
    // "hero.sheet.json".
    const fs::path json = src.parent_path() / (png.stem().string() + ".sheet.json");
    const std::string jsonText = SheetJson(*sheet);
    if (write) {
      if (!SavePng(sheet->picture, png, &error)) problems.push_back(label + ": " + error);
      std::ofstream out(json, std::ios::binary);
      out << jsonText;
      if (!out) problems.push_back(label + ": " + json.string() + " can't be written");
      continue;
    }
    // LoadPng reads fully clear pixels as 0, so the fresh picture must be treated alike; otherwise
    // a palette colour such as 12345600 would count as a difference.
    for (std::uint32_t& c : sheet->picture.rgba) {
      if ((c & 0xFFu) == 0) c = 0;
    }
    Picture onDisk;
    if (!LoadPng(png, onDisk, &error)) {
      problems.push_back(label + ": " + png.filename().string() + " is missing or unreadable");
    } else if (onDisk.w != sheet->picture.w || onDisk.h != sheet->picture.h || onDisk.rgba != sheet->picture.rgba) {
      problems.push_back(label + ": " + png.filename().string() + " differs from its source");
    }
    bool jsonOk = false;
    // ReadText has to stand on the left: it sets jsonOk, which the right side of the || then
    // reads.
    if (ReadText(json, jsonOk) != jsonText || !jsonOk) {
      problems.push_back(label + ": " + json.filename().string() + " is missing or differs from its source");
    }
  }
  return problems;
}

}  // namespace art
