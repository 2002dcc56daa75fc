/*
 * Moves a content rectangle under a viewport by writing its anchored position. Drag events place
 * the content directly, while LateUpdate moves it between drags through spring, inertia and page
 * snapping, then reports a changed position to listeners. Both measure the content in the
 * viewport's local units and ask CalculateOffset how far it has left its bounds. The velocity is
 * measured in LateUpdate during a drag, so OnEndDrag can tell a flick from a slow release.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace engine {

template <>
struct EnumNames<ScrollRect::MovementType> {
  static const std::vector<std::pair<std::string_view, ScrollRect::MovementType>>& Table() {
    static const std::vector<std::pair<std::string_view, ScrollRect::MovementType>> t{
        {"Unrestricted", ScrollRect::MovementType::Unrestricted},
        {"Elastic", ScrollRect::MovementType::Elastic},
        {"Clamped", ScrollRect::MovementType::Clamped}};
    return t;
  }
};

namespace {

// A critically damped spring step: e approximates exp(-x), which keeps the motion stable on long
// frames. The velocity is carried from call to call by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True once the step reaches or passes the target, from either side; it then stops there instead
  // of swinging back.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0.0f;
  }
  return out;
}

// Turns a pull past the edge into a smaller visible one that stays below viewSize however far the
// pointer goes. A pull of 100 on a view of 400 shows about 48. The sign follows the pull.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

// The content's rectangle in the viewport's local units.
Rect ContentBounds(const RectTransform& content, const RectTransform& view) {
  Vector3 c[4];
  content.GetWorldCorners(c);
  const Matrix4x4 inv = view.transform()->worldToLocalMatrix();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& w : c) {
    const Vector3 l = inv.MultiplyPoint(w);
    x0 = std::min(x0, l.x);
    y0 = std::min(y0, l.y);
    x1 = std::max(x1, l.x);
    y1 = std::max(y1, l.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return RectOf(this);
}

Vector2 ScrollRect::ContentPosition() const { return content ? content->anchoredPosition() : Vector2{}; }

// An axis that is switched off keeps its current coordinate, whatever the caller computed for it.
// An unchanged position is not written.
void ScrollRect::SetContentPosition(Vector2 p) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (!(p == cur)) c->SetAnchoredPosition(p);
}

// Tests the content as if already moved by delta, so callers can correct a position before
// applying it. The result is zero on an axis that is switched off, within bounds, or unrestricted.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  const RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (!c || !v || movementType == MovementType::Unrestricted) return offset;
  Rect b = ContentBounds(*c, *v);
  const Rect view = v->rect();
  Vector2 mn{b.xMin() + delta.x, b.yMin() + delta.y}, mx{b.xMax() + delta.x, b.yMax() + delta.y};
  // Content smaller than the view counts as the view's size around its pivot.
  if (b.width < view.width) {
    const float extra = view.width - b.width;
    mn.x -= extra * c->pivot.x;
    mx.x += extra * (1.0f - c->pivot.x);
  }
  if (b.height < view.height) {
    const float extra = view.height - b.height;
    mn.y -= extra * c->pivot.y;
    mx.y += extra * (1.0f - c->pivot.y);
  }
  if (horizontal) {
    if (mn.x > view.xMin()) {
      offset.x = view.xMin() - mn.x;
    } else if (mx.x < view.xMax()) {
      offset.x = view.xMax() - mx.x;
    }
  }
  if (vertical) {
    if (mx.y < view.yMax()) {
      offset.y = view.yMax() - mx.y;
    } else if (mn.y > view.yMin()) {
      offset.y = view.yMin() - mn.y;
    }
  }
  return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
  const RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (!c || !v) return {};
  const Rect b = ContentBounds(*c, *v);
  const Rect view = v->rect();
  auto axis = [](float bMin, float bSize, float vMin, float vSize) {
    // Content that fits has no scrollable range; returning 0 also avoids dividing by zero.
    // Otherwise, content 1000 wide whose left edge is 150 left of a 400 wide view gives 150 / 600
    // = 0.25.
    if (bSize <= vSize) return 0.0f;
    return Mathf::Clamp01((vMin - bMin) / (bSize - vSize));
  };
  return {axis(b.xMin(), b.width, view.xMin(), view.width), axis(b.yMin(), b.height, view.yMin(), view.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  const RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (!c || !v) return;
  const Rect b = ContentBounds(*c, *v);
  const Rect view = v->rect();
  Vector2 pos = ContentPosition();
  // The inverse of normalizedPosition: finds where the content's lower edge belongs and shifts by
  // the difference from where it is. An axis on which the content fits is not moved.
  if (b.width > view.width) pos.x += (view.xMin() - Mathf::Clamp01(p.x) * (b.width - view.width)) - b.xMin();
  if (b.height > view.height) pos.y += (view.yMin() - Mathf::Clamp01(p.y) * (b.height - view.height)) - b.yMin();
  SetContentPosition(pos);
  velocity_ = {};
}

// The fallback to the viewport's size is made per axis, so pageSize may set just one of them.
Vector2 ScrollRect::PageStep() const {
  const RectTransform* v = View();
  const Vector2 view = v ? v->rect().size() : Vector2{};
  return {pageSize.x > 0 ? pageSize.x : view.x, pageSize.y > 0 ? pageSize.y : view.y};
}

int ScrollRect::pageCount() const {
  const RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (!c || !v) return 1;
  const Rect b = ContentBounds(*c, *v);
  const Vector2 step = PageStep();
  // Paging follows one axis: the horizontal one when it is enabled, even if vertical is too.
  const float size = horizontal ? b.width : b.height;
  const float s = horizontal ? step.x : step.y;
  if (s <= 0.0f) return 1;
  // The small subtraction keeps rounding noise from adding a page: 1200 / 400 coming out as
  // 3.00001 still counts as 3, while 1300 / 400 gives 4.
  return std::max(1, static_cast<int>(std::ceil(size / s - 1e-3f)));
}

int ScrollRect::currentPage() const {
  const RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (!c || !v) return 0;
  const Rect b = ContentBounds(*c, *v);
  const Rect view = v->rect();
  const Vector2 step = PageStep();
  // Horizontal pages count from the left edge, vertical ones from the top. Content scrolled 620
  // with a step of 400 is at 1.55, which rounds to page 2.
  const float shown = horizontal ? (view.xMin() - b.xMin()) / std::max(step.x, 1e-3f)
                                 : (b.yMax() - view.yMax()) / std::max(step.y, 1e-3f);
  return std::clamp(static_cast<int>(std::lround(shown)), 0, pageCount() - 1);
}

void ScrollRect::GoToPage(int page, bool immediate) {
  RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (!c || !v) return;
  page = std::clamp(page, 0, pageCount() - 1);
  const Rect b = ContentBounds(*c, *v);
  const Rect view = v->rect();
  const Vector2 step = PageStep();
  Vector2 pos = ContentPosition();
  if (horizontal) {
    // Page 2 with a step of 400 puts the content's left edge 800 left of the viewport's.
    pos.x += (view.xMin() - page * step.x) - b.xMin();
  } else {
    pos.y += (view.yMax() + page * step.y) - b.yMax();
  }
  velocity_ = {};
  if (immediate) {
    hasTarget_ = false;
    SetContentPosition(pos);
  } else {
    // LateUpdate carries the content to the target over the next frames.
    hasTarget_ = true;
    target_ = pos;
  }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != 0 || !isActiveAndEnabled() || !content) return;
  RectTransform* v = View();
  // The drag begins only if the pointer maps into the viewport; otherwise dragging_ stays false
  // and the later drag events are ignored.
  if (!v || !v->ScreenPointToLocal(e.position, dragStartPointer_)) return;
  dragStartContent_ = ContentPosition();
  dragStartPage_ = currentPage();
  dragging_ = true;
  hasTarget_ = false;
  velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != 0) return;
  RectTransform* v = View();
  Vector2 local;
  if (!v || !v->ScreenPointToLocal(e.position, local)) return;
  // Measured from the start of the drag rather than from the last event, so corrections at the
  // edge don't build up and the content meets the pointer again on the way back.
  Vector2 pos = dragStartContent_ + (local - dragStartPointer_);
  const Vector2 offset = CalculateOffset(pos - ContentPosition());
  // The full offset puts the content back at its bound, which is the final answer for Clamped.
  // Elastic then gives back the damped part of the pull.
  pos += offset;
  if (movementType == MovementType::Elastic) {
    const Rect view = v->rect();
    if (offset.x != 0.0f) pos.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0.0f) pos.y -= RubberDelta(offset.y, view.height);
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != 0 || !dragging_) return;
  dragging_ = false;
  if (!paging) return;
  // The nearest page; a quick flick that stays on the page it started from goes one on.
  int page = currentPage();
  const float v = horizontal ? velocity_.x : velocity_.y;
  constexpr float kFlick = 500.0f;
  // Content moving left or up reveals the following page, hence the opposite signs for the two
  // axes. GoToPage clamps a step past either end.
  if (page == dragStartPage_ && std::fabs(v) > kFlick) page += (horizontal ? (v < 0 ? 1 : -1) : (v > 0 ? 1 : -1));
  GoToPage(page);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 start = ContentPosition();
  if (!dragging_ && dt > 0.0f) {
    const Vector2 offset = CalculateOffset({});
    Vector2 pos = start;
    for (int axis = 0; axis < 2; ++axis) {
      float& p = axis == 0 ? pos.x : pos.y;
      float& v = axis == 0 ? velocity_.x : velocity_.y;
      const float o = axis == 0 ? offset.x : offset.y;
      // Outside the bounds the spring takes the axis over from inertia; the velocity carries on
      // between the two, so a fling past the edge slows and returns smoothly.
      if (movementType == MovementType::Elastic && o != 0.0f) {
        p = SmoothDamp(p, p + o, v, elasticity, dt);
        if (std::fabs(v) < 1.0f) v = 0.0f;
      } else if (inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.135,
        // a speed of 1000 falls to 135.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1.0f) v = 0.0f;
        p += v * dt;
      } else {
        v = 0.0f;
      }
    }
    // Once slow enough, a paged view picks the nearest page. GoToPage reads the live content
    // position, so the content is put at pos for the call and then back, because the clamping
    // below measures from start.
    if (paging && !hasTarget_ && velocity_.magnitude() < 200.0f) {
      velocity_ = {};
      const Vector2 keep = ContentPosition();
      SetContentPosition(pos);
      GoToPage(currentPage());
      SetContentPosition(keep);
    }
    if (hasTarget_) {
      // Covers a share of the remaining distance per frame: with a snap time of 0.15, a frame of
      // 0.016 covers 0.32 of it, and one of 0.05 or longer arrives at once.
      const float k = std::min(1.0f, dt / std::max(pageSnapTime, 1e-3f) * 3.0f);
      pos = pos + (target_ - pos) * k;
      if ((target_ - pos).magnitude() < 0.5f) {
        pos = target_;
        hasTarget_ = false;
      }
    }
    // Comes after inertia and snapping so that neither can leave the bounds. The content is still
    // at start here, so pos - start is the pending move.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - start);
    SetContentPosition(pos);
  }
  const Vector2 now = ContentPosition();
  if (dragging_ && inertia && dt > 0.0f) {
    const Vector2 v = (now - prevPosition_) / dt;
    // Blends towards the latest speed, by 16% in a frame of 0.016, so one uneven frame before the
    // release doesn't decide the fling.
    velocity_ = Vector2::Lerp(velocity_, v, dt * 10.0f);
  }
  // Compares with the previous frame's end, so moves made by drags, by code or by the steps above
  // are reported together, once per frame.
  if (!(now == prevPosition_)) onValueChanged.Invoke(normalizedPosition());
  prevPosition_ = now;
}

void ScrollRect::Fields(FieldVisitor& f) {
  f("content", content);
  f("viewport", viewport);
  f("horizontal", horizontal);
  f("vertical", vertical);
  f("movementType", movementType);
  f("elasticity", elasticity);
  f("inertia", inertia);
  f("decelerationRate", decelerationRate);
  f("paging", paging);
  f("pageSize", pageSize);
  f("pageSnapTime", pageSnapTime);
  f("onValueChanged", onValueChanged);
}

}  // namespace engine
