/*
 * Keeps one process-wide catalog of sprites and decoded pictures, filled by walking the assets
 * root and extended at run time from image bytes. Lookups, listings, picture loads and run-time
 * creation run the scan first, which returns at once while the root is unchanged. The scan reads
 * only PNG headers and sheet text; pixels are decoded when a picture is first asked for, and the
 * surface or the failure is then remembered. The generation number rises when the set of sprites
 * changes, so that holders of derived data can notice. No lock guards the catalog, so calls must
 * not overlap between threads.
 */
#include "platform/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Surfaces are allocated by SDL and must go back through it, not through delete.
struct SurfaceDeleter final {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Sprite infos are shared, so one handed out by Find outlives its entry; surfaces have a single
// owner and die with theirs. The transparent comparator lets a string_view be looked up without
// building a string.
struct Catalog final {
  bool scanned = false;
  fs::path root;
  std::map<std::string, std::shared_ptr<const SpriteInfo>, std::less<>> sprites;
  std::map<std::string, fs::path, std::less<>> files;  // picture key -> file
  std::map<std::string, SurfacePtr, std::less<>> pictures;
  // Keys that could not be loaded, so each is tried and logged once until a rescan or Reset clears
  // the map.
  std::map<std::string, bool, std::less<>> failed;
  std::uint64_t generation = 1;
  // Survives a rescan and starts again at zero only after Reset.
  int runtimeCount = 0;
};

Catalog& Cat() {
  static Catalog c;
  return c;
}

// Width and height from a PNG's header, without decoding it.
bool PngSize(const fs::path& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  // The 8-byte signature, a 4-byte chunk length and a 4-byte chunk type come first, which puts the
  // width at offset 16 and the height at 20.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return false;
  // PNG numbers are big-endian: the bytes 0, 0, 1, 0 give 256 on any machine.
  auto be = [&](int at) {
    return (static_cast<std::uint32_t>(head[at]) << 24) | (static_cast<std::uint32_t>(head[at + 1]) << 16) |
           (static_cast<std::uint32_t>(head[at + 2]) << 8) | static_cast<std::uint32_t>(head[at + 3]);
  };
  const std::uint32_t pw = be(16), ph = be(20);
  // A side must be 1 to 32768 pixels, which also keeps the casts to int lossless.
  if (pw == 0 || ph == 0 || pw > 1u << 15 || ph > 1u << 15) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// Works on the path text alone, without touching the disk: root/ui/coin.png becomes "ui/coin.png",
// with forward slashes on every platform, so keys are the same everywhere.
std::string Label(const fs::path& file, const fs::path& root) {
  return file.lexically_relative(root).generic_string();
}

// The first definition wins, so the order in which Scan calls this decides between duplicates.
void AddSprite(Catalog& c, SpriteInfo info, const std::string& from) {
  if (c.sprites.count(info.name)) {
    Debug::LogWarning(fmt::format("{}: sprite '{}' is already defined; the first one is kept", from, info.name));
    return;
  }
  // Copied first, because the move on the next line may empty info.name.
  const std::string name = info.name;
  c.sprites.emplace(name, std::make_shared<const SpriteInfo>(std::move(info)));
}

// Fills out as it goes, so after a false result out may be half written and must not be used.
bool ReadVec(const nlohmann::json& j, float* out, std::size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

// A fault in the sheet's frame drops the whole sheet, while a bad entry drops only that sprite.
void ReadSheet(Catalog& c, const fs::path& file) {
  const std::string label = Label(file, c.root);
  nlohmann::json j;
  try {
    std::ifstream in(file, std::ios::binary);
    j = nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    Debug::LogError(fmt::format("{}: not a sprite sheet: {}", label, e.what()));
    return;
  }
  if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_object()) {
    Debug::LogError(fmt::format("{}: a sprite sheet needs a \"sprites\" object", label));
    return;
  }
  // Stays empty when the sheet names no picture; entries can then only be placeholders with a
  // "size".
  std::string imageKey;
  if (j.contains("image")) {
    if (!j["image"].is_string()) {
      Debug::LogError(fmt::format("{}: \"image\" must be a file name", label));
      return;
    }
    const fs::path picture = file.parent_path() / j["image"].get<std::string>();
    imageKey = Label(picture, c.root);
    if (imageKey.starts_with("..")) {
      Debug::LogError(fmt::format("{}: the picture must lie inside the assets folder", label));
      return;
    }
    // The file is not opened here, so a missing picture shows up only when Picture loads it. An
    // entry already made by another sheet is kept.
    c.files.emplace(imageKey, picture);
  }
  // Zero and negative values fall back to 100 because SpriteInfo::size divides by this.
  const float ppu = j.value("pixelsPerUnit", 100.0f) > 0.0f ? j.value("pixelsPerUnit", 100.0f) : 100.0f;
  for (const auto& [name, entry] : j["sprites"].items()) {
    SpriteInfo info;
    info.name = name;
    info.pixelsPerUnit = ppu;
    float r[4];
    float p[2];
    float s[2];
    const bool hasRect = entry.is_object() && entry.contains("rect");
    // The order of the tests matters: r is filled only once ReadVec has succeeded. When the rect
    // can't be used, a valid "size" still turns the entry into a placeholder.
    if (hasRect && !imageKey.empty() && ReadVec(entry["rect"], r, 4) && r[2] > 0 && r[3] > 0) {
      info.image = imageKey;
      info.rect = Rect(r[0], r[1], r[2], r[3]);
    } else if (entry.is_object() && entry.contains("size") && ReadVec(entry["size"], s, 2)) {
      info.placeholderSize = {s[0], s[1]};
    } else {
      Debug::LogError(fmt::format("{}: sprite '{}' needs a \"rect\" [x, y, w, h] in the picture or a \"size\"", label, name));
      continue;
    }
    // A bad pivot or border is logged but the sprite is kept, with the centre pivot or zero border
    // it started with.
    if (entry.contains("pivot")) {
      if (ReadVec(entry["pivot"], p, 2)) {
        info.pivot = {p[0], p[1]};
      } else {
        Debug::LogError(fmt::format("{}: sprite '{}': pivot must be [x, y]", label, name));
      }
    }
    if (entry.contains("border")) {
      float b[4];
      if (ReadVec(entry["border"], b, 4) && b[0] >= 0 && b[1] >= 0 && b[2] >= 0 && b[3] >= 0) {
        info.border = {b[0], b[1], b[2], b[3]};
      } else {
        Debug::LogError(fmt::format("{}: sprite '{}': border must be [left, bottom, right, top], none negative", label, name));
      }
    }
    AddSprite(c, std::move(info), label);
  }
}

void Scan(Catalog& c) {
  const fs::path root = Resources::Root();
  // Files added under the same root later are not noticed until Reset. A changed root drops
  // everything, run-time sprites included.
  if (c.scanned && root == c.root) return;
  c.sprites.clear();
  c.files.clear();
  c.pictures.clear();
  c.failed.clear();
  c.generation++;
  c.scanned = true;
  c.root = root;
  // With an error code the walk stops instead of throwing, and whatever was found by then is still
  // used; a missing root gives an empty catalog.
  std::error_code ec;
  std::vector<fs::path> pngs;
  std::vector<fs::path> sheets;
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path& p = it->path();
    const std::string fname = p.filename().string();
    // The extension of "hero.sheet.json" is just ".json", so the end of the whole name is tested.
    if (fname.ends_with(".sheet.json")) {
      sheets.push_back(p);
    } else if (p.extension() == ".png") {
      pngs.push_back(p);
    }
  }
  // Directory order is unspecified; sorting makes the same file win a name clash on each run,
  // a/coin.png before b/coin.png.
  std::sort(pngs.begin(), pngs.end());
  std::sort(sheets.begin(), sheets.end());
  // Sheets first: their cut sprites win over a single file of the same name.
  for (const fs::path& s : sheets) ReadSheet(c, s);
  for (const fs::path& p : pngs) {
    int w = 0, h = 0;
    const std::string key = Label(p, c.root);
    if (!PngSize(p, w, h)) {
      Debug::LogError(fmt::format("{}: not a readable PNG picture", key));
      continue;
    }
    c.files.emplace(key, p);
    SpriteInfo info;
    info.name = p.stem().string();
    info.image = key;
    info.rect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    // Tested here so that a PNG whose name is taken is passed over without the warning AddSprite
    // would log.
    if (!c.sprites.count(info.name)) AddSprite(c, std::move(info), key);
  }
}

// Takes over the loaded surface and frees it whether or not the conversion works. The caller owns
// the result, which may be null.
SDL_Surface* ToRgba(SDL_Surface* loaded) {
  if (!loaded) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return converted;
}

}  // namespace

// A 32 by 32 pixel rect at 100 pixels per unit is 0.32 by 0.32 units.
Vector2 SpriteInfo::size() const {
  if (!HasPicture()) return placeholderSize;
  return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
}

std::shared_ptr<const SpriteInfo> Sprites::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  Catalog& c = Cat();
  Scan(c);
  auto it = c.sprites.find(name);
  return it == c.sprites.end() ? nullptr : it->second;
}

std::vector<std::string> Sprites::Names() {
  Catalog& c = Cat();
  Scan(c);
  std::vector<std::string> out;
  for (const auto& [name, info] : c.sprites) out.push_back(name);
  return out;
}

std::optional<std::string> Sprites::CreateFromImageBytes(std::span<const std::uint8_t> bytes, std::string_view nameHint) {
  Catalog& c = Cat();
  Scan(c);
  if (bytes.empty()) {
    Debug::LogError("an empty picture can't be made into a sprite");
    return std::nullopt;
  }
  // SDL reads the caller's bytes in place, so they must stay alive until decoding ends. The 1
  // passed to IMG_Load_RW makes it close the stream, on failure too.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = ToRgba(rw ? IMG_Load_RW(rw, 1) : nullptr);
  if (!surface) {
    Debug::LogError(fmt::format("the picture bytes could not be read: {}", IMG_GetError()));
    return std::nullopt;
  }
  std::string base = nameHint.empty() ? std::string("image") : std::string(nameHint);
  // A free hint is used as it is; a taken one becomes "image#1", "image#2" and so on. The counter
  // is shared by all hints, so a name's numbers may skip.
  std::string name = base;
  while (c.sprites.count(name)) name = fmt::format("{}#{}", base, ++c.runtimeCount);
  // The prefix tells Remove that this picture belongs to one sprite alone.
  const std::string key = "runtime:" + name;
  SpriteInfo info;
  info.name = name;
  info.image = key;
  info.rect = Rect(0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h));
  c.pictures[key] = SurfacePtr(surface);
  c.sprites.emplace(name, std::make_shared<const SpriteInfo>(std::move(info)));
  c.generation++;
  return name;
}

// Works on the catalog as it stands, without a scan. A file's picture stays loaded, since other
// sprites of a sheet may use it; a run-time surface is freed, so pointers to it from Picture end
// here.
void Sprites::Remove(std::string_view name) {
  Catalog& c = Cat();
  auto it = c.sprites.find(name);
  if (it == c.sprites.end()) return;
  // Copied because erasing the entry may destroy the info that holds it.
  const std::string key = it->second->image;
  c.sprites.erase(it);
  if (key.starts_with("runtime:")) c.pictures.erase(key);
  c.generation++;
}

// The catalog keeps ownership: the pointer holds until Reset, a rescan for a new root, or Remove
// of a run-time sprite.
SDL_Surface* Sprites::Picture(const std::string& key) {
  Catalog& c = Cat();
  Scan(c);
  if (auto it = c.pictures.find(key); it != c.pictures.end()) return it->second.get();
  if (c.failed.count(key)) return nullptr;
  auto file = c.files.find(key);
  SDL_Surface* surface = file == c.files.end() ? nullptr : ToRgba(IMG_Load(file->second.string().c_str()));
  if (!surface) {
    Debug::LogError(fmt::format("picture {} could not be read: {}", key, IMG_GetError()));
    c.failed[key] = true;
    return nullptr;
  }
  c.pictures[key] = SurfacePtr(surface);
  return surface;
}

// Does not scan, so a changed root shows here only after another call has rescanned.
std::uint64_t Sprites::Generation() { return Cat().generation; }

void Sprites::Reset() {
  Catalog& c = Cat();
  // Carried over because a fresh catalog starts at 1, a number a cache may already have seen;
  // after 7 the count goes on with 8.
  const std::uint64_t generation = c.generation + 1;
  c = Catalog{};
  c.generation = generation;
}

Color Sprites::PlaceholderColor(std::string_view name) {
  // FNV-1a, then a hue with fixed saturation and value so placeholders read as colours, not greys.
  std::uint32_t h = 2166136261u;
  for (unsigned char ch : name) {
    h ^= ch;
    h *= 16777619u;
  }
  // Hue in sixths of the circle, 0 up to but not including 6. For h % 360 = 90 it is 1.5: chroma
  // is 0.4675, x half of that and m 0.3825, so case 1 gives about (0.62, 0.85, 0.38).
  const float hue = static_cast<float>(h % 360u) / 60.0f;
  const float s = 0.55f, v = 0.85f;
  const float cMax = v, chroma = v * s;
  const float x = chroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
  const float m = cMax - chroma;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = chroma; g = x; break;
    case 1: r = x; g = chroma; break;
    case 2: g = chroma; b = x; break;
    case 3: g = x; b = chroma; break;
    case 4: r = x; b = chroma; break;
    default: r = chroma; b = x; break;
  }
  return {r + m, g + m, b + m, 1.0f};
}

}  // namespace engine
