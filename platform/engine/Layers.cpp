/*
 * Keeps one process-wide table of layer names and turns names into indexes or bit masks and back.
 * The table starts with the built-in names, and the first lookup or SetName merges the settings
 * file over it through EnsureLoaded and Apply. One non-recursive mutex guards the table, so
 * EnsureLoaded has to run before its callers take the lock.
 */
#include "platform/engine/Layers.h"

#include <array>
#include <charconv>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace engine {

namespace {

// Must match the indexes that SetDefaults names; SetName and Apply both refuse these.
bool IsBuiltIn(int index) { return index == 0 || index == 1 || index == 2 || index == 4 || index == 5; }

struct LayerState final {
  std::mutex mutex;
  std::array<std::string, Layers::kCount> names;
  bool loaded = false;  // the settings file has been looked at for the current root

  LayerState() { SetDefaults(); }
  void SetDefaults() {
    for (auto& n : names) n.clear();
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
  }
};

LayerState& State() {
  static LayerState state;
  return state;
}

// Reads the settings file once per root. The file is read without holding the lock, since
// Resources takes its own.
void EnsureLoaded() {
  {
    std::lock_guard lock(State().mutex);
    if (State().loaded) return;
  }
  std::optional<nlohmann::json> json;
  if (Resources::FindFile(Layers::kSettingsPath, {".json"})) json = Resources::LoadJson(Layers::kSettingsPath);
  {
    std::lock_guard lock(State().mutex);
    // Two threads may both have read the file; the second to get here drops its copy.
    if (State().loaded) return;
    // Set even when no file was found, so the search is not repeated until Reset.
    State().loaded = true;
  }
  // Runs after the lock is released, because Apply locks the same mutex.
  if (json) Layers::Apply(*json, "settings/layers.json");
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this an empty name would match one of them, such
  // as layer 3 under the defaults.
  if (name.empty()) return -1;
  EnsureLoaded();
  std::lock_guard lock(State().mutex);
  // When two layers share a name, the lowest index wins.
  for (int i = 0; i < Layers::kCount; ++i) {
    if (State().names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= Layers::kCount) return {};
  EnsureLoaded();
  std::lock_guard lock(State().mutex);
  return State().names[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    // Unknown names add no bit: "Default" and "UI" give 1 | 32 = 33, with or without an unknown
    // third name.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

void Layers::SetName(int index, std::string name) {
  if (index < 0 || index >= kCount || IsBuiltIn(index)) {
    Debug::LogError(fmt::format("layer {} can't be named '{}': only layers 3 and 6 to 31 take names", index, name));
    return;
  }
  EnsureLoaded();  // so a later first lookup doesn't overwrite this name with the file's
  std::lock_guard lock(State().mutex);
  State().names[static_cast<std::size_t>(index)] = std::move(name);
}

void Layers::Reset() {
  std::lock_guard lock(State().mutex);
  State().SetDefaults();
  // Makes the next lookup or SetName read the file again.
  State().loaded = false;
}

void Layers::Apply(const nlohmann::json& names, std::string_view fileLabel) {
  if (!names.is_object()) {
    Debug::LogError(fmt::format("{}: expected an object of layer names, got {}", fileLabel, names.type_name()));
    return;
  }
  for (const auto& [key, value] : names.items()) {
    if (key == "collisions") continue;  // the physics' collision matrix shares the file
    int index = -1;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The whole key must be a number: "7x" parses as 7 but stops before the end, so it is
    // rejected.
    if (ec != std::errc() || end != key.data() + key.size() || !value.is_string()) {
      Debug::LogError(fmt::format("{}: bad layer entry '{}'", fileLabel, key));
      continue;
    }
    if (index < 0 || index >= kCount || IsBuiltIn(index)) {
      Debug::LogError(fmt::format("{}: layer {} can't be named", fileLabel, key));
      continue;
    }
    std::lock_guard lock(State().mutex);
    State().names[static_cast<std::size_t>(index)] = value.get<std::string>();
  }
}

}  // namespace engine
