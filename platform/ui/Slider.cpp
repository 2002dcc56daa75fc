/*
 * Holds a value within a range and shows it by moving the anchors of a fill and a handle. Value
 * changes from code and from the pointer go through Set, which limits the value, refreshes the
 * visuals and then may notify. UpdateVisuals here places the fill and handle, while the base
 * class's UpdateVisual handles tint and press scale.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

template <>
struct EnumNames<Slider::Direction> {
  static const std::vector<std::pair<std::string_view, Slider::Direction>>& Table() {
    static const std::vector<std::pair<std::string_view, Slider::Direction>> t{
        {"LeftToRight", Slider::Direction::LeftToRight}, {"RightToLeft", Slider::Direction::RightToLeft},
        {"BottomToTop", Slider::Direction::BottomToTop}, {"TopToBottom", Slider::Direction::TopToBottom}};
    return t;
  }
};

void Slider::SetMinValue(float v) {
  minValue_ = v;
  // Brings the current value into the new range; listeners hear of it if that changes the value.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
  // NaN or infinity falls back to the minimum, as NaN would pass through the comparisons below.
  if (!std::isfinite(v)) v = minValue_;
  // The ends may be given in either order, which also covers the moment when just one of them has
  // been changed.
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  // The visuals come first, so a listener sees the slider already in its new state.
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 7 gives -3
  // / -10 = 0.3.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue_ + (maxValue_ - minValue_) * Mathf::Clamp01(t)); }

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = (direction == Direction::BottomToTop || direction == Direction::TopToBottom) ? 1 : 0;
  // The fill grows from its starting side: at 0.25 it spans anchors 0 to 0.25 left to right, and
  // 0.75 to 1 right to left.
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    if (axis == 0) {
      (reversed ? mn.x : mx.x) = reversed ? 1.0f - t : t;
    } else {
      (reversed ? mn.y : mx.y) = reversed ? 1.0f - t : t;
    }
    fill->anchorMin = mn;
    fill->anchorMax = mx;
  }
  if (RectTransform* handle = handleRect.Get()) {
    const float at = reversed ? 1.0f - t : t;
    // The handle keeps its anchors across the axis; along it both meet at one point, so its size
    // there is sizeDelta.
    Vector2 mn = handle->anchorMin, mx = handle->anchorMax;
    if (axis == 0) {
      mn.x = mx.x = at;
    } else {
      mn.y = mx.y = at;
    }
    handle->anchorMin = mn;
    handle->anchorMax = mx;
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  // The fill's anchors are fractions of its parent, so the pointer is measured in that rectangle
  // to make the fill end under it.
  const RectTransform* area = fillRect ? fillRect->parentRectTransform() : RectOf(this);
  if (!area) area = RectOf(this);
  Vector2 local;
  if (!area || !area->ScreenPointToLocal(screen, local)) return;
  const Rect r = area->rect();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  // With r.x at -100 and a width of 200, a local x of -50 gives 0.25, or 0.75 when reversed below.
  float t = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0.0f) : (r.width > 0 ? (local.x - r.x) / r.width : 0.0f);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button == 0 && IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnBeginDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button == 0 && IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Fields hands value_ to the visitor without passing through Set, so the range is applied here,
  // without notifying.
  Set(value_, false);
  UpdateVisuals();
}

void Slider::Fields(FieldVisitor& f) {
  Selectable::Fields(f);
  f("fillRect", fillRect);
  f("handleRect", handleRect);
  f("direction", direction);
  f("wholeNumbers", wholeNumbers);
  f("minValue", minValue_);
  f("maxValue", maxValue_);
  f("value", value_);
  f("onValueChanged", onValueChanged);
}

}  // namespace engine
