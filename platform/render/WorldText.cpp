/*
 * Turns a label's fields into a text style and a box around its anchor, which both the bounds and
 * the drawing use.
 */
#include "platform/render/WorldText.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/TextEnums.h"

namespace engine {

TextStyle WorldText::Style() const {
  TextStyle s;
  s.font = font;
  s.fontSize = fontSize / (pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f);
  s.alignment = anchor;
  s.fontStyle = fontStyle;
  s.richText = richText;
  s.wrap = false;
  return s;
}

Rect WorldText::LocalRect() const {
  const Vector2 size = TextLayout::PreferredSize(Style(), text);
  const int a = static_cast<int>(anchor);
  // Relies on the enum's row-by-row order: LowerRight is 8, so fx = 1 and fy = 0, and the box runs
  // left and up from the origin.
  const float fx = (a % 3) * 0.5f, fy = 1.0f - (a / 3) * 0.5f;
  return Rect(-fx * size.x, -fy * size.y, size.x, size.y);
}

Bounds WorldText::bounds() const {
  const Rect r = LocalRect();
  const Matrix4x4 m = transform()->localToWorldMatrix();
  Bounds b(m.MultiplyPoint(Vector3(r.xMin(), r.yMin(), 0)), Vector3::zero());
  // All four corners are needed, as a rotated box can reach furthest at any of them.
  b.Encapsulate(m.MultiplyPoint(Vector3(r.xMax(), r.yMax(), 0)));
  b.Encapsulate(m.MultiplyPoint(Vector3(r.xMin(), r.yMax(), 0)));
  b.Encapsulate(m.MultiplyPoint(Vector3(r.xMax(), r.yMin(), 0)));
  return b;
}

void WorldText::Render(RenderContext& context) {
  context.DrawText(Style(), text, LocalRect(), transform()->localToWorldMatrix(), color);
}

void WorldText::Fields(FieldVisitor& f) {
  f("text", text);
  f("color", color);
  f("font", font);
  f("fontSize", fontSize);
  f("pixelsPerUnit", pixelsPerUnit);
  f("anchor", anchor);
  f("fontStyle", fontStyle);
  f("richText", richText);
  Renderer::Fields(f);
}

}  // namespace engine
