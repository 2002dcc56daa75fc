#pragma once
// An interface label on SDL_ttf: UTF-8 text with line breaks, alignment, colour and alpha,
// upper-casing, and rich-text tags honoured (or shown as written when rich text is off).
#include <string>

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };

  std::string text;
  std::string font = "DejaVuSans";
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  bool uppercase = false;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  float lineSpacing = 1.0f;

  // What a reader sees: tags stripped when rich text is on, upper-cased when asked.
  std::string VisibleText() const;
  TextStyle Style() const;
  float preferredWidth() const;
  float preferredHeight() const;

  void Draw(RenderContext& context, Color drawColor) override;
  void Fields(FieldVisitor& f) override;
};

}  // namespace engine
