#pragma once
// Clips the element's children to its rectangle (drawing and pointer hits alike). Mask does the
// same and may hide its own picture.
#include "platform/engine/Component.h"

namespace engine {

class RectMask2D : public Component {
 public:
  void Fields(FieldVisitor& f) override;
};

class Mask final : public RectMask2D {
 public:
  bool showMaskGraphic = true;
  void Fields(FieldVisitor& f) override;
};

}  // namespace engine
