/*
 * Turns extensionless paths into files under one root and caches what it reads. A public loader
 * checks the path, lets FindFile choose a label (the path plus its extension, relative to the
 * root), then gets the content from TextFile or JsonFile, which read the disk on a miss.
 * LoadTemplate adds a conversion step and a cache of its own. Root and caches share one recursive
 * mutex. Failures aren't cached, so a repeated request tries the file and logs again.
 */
#include "platform/engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TiledMap.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Entries are shared pointers to const data, so clearing a cache doesn't invalidate results that
// callers still hold.
struct ResourceState final {
  // Recursive: converting a map looks up the templates it names while the cache is held.
  std::recursive_mutex mutex;
  fs::path root{BRUMO_ASSETS_DIR};
  // parsed and text are keyed by label, extension included; templates is keyed by the path as
  // requested, without one.
  std::unordered_map<std::string, std::shared_ptr<const json>> parsed;
  std::unordered_map<std::string, std::shared_ptr<const std::string>> text;
  std::unordered_map<std::string, std::shared_ptr<const Template>> templates;
};

ResourceState& State() {
  // Built on the first call, which the language makes thread-safe, so it also works during static
  // initialisation of other files.
  static ResourceState state;
  return state;
}

// Outside input may carry anything; keep the log line printable and short.
std::string Printable(std::string_view s) {
  std::string out;
  // Replacing control bytes keeps a newline from splitting the log entry. The cast matters where
  // char is signed: bytes from 0x80 up would compare as negative and turn into '?' too.
  for (char c : s.substr(0, 200)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  if (s.size() > 200) out += "...";
  return out;
}

std::optional<std::string> ReadFile(const std::string& label) {
  fs::path file;
  {
    // Held just long enough to copy the path, though TextFile and JsonFile already hold the same
    // mutex around this call.
    std::lock_guard lock(State().mutex);
    file = State().root / label;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Debug::LogError(fmt::format("{}: couldn't be read", label));
    return std::nullopt;
  }
  std::ostringstream buffer;
  // An empty file sets the fail bit on buffer, but str() still returns an empty string, so it
  // counts as a successful read.
  buffer << in.rdbuf();
  return std::move(buffer).str();
}

std::shared_ptr<const std::string> TextFile(const std::string& label) {
  // Held across the read, so two threads asking for the same file load it once.
  std::lock_guard lock(State().mutex);
  if (auto it = State().text.find(label); it != State().text.end()) return it->second;
  std::optional<std::string> text = ReadFile(label);
  if (!text) return nullptr;
  auto shared = std::make_shared<const std::string>(std::move(*text));
  State().text[label] = shared;
  return shared;
}

std::shared_ptr<const json> JsonFile(const std::string& label) {
  std::lock_guard lock(State().mutex);
  if (auto it = State().parsed.find(label); it != State().parsed.end()) return it->second;
  std::optional<std::string> text = ReadFile(label);
  if (!text) return nullptr;
  try {
    auto parsed = std::make_shared<const json>(json::parse(*text));
    State().parsed[label] = parsed;
    return parsed;
  } catch (const json::parse_error& e) {
    std::size_t upTo = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text->size());
    std::size_t line = 1 + static_cast<std::size_t>(
                               std::count(text->begin(), text->begin() + static_cast<std::ptrdiff_t>(upTo), '\n'));
    std::string what = e.what();
    // Strips the library's tag: "[json.exception.parse_error.101] parse error" becomes "parse
    // error".
    if (auto close = what.find("] "); what.starts_with("[json.exception") && close != std::string::npos) {
      what = what.substr(close + 2);
    }
    Debug::LogError(fmt::format("{}:{}: {}", label, line, what));
  } catch (const std::exception& e) {
    Debug::LogError(fmt::format("{}: {}", label, e.what()));
  }
  return nullptr;
}

// "Enemies/Slime" gives "Slime"; a path without a slash comes back whole.
std::string BaseName(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Resources::SetRoot(fs::path root) {
  {
    // Labels are relative to the root, so the same key would mean a different file after the
    // change. Root and caches must therefore switch under one lock.
    std::lock_guard lock(State().mutex);
    State().root = std::move(root);
    State().parsed.clear();
    State().text.clear();
    State().templates.clear();
  }
  // Comes after the new root is in place, since a lookup in between would read the names from the
  // old one. The resource lock is already released here.
  Layers::Reset();  // the layer names file belongs to the root
}

fs::path Resources::Root() {
  std::lock_guard lock(State().mutex);
  return State().root;
}

bool Resources::IsSafePath(std::string_view path) {
  auto refuse = [path](std::string_view why) {
    Debug::LogError(fmt::format("resource path '{}' refused: {}", Printable(path), why));
    return false;
  };
  // Must come first, because front() below is undefined on an empty view.
  if (path.empty()) return refuse("it is empty");
  if (path.find('\\') != std::string_view::npos) return refuse("backslashes are not allowed");
  if (path.front() == '/') return refuse("absolute paths are not allowed");
  for (char c : path) {
    if (static_cast<unsigned char>(c) < 0x20) return refuse("control characters are not allowed");
  }
  // Compares whole components, so "a/../b" is refused while "a..b" passes. With a trailing slash,
  // start equals size() and the last part is simply empty.
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part == "..") return refuse("'..' is not allowed");
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::string> Resources::FindFile(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) {
  if (!IsSafePath(path)) return std::nullopt;
  // One copy of the root serves all candidates, even if SetRoot runs meanwhile. The order of
  // extensions is the precedence.
  const fs::path root = Root();
  for (std::string_view ext : extensions) {
    std::string label = std::string(path) + std::string(ext);
    std::error_code ec;
    // The error_code overload makes a missing or inaccessible file count as no match instead of
    // throwing.
    if (fs::is_regular_file(root / label, ec)) return label;
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
  return IsSafePath(path) && FindFile(path, {".json", ".tmj", ".txt", ""}).has_value();
}

std::shared_ptr<const json> Resources::LoadJsonShared(std::string_view path, std::string* fileLabel) {
  // FindFile checks again, but without this test a refused path would also be logged as not found.
  if (!IsSafePath(path)) return nullptr;
  std::optional<std::string> found = FindFile(path, {".json", ".tmj", ""});
  if (!found) {
    Debug::LogError(fmt::format("resource '{}' not found", Printable(path)));
    return nullptr;
  }
  // Set before parsing, so the caller learns the file name even when JsonFile then fails. It is
  // left untouched when no file is found.
  if (fileLabel) *fileLabel = *found;
  return JsonFile(*found);
}

std::optional<json> Resources::LoadJson(std::string_view path) {
  std::shared_ptr<const json> shared = LoadJsonShared(path);
  if (!shared) return std::nullopt;
  // Copies the whole document, so the caller may change it without touching the cache.
  return *shared;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (!IsSafePath(path)) return std::nullopt;
  std::optional<std::string> found = FindFile(path, {".json", ".txt", ""});
  if (!found) {
    Debug::LogError(fmt::format("resource '{}' not found", Printable(path)));
    return std::nullopt;
  }
  // Text and parsed JSON are cached separately; a .json file loaded both ways is read twice.
  std::shared_ptr<const std::string> text = TextFile(*found);
  if (!text) return std::nullopt;
  return *text;
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
  if (!IsSafePath(path)) return nullptr;
  // Held through the conversion as well, so a template is built once. Nested lookups on this
  // thread can re-enter.
  std::lock_guard lock(State().mutex);
  const std::string key(path);
  if (auto it = State().templates.find(key); it != State().templates.end()) return it->second;
  // There is no empty extension here, unlike in LoadJsonShared: the suffix found decides below
  // whether the file is converted as a map.
  std::optional<std::string> found = FindFile(path, {".json", ".tmj"});
  if (!found) {
    Debug::LogError(fmt::format("template '{}' not found", Printable(path)));
    return nullptr;
  }
  std::shared_ptr<const json> parsed = JsonFile(*found);
  if (!parsed) return nullptr;
  json root;
  if (found->ends_with(".tmj")) {
    std::optional<json> node = TiledMap::ToNode(*parsed, path, *found);
    if (!node) return nullptr;
    root = std::move(*node);
  } else {
    if (!parsed->is_object()) {
      Debug::LogError(fmt::format("{}: a template is one object node, got {}", *found, parsed->type_name()));
      return nullptr;
    }
    // A copy, because the parsed document is shared and const while the name may be added below.
    root = *parsed;
  }
  // A copy of a template is named after it unless its root says otherwise.
  if (!root.contains("name")) root["name"] = BaseName(path);
  auto t = std::make_shared<const Template>(Template{key, *found, std::move(root)});
  State().templates[key] = t;
  return t;
}

// Unlike LoadJsonShared, this sets fileLabel only on success, after the content proved to be an
// object.
std::shared_ptr<const json> Resources::LoadSettingsJson(std::string_view typeName, std::string* fileLabel) {
  if (!IsSafePath(typeName)) return nullptr;
  std::optional<std::string> found = FindFile(typeName, {".json"});
  if (!found) {
    Debug::LogWarning(fmt::format("settings '{}' not found; the defaults stand", Printable(typeName)));
    return nullptr;
  }
  std::shared_ptr<const json> parsed = JsonFile(*found);
  if (!parsed) return nullptr;
  if (!parsed->is_object()) {
    Debug::LogError(fmt::format("{}: settings are an object of fields, got {}", *found, parsed->type_name()));
    return nullptr;
  }
  if (fileLabel) *fileLabel = *found;
  return parsed;
}

// Drops all cached entries, whether or not someone still holds them; the next load reads the disk
// again. Unlike SetRoot, it leaves the layer names alone.
void Resources::UnloadUnusedAssets() {
  std::lock_guard lock(State().mutex);
  State().parsed.clear();
  State().text.clear();
  State().templates.clear();
}

}  // namespace engine
