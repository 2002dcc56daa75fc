#pragma once
// The 32 object layers by name, and masks of layers.
//
// Built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI". The
// game names 3 and 6..31 through Layers::SetName or assets/settings/layers.json ({"8": "Player"}),
// which is read the first time a name is asked for after the resources root is set.
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}    // NOLINT: masks and ints mix freely in game code
  constexpr operator int() const { return value; }  // NOLINT

  // -1 for a name that no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for a layer without a name or out of range.
  static std::string LayerToName(int layer);
  // Unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
};

class Layers final {
 public:
  static constexpr int kCount = 32;
  // The game's layer settings (names and the default collisions), under the resources root.
  static constexpr std::string_view kSettingsPath = "settings/layers";
  // Only the game's layers (3, 6..31) can be named; a built-in or out-of-range index is an error.
  static void SetName(int index, std::string name);
  // Built-in names only, and the settings file is read again at the next lookup.
  static void Reset();
  // Applies {"8": "Player", ...}; bad entries are errors naming `fileLabel`.
  static void Apply(const nlohmann::json& names, std::string_view fileLabel);
};

}  // namespace engine
