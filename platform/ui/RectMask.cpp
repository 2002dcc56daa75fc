/*
 * Hands the masks' one setting, showMaskGraphic, to the field visitor.
 */
#include "platform/ui/RectMask.h"

#include "platform/engine/Fields.h"

namespace engine {

void RectMask2D::Fields(FieldVisitor&) {}

void Mask::Fields(FieldVisitor& f) { f("showMaskGraphic", showMaskGraphic); }

}  // namespace engine
