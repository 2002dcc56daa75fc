/*
 * Picks one of two configured colours once, at start; a later change of enableXmas does not
 * recolour the label.
 */
#include "screens/TextColor.h"

#include "core/GameData.h"
#include "platform/ui/Text.h"

void TextColor::Start() {
  engine::Text* text = GetComponent<engine::Text>();
  if (!text) return;
  engine::Color c = GameData::enableXmas ? newColor : oldColor;
  c.a = 1.0f;
  text->color = c;
}
