#pragma once
// A text label in the world (a score that pops up where it was earned), drawn among the sprites
// by its sorting layer and order. Its size is in world units: one line is `fontSize` /
// `pixelsPerUnit` units high at scale 1; the object's position is the `anchor` point of the text.
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

namespace engine {

class WorldText final : public Renderer {
 public:
  std::string text;
  Color color = Color::white();
  std::string font = "DejaVuSans";
  float fontSize = 32.0f;
  float pixelsPerUnit = 100.0f;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  FontStyle fontStyle = FontStyle::Normal;
  bool richText = true;

  TextStyle Style() const;
  // The text's box in local units, placed by the anchor.
  Rect LocalRect() const;
  Bounds bounds() const override;
  void Render(RenderContext& context) override;
  void Fields(FieldVisitor& f) override;
};

}  // namespace engine
