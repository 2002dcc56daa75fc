/*
 * Works out how an interface element is coloured and whether a screen point hits it. Both
 * questions walk up the parents: DrawColor multiplies in the alpha of the canvas groups, and
 * Raycast tests the rectangles of the masks above. The material codec maps names in data to the
 * two shaders.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectMask.h"

namespace engine {

bool FieldCodec<Material>::Read(const nlohmann::json& j, Material& value, LoadContext& ctx) {
  if (j.is_null()) {
    value = Material::Default();
    return true;
  }
  if (!j.is_string()) return fielddetail::TypeError(ctx, "a material name", j);
  std::string name = j.get<std::string>();
  // The lower-case copy serves the comparison alone; a grey scale material keeps its name as
  // written, so saving gives back the same text.
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.empty() || lower == "default") {
    value = Material::Default();
  } else if (lower.find("gray") != std::string::npos || lower.find("grey") != std::string::npos) {
    value = Material{name, Material::Shader::Grayscale};
  } else {
    ctx.Error("unknown material '" + name + "' (known: Default, Grayscale)");
    return false;
  }
  return true;
}

nlohmann::json FieldCodec<Material>::Write(const Material& value, WriteContext&) {
  if (value.IsDefault()) return "";
  // A grey scale material without a name is written as Grayscale, which Read accepts; an empty
  // string would read back as the default material.
  return value.name.empty() ? std::string("Grayscale") : value.name;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

float CanvasGroupAlpha(const GameObject* go) {
  float a = 1.0f;
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      a *= g->alpha;
      // The group's own alpha still counts before the walk stops. With 0.5 on the element and 0.8
      // on its parent the result is 0.4; if the element's group ignores its parents it is 0.5.
      if (g->ignoreParentGroups) return a;
    }
  }
  return a;
}

namespace {
template <class Pred>
bool AllGroups(const GameObject* go, Pred pred) {
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // A group that ignores its parents must itself pass first; after that, what lies above it no
      // longer matters.
      if (!pred(*g)) return false;
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}
}  // namespace

bool CanvasGroupsInteractable(const GameObject* go) {
  return AllGroups(go, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroupsBlockRaycasts(const GameObject* go) {
  return AllGroups(go, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

Color Graphic::DrawColor() const {
  Color c{color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
  c.a *= CanvasGroupAlpha(gameObject());
  return c;
}

bool Graphic::Raycast(Vector2 screen) const {
  const RectTransform* rt = rectTransform();
  if (!rt || !rt->ContainsScreenPoint(screen)) return false;
  // Masks above cut what can be hit as they cut what is seen.
  for (const Transform* t = transform()->parent(); t; t = t->parent()) {
    for (RectMask2D* m : t->gameObject()->GetComponents<RectMask2D>()) {
      if (!m->enabled()) continue;
      const RectTransform* mr = RectOf(m);
      if (mr && !mr->ContainsScreenPoint(screen)) return false;
    }
    // The walk ends at a canvas without a rectangle of its own; a nested canvas that has one does
    // not stop masks above it from cutting.
    if (t->gameObject()->GetComponent<Canvas>() && !RectOf(t->gameObject())) break;
  }
  return true;
}

void Graphic::Fields(FieldVisitor& f) {
  f("color", color);
  f("raycastTarget", raycastTarget);
  f("material", material);
}

void CanvasGroup::Fields(FieldVisitor& f) {
  f("alpha", alpha);
  f("interactable", interactable);
  f("blocksRaycasts", blocksRaycasts);
  f("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
