/*
 * Turns a label's fields into a TextStyle and passes it with the raw string to TextLayout for
 * measuring and to the RenderContext for drawing. Both paths build the style through Style(), so
 * measured and drawn text agree on font, wrapping and spacing. Nothing is cached here, so a
 * changed field counts from the next measure or draw.
 */
#include "platform/ui/Text.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/TextEnums.h"
#include "platform/ui/RectTransform.h"

namespace engine {

template <>
struct EnumNames<Text::HorizontalWrapMode> {
  static const std::vector<std::pair<std::string_view, Text::HorizontalWrapMode>>& Table() {
    static const std::vector<std::pair<std::string_view, Text::HorizontalWrapMode>> t{
        {"Wrap", Text::HorizontalWrapMode::Wrap}, {"Overflow", Text::HorizontalWrapMode::Overflow}};
    return t;
  }
};

std::string Text::VisibleText() const {
  // Tags go before upper-casing, so the case change only sees text meant for the reader.
  std::string s = supportRichText ? TextLayout::StripTags(text) : text;
  return uppercase ? TextLayout::ToUpper(s) : s;
}

TextStyle Text::Style() const {
  TextStyle s;
  s.font = font;
  // A size of zero or less becomes 1, so layout gets a positive size.
  s.fontSize = static_cast<float>(fontSize > 0 ? fontSize : 1);
  s.fontStyle = fontStyle;
  s.alignment = alignment;
  s.richText = supportRichText;
  s.uppercase = uppercase;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.lineSpacing = lineSpacing;
  return s;
}

float Text::preferredWidth() const { return TextLayout::PreferredSize(Style(), text).x; }

float Text::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  // The rect's width matters only to a wrapping label; an overflowing one, or one without a rect,
  // passes 0.
  const float width = rt && horizontalOverflow == HorizontalWrapMode::Wrap ? rt->rect().width : 0.0f;
  return TextLayout::PreferredSize(Style(), text, width).y;
}

void Text::Draw(RenderContext& context, Color drawColor) {
  const RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  context.DrawText(Style(), text, rt->rect(), transform()->localToWorldMatrix(), drawColor);
}

void Text::Fields(FieldVisitor& f) {
  f("text", text);
  f("font", font);
  f("fontSize", fontSize);
  f("fontStyle", fontStyle);
  f("alignment", alignment);
  f("supportRichText", supportRichText);
  f("uppercase", uppercase);
  f("horizontalOverflow", horizontalOverflow);
  f("lineSpacing", lineSpacing);
  Graphic::Fields(f);
}

}  // namespace engine
