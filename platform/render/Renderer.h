#pragma once
// Base of every component that draws in the world (sprites, labels, particles, lines, skeleton
// clips). The render system gathers the enabled renderers of active objects each frame, sorts them
// by sorting layer, order in layer, depth (farther first) and creation, and calls Render with a
// context that draws through the camera being rendered.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Rect.h"

namespace engine {

class RenderContext;
class FieldVisitor;

// Sorting layers in drawing order, back to front. The game's order is Default, Map, BrumoPlayer;
// assets/settings/sortingLayers.json ({"layers": ["Default", ...]}) may replace it.
class SortingLayer final {
 public:
  // Index in drawing order; an unknown name is drawn as "Default" (with one warning per name).
  static int GetLayerValueFromName(std::string_view name);
  static bool Exists(std::string_view name);
  static std::vector<std::string> Layers();
  // Replaces the order; "Default" is added at the front when missing.
  static void SetLayers(std::vector<std::string> names);
  // Back to the built-in order (and the settings file is read again on next use).
  static void Reset();
};

class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  int sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName); }
  // World-space box of what it draws; centred on the object with no size by default.
  virtual Bounds bounds() const;
  // Enabled on an active object and its bounds inside some camera's view.
  bool isVisible() const;

  // Draws itself; the context's view is the camera being rendered.
  virtual void Render(RenderContext& context) = 0;

  void Fields(FieldVisitor& f) override;
};

}  // namespace engine
