/*
 * Turns sorting layer names into drawing positions and tests renderers against the cameras' views.
 * The layer list is one shared state, filled on first use from the built-in names or the settings
 * file, or set outright by SetLayers. Lookups go through Names(), so they need no setup call, and
 * a name that isn't listed takes the position of "Default".
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <set>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

struct LayerState final {
  std::vector<std::string> names;
  std::set<std::string, std::less<>> warned;
  bool loaded = false;
};

LayerState& LayerTable() {
  static LayerState s;
  return s;
}

const std::vector<std::string>& BuiltIn() {
  static const std::vector<std::string> names{"Default", "Map", "BrumoPlayer"};
  return names;
}

// Keeps the given order: {"Map", "Fx"} becomes {"Default", "Map", "Fx"}, so Map moves from 0 to 1.
// A list that has the name anywhere is returned unchanged.
std::vector<std::string> WithDefault(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") != names.end()) return names;
  std::vector<std::string> out;
  out.reserve(names.size() + 1);
  out.emplace_back("Default");
  for (std::string& n : names) out.push_back(std::move(n));
  return out;
}

// The flag and the built-in names are set before the file is looked at, so a missing or malformed
// file leaves a usable list and isn't tried again until Reset.
const std::vector<std::string>& Names() {
  LayerState& s = LayerTable();
  if (!s.loaded) {
    s.loaded = true;
    s.names = BuiltIn();
    if (Resources::FindFile("settings/sortingLayers", {".json"})) {
      std::optional<nlohmann::json> j = Resources::LoadJson("settings/sortingLayers");
      const nlohmann::json* list = j && j->is_object() && j->contains("layers") ? &(*j)["layers"] : nullptr;
      if (list && list->is_array()) {
        std::vector<std::string> names;
        for (const auto& n : *list) {
          if (n.is_string()) names.push_back(n.get<std::string>());
        }
        s.names = WithDefault(std::move(names));
      } else {
        Debug::LogError("settings/sortingLayers.json: expected {\"layers\": [names...]}");
      }
    }
  }
  return s.names;
}

}  // namespace

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  LayerState& s = LayerTable();
  if (s.warned.find(name) == s.warned.end()) {
    s.warned.emplace(name);
    Debug::LogWarning(fmt::format("unknown sorting layer '{}' is drawn as Default", name));
  }
  // Ends after one more call, because "Default" is in the list whichever way it was built.
  return GetLayerValueFromName("Default");
}

bool SortingLayer::Exists(std::string_view name) {
  const auto& names = Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> SortingLayer::Layers() { return Names(); }

void SortingLayer::SetLayers(std::vector<std::string> names) {
  LayerState& s = LayerTable();
  s.loaded = true;
  s.names = WithDefault(std::move(names));
  s.warned.clear();
}

void SortingLayer::Reset() { LayerTable() = LayerState{}; }

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

// Compares x and y only. One camera whose mask holds the object's layer and whose view meets the
// box is enough; without cameras the answer is false.
bool Renderer::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  const Bounds b = bounds();
  const Rect box = Rect::MinMaxRect(b.min().x, b.min().y, b.max().x, b.max().y);
  for (const Camera* cam : Camera::allCameras()) {
    if (!cam->cullingMask.Contains(gameObject()->layer)) continue;
    const Rect view = cam->WorldRect();
    // Touching counts, so that a zero-sized renderer on the view's edge is seen.
    if (box.xMax() >= view.xMin() && box.xMin() <= view.xMax() && box.yMax() >= view.yMin() && box.yMin() <= view.yMax()) {
      return true;
    }
  }
  return false;
}

void Renderer::Fields(FieldVisitor& f) {
  f("sortingLayerName", sortingLayerName);
  f("sortingOrder", sortingOrder);
}

}  // namespace engine
