#pragma once
// A scroll view: its content moves under the viewport by dragging, with inertia, held inside the
// viewport (elastic or clamped) and, when paging, coming to rest on whole pages.
#include "platform/engine/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // its own rectangle when unset
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  // Rest on whole pages of the viewport's size (or `pageSize` when set).
  bool paging = false;
  Vector2 pageSize;
  float pageSnapTime = 0.15f;
  UiEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  // 0..1 across the scrollable range on each axis (0: left / bottom).
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  int pageCount() const;
  int currentPage() const;
  void GoToPage(int page, bool immediate = false);
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;
  void Fields(FieldVisitor& f) override;

 private:
  RectTransform* View() const;
  // Content offset needed to bring it back inside the viewport.
  Vector2 CalculateOffset(Vector2 delta) const;
  Vector2 ContentPosition() const;
  void SetContentPosition(Vector2 p);
  Vector2 PageStep() const;
  Vector2 velocity_;
  Vector2 dragStartContent_;
  Vector2 dragStartPointer_;
  Vector2 prevPosition_;
  bool dragging_ = false;
  int dragStartPage_ = 0;
  bool hasTarget_ = false;
  Vector2 target_;
};

}  // namespace engine
