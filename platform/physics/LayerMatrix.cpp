/*
 * Turns the settings' lists of layer pairs into IgnoreLayerCollision calls. LoadDefault finds the
 * entry in the settings file and passes it to Apply, which resets the matrix before it reads the
 * lists.
 */
#include "platform/physics/LayerMatrix.h"

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/physics/Physics2D.h"

namespace engine {

namespace {

// Kept apart from the -1 that LayerOf starts with, so "*" is not taken for an unreadable entry.
constexpr int kEveryLayer = -2;

// A layer by name or number; "*" stands for every layer.
std::optional<int> LayerOf(const nlohmann::json& entry) {
  if (entry.is_string() && entry.get<std::string>() == "*") return kEveryLayer;
  int layer = -1;
  if (entry.is_number_integer()) {
    layer = entry.get<int>();
  } else if (entry.is_string()) {
    layer = LayerMask::NameToLayer(entry.get<std::string>());
  }
  if (layer < 0 || layer >= Layers::kCount) return std::nullopt;
  return layer;
}

}  // namespace

int LayerMatrix::Apply(const nlohmann::json& collisions, std::string_view fileLabel) {
  // Runs before the type check, so a malformed value still leaves every pair meeting. Starting b
  // at a visits each pair once, a layer with itself included (three layers make six calls), and
  // counts on the order of the two layers not mattering.
  for (int a = 0; a < Layers::kCount; ++a) {
    for (int b = a; b < Layers::kCount; ++b) Physics2D::IgnoreLayerCollision(a, b, false);
  }
  if (!collisions.is_object()) {
    Debug::LogError(fmt::format("{}: \"{}\" should be an object, got {}", fileLabel, kKey, collisions.type_name()));
    return 0;
  }
  int switched = 0;
  // "ignore" first, then "meet", so a layer can meet one other layer only.
  for (const char* list : {"ignore", "meet"}) {
    const bool ignore = std::string_view(list) == "ignore";
    const auto it = collisions.find(list);
    if (it == collisions.end()) continue;
    if (!it->is_array()) {
      Debug::LogError(fmt::format("{}: \"{}\" should be a list of layer pairs", fileLabel, list));
      continue;
    }
    for (const nlohmann::json& pair : *it) {
      std::optional<int> a;
      std::optional<int> b;
      if (pair.is_array() && pair.size() == 2) {
        a = LayerOf(pair[0]);
        b = LayerOf(pair[1]);
      }
      if (!a || !b) {
        Debug::LogError(fmt::format("{}: bad layer pair {} in \"{}\"", fileLabel, pair.dump(), list));
        continue;
      }
      // A named layer matches one turn of its loop and "*" matches all of them, so [28, "*"] sets
      // layer 28 against every layer, itself included. That still adds just one to the count
      // returned.
      for (int x = 0; x < Layers::kCount; ++x) {
        if (*a != kEveryLayer && *a != x) continue;
        for (int y = 0; y < Layers::kCount; ++y) {
          if (*b != kEveryLayer && *b != y) continue;
          Physics2D::IgnoreLayerCollision(x, y, ignore);
        }
      }
      if (ignore) ++switched;
    }
  }
  return switched;
}

bool LayerMatrix::LoadDefault() {
  // The file the layer names come from; Resources keeps it cached.
  if (!Resources::FindFile(Layers::kSettingsPath, {".json"})) return false;
  std::shared_ptr<const nlohmann::json> json = Resources::LoadJsonShared(Layers::kSettingsPath);
  if (!json || !json->is_object()) return false;
  const auto it = json->find(std::string(kKey));
  if (it == json->end()) return false;
  Apply(*it, "settings/layers.json");
  return true;
}

}  // namespace engine
