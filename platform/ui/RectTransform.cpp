/*
 * Works out an element's rectangle from its anchors, pivot and size delta and the parent's
 * rectangle, and keeps its anchored position and the transform's local position in step. Either of
 * the two may be written, and Sync reconciles them when a position is next needed. Most setters
 * therefore call Sync first to take in a pending move, change their values, and call it again to
 * place the transform. Changes also raise one layout flag shared by all rectangles, which
 * TakeLayoutChanged reads and clears.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

RectTransform* RectOf(const GameObject* go) { return go ? go->GetComponent<RectTransform>() : nullptr; }
RectTransform* RectOf(const Component* c) { return c ? RectOf(c->gameObject()) : nullptr; }

namespace {
// Bumped whenever a rectangle is made or freed, so a cached parent rectangle is never stale.
std::uint64_t g_rectEpoch = 1;
// Starts true so that the first TakeLayoutChanged reports a change. Taking it clears it for
// everyone, so a second caller would miss the change.
bool g_layoutChanged = true;
}  // namespace

RectTransform::RectTransform() {
  ++g_rectEpoch;
  g_layoutChanged = true;
}

RectTransform::~RectTransform() {
  ++g_rectEpoch;
  g_layoutChanged = true;
}

void RectTransform::MarkLayoutChanged() { g_layoutChanged = true; }

bool RectTransform::TakeLayoutChanged() { return std::exchange(g_layoutChanged, false); }

void RectTransform::OnEnable() { g_layoutChanged = true; }

void RectTransform::OnDisable() { g_layoutChanged = true; }

// The anchored position is the layout's input like the fields; only a new value is a change.
void RectTransform::SetAnchored(Vector2 p) const {
  if (p.x != anchoredPosition_.x || p.y != anchoredPosition_.y) g_layoutChanged = true;
  anchoredPosition_ = p;
}

RectTransform* RectTransform::parentRectTransform() const {
  const Transform* p = transform()->parent();
  // The parent pointer alone isn't enough: a rectangle can be added to or removed from the same
  // parent object, which the epoch catches. IsDestroyed covers one that is marked destroyed but
  // not yet freed.
  if (p != cachedParent_ || cachedEpoch_ != g_rectEpoch || (cachedParentRect_ && cachedParentRect_->IsDestroyed())) {
    cachedParent_ = p;
    cachedEpoch_ = g_rectEpoch;
    cachedParentRect_ = p ? RectOf(p->gameObject()) : nullptr;
  }
  return cachedParentRect_;
}

Rect RectTransform::parentRect() const {
  if (const RectTransform* p = parentRectTransform()) return p->rect();
  return {};
}

// In the element's own space, with the pivot at the origin. A parent 800 wide, anchors at 0.25 and
// 0.75 and a size delta of 20 give a width of 420, and a pivot of 0.5 puts x at -210. Without a
// parent rectangle the size is the size delta alone.
Rect RectTransform::rect() const {
  const Vector2 ps = parentRect().size();
  const Vector2 size{ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

// The point in the parent's space that the anchored position counts from: the pivot's fraction of
// the way between the anchors. For a parent from x = -400 to 400 with anchors at 0.25 and 0.75, a
// pivot of 0 gives -200 and a pivot of 0.5 gives 0.
Vector2 RectTransform::AnchorReference() const {
  const Rect pr = parentRect();
  const Vector2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x, anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Sync() const {
  Transform* t = transform();
  if (!t) return;
  const Vector2 ref = AnchorReference();
  const Transform* parent = t->parent();
  // On a first sync without adoptFirst_ no branch runs, so the anchored position wins and places
  // the transform.
  if (!synced_ && adoptFirst_) {
    // Added by code to a placed object: keep where it is.
    anchoredPosition_ = Vector2(t->localPosition.x, t->localPosition.y) - ref;
  } else if (synced_) {
    const Vector3 local = t->localPosition;
    const bool moved = !(local == lastLocal_);
    if (parent != lastParent_) {
      // Under a new parent the local position is kept and re-expressed against the new reference.
      anchoredPosition_ = Vector2(local.x, local.y) - ref;
    } else if (moved) {
      // The move was made against the old reference. If that was 0, code moved x to 30 and the
      // parent's resize has since put the reference at 50, the anchored position becomes 30 and
      // the element lands at 80.
      anchoredPosition_ = Vector2(local.x, local.y) - lastReference_;
    }
  }
  synced_ = true;
  adoptFirst_ = false;
  lastParent_ = parent;
  const Vector3 placed(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, t->localPosition.z);
  if (!(placed == t->localPosition)) t->localPosition = placed;
  // Read back after the write, so the exact comparison in the next call finds only moves made from
  // outside.
  lastLocal_ = t->localPosition;
  lastReference_ = ref;
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  // Without this first Sync, the one below would find a pending outside move and overwrite p with
  // it.
  Sync();
  SetAnchored(p);
  MarkWrite();
  Sync();
}

// The lower-left corner measured from the anchorMin corner. An anchored x of 20 with a size delta
// of 100 and a pivot of 0.5 gives -30, and offsetMax gives 70.
Vector2 RectTransform::offsetMin() const {
  const Vector2 ap = anchoredPosition();
  return {ap.x - sizeDelta.x * pivot.x, ap.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
  const Vector2 ap = anchoredPosition();
  return {ap.x + sizeDelta.x * (1.0f - pivot.x), ap.y + sizeDelta.y * (1.0f - pivot.y)};
}

// Moves the lower-left corner and leaves offsetMax alone. Going from -30 to -10 in that example
// cuts the size delta to 80 and shifts the anchored x to 30, so the right side stays at 70.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  sizeDelta = sizeDelta - offset;
  SetAnchoredPosition(anchoredPosition() + Vector2(offset.x * (1.0f - pivot.x), offset.y * (1.0f - pivot.y)));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  sizeDelta = sizeDelta + offset;
  SetAnchoredPosition(anchoredPosition() + Vector2(offset.x * pivot.x, offset.y * pivot.y));
}

// Solves rect() for the size delta: 500 wide in a parent of 800 with anchors 0.5 apart needs 100.
// The anchored position stays, so the element grows or shrinks around its pivot.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Sync();
  const Vector2 ps = parentRect().size();
  if (axis == Axis::Horizontal) {
    sizeDelta = {size - ps.x * (anchorMax.x - anchorMin.x), sizeDelta.y};
  } else {
    sizeDelta = {sizeDelta.x, size - ps.y * (anchorMax.y - anchorMin.y)};
  }
  MarkWrite();
  Sync();
}

// Both anchors go to the chosen edge, so on that axis the size delta is the whole size; the other
// axis is untouched. Top with inset 10, size 50 and pivot 0.5 gives an anchored y of -35, Bottom
// gives 35.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Sync();
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 ap = anchoredPosition_;
  if (axis == 0) {
    anchorMin = {anchor, anchorMin.y};
    anchorMax = {anchor, anchorMax.y};
    sizeDelta = {size, sizeDelta.y};
    ap.x = (end ? -inset - size * (1.0f - pivot.x) : inset + size * pivot.x);
  } else {
    anchorMin = {anchorMin.x, anchor};
    anchorMax = {anchorMax.x, anchor};
    sizeDelta = {sizeDelta.x, size};
    ap.y = (end ? -inset - size * (1.0f - pivot.y) : inset + size * pivot.y);
  }
  SetAnchored(ap);
  MarkWrite();
  Sync();
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchored({0, 0});
  MarkWrite();
  Sync();
}

// Order: lower left, upper left, upper right, lower right in the element's own space.
void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  Sync();
  const Rect r = rect();
  const Matrix4x4 m = transform()->localToWorldMatrix();
  corners[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
  corners[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
  corners[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
  corners[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::ScreenRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  const Canvas* cv = canvas();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& w : c) {
    const Vector2 s = cv ? cv->WorldToScreen(w) : Vector2(w.x, w.y);
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Leaves local untouched on failure. The finite check turns away elements whose matrix has no
// usable inverse, such as one scaled to zero.
bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
  const Canvas* cv = canvas();
  Vector3 world(screen.x, screen.y, 0.0f);
  if (cv && !cv->ScreenToWorld(screen, world)) return false;
  Sync();
  world.z = transform()->position().z;
  const Matrix4x4 inv = transform()->worldToLocalMatrix();
  const Vector3 l = inv.MultiplyPoint(world);
  if (!std::isfinite(l.x) || !std::isfinite(l.y)) return false;
  local = {l.x, l.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local;
  if (!ScreenPointToLocal(screen, local)) return false;
  const Rect r = rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(); }

void RectTransform::Awake() { Sync(); }

void RectTransform::Fields(FieldVisitor& f) {
  // Takes in a pending move of the transform, so the visited anchored position is current.
  if (!f.reading()) Sync();
  f("anchorMin", anchorMin);
  f("anchorMax", anchorMax);
  f("pivot", pivot);
  f("sizeDelta", sizeDelta);
  f("anchoredPosition", anchoredPosition_);
  if (f.reading()) {
    MarkWrite();
    g_layoutChanged = true;
  }
}

}  // namespace engine
