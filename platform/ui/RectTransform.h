#pragma once
// The rectangle of an interface element, laid out in its parent's rectangle.
//
// Anchors (0..1 of the parent's rectangle) give the reference the element hangs from; with both
// anchors equal the size is `sizeDelta`, otherwise the anchors stretch it and `sizeDelta` adds to
// the stretch. `pivot` (0..1 of its own rectangle) is the point that the anchored position places
// and that rotation and scale turn about. The object's Transform stays the truth for placement: the
// anchored position is the local position less the anchor reference, so code that moves
// `transform()->localPosition` (or tweens it) and code that sets the anchored position agree.
//
// The interface lays rectangles out again only after something changed: a field here (written
// whole: `rt->sizeDelta = {w, h};`), the anchored position, a rectangle made, freed, enabled or
// disabled, a parent or sibling change, or the screen. Code that changes a layout component's own
// settings at run time calls MarkLayoutChanged().
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tracked.h"
#include "platform/render/Rect.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
 public:
  RectTransform();
  ~RectTransform() override;
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  Tracked<Vector2, RectTransform> anchorMin{this, {0.5f, 0.5f}};
  Tracked<Vector2, RectTransform> anchorMax{this, {0.5f, 0.5f}};
  Tracked<Vector2, RectTransform> pivot{this, {0.5f, 0.5f}};
  Tracked<Vector2, RectTransform> sizeDelta{this, {100.0f, 100.0f}};

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  // Offsets of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both ends to one parent edge, placed `inset` from it with `size`.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Fills the parent's rectangle.
  void Stretch();

  // In local units, relative to the pivot.
  Rect rect() const;
  // The parent element's rectangle (for a root canvas: the canvas's size), in parent local units.
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;
  // Lower left, upper left, upper right, lower right, in world space.
  void GetWorldCorners(Vector3 (&corners)[4]) const;
  // The element's rectangle on the screen (bounding box of its corners), in pixels.
  Rect ScreenRect() const;
  // The screen point lies inside the (possibly rotated or scaled) rectangle.
  bool ContainsScreenPoint(Vector2 screen) const;
  // The screen point in this element's local units; false when the canvas can't map it.
  bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
  // The canvas this element is drawn on (the nearest one above it), or nullptr.
  Canvas* canvas() const;

  // Brings the transform's local position in line with the anchors; the interface runs it before
  // layout, input and drawing. A local position moved since the last call is kept.
  void Sync() const;

  void Fields(FieldVisitor& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Some layout input changed since the interface last laid out; Take also clears it.
  static void MarkLayoutChanged();
  static bool TakeLayoutChanged();

 private:
  template <class, class>
  friend class Tracked;
  void FieldChanged() { MarkLayoutChanged(); }
  void SetAnchored(Vector2 p) const;
  Vector2 AnchorReference() const;
  mutable Vector2 anchoredPosition_;
  mutable Vector2 lastReference_;
  mutable Vector3 lastLocal_;
  mutable const Transform* lastParent_ = nullptr;
  mutable bool synced_ = false;
  mutable bool adoptFirst_ = true;
  // The parent's rectangle, looked up again only when the parent or the set of rectangles changed.
  mutable const Transform* cachedParent_ = nullptr;
  mutable RectTransform* cachedParentRect_ = nullptr;
  mutable std::uint64_t cachedEpoch_ = 0;
  void MarkWrite() const {
    synced_ = false;
    adoptFirst_ = false;
  }
};

// The rectangle of an object (nullptr when it has none).
RectTransform* RectOf(const GameObject* go);
RectTransform* RectOf(const Component* c);

}  // namespace engine
