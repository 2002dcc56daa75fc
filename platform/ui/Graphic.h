#pragma once
// Base of what an interface element draws (images, texts): a colour with alpha, whether the
// pointer can hit it, and a material (the default one or grey scale).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderContext;

struct Material {
  enum class Shader { Default, Grayscale };
  std::string name;  // "" is the default material
  Shader shader = Shader::Default;

  static Material Default() { return {}; }
  static Material Grayscale() { return {"Grayscale", Shader::Grayscale}; }
  bool IsDefault() const { return shader == Shader::Default; }
  bool grayscale() const { return shader == Shader::Grayscale; }
  friend bool operator==(const Material&, const Material&) = default;
};

// A material by name in data: "" or "Default", or "Grayscale" (any name with "gray" or "grey").
template <>
struct FieldCodec<Material> {
  static bool Read(const nlohmann::json& j, Material& value, LoadContext& ctx);
  static nlohmann::json Write(const Material& value, WriteContext& ctx);
};

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  Material material;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // The default material again.
  void ResetMaterial() { material = Material::Default(); }

  // A colour laid over `color` by a control's state (pressed, disabled...), white when none.
  Color tint() const { return tint_; }
  void SetTint(Color t) { tint_ = t; }
  // Colour and alpha as drawn: colour x tint x the alpha of enclosing canvas groups.
  Color DrawColor() const;

  // True when the element takes pointer hits at this screen point.
  virtual bool Raycast(Vector2 screen) const;
  // Draws in the canvas's world space.
  virtual void Draw(RenderContext& context, Color drawColor) = 0;

  void Fields(FieldVisitor& f) override;

 private:
  Color tint_ = Color::white();
};

// Fades and switches off pointer hits for an element and its children.
class CanvasGroup final : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  void Fields(FieldVisitor& f) override;
};

// Product of the alphas of the canvas groups on the object and above it.
float CanvasGroupAlpha(const GameObject* go);
// Every enclosing canvas group lets the element be used / be hit.
bool CanvasGroupsInteractable(const GameObject* go);
bool CanvasGroupsBlockRaycasts(const GameObject* go);

}  // namespace engine
