#pragma once
// A list view that repeats endlessly: items are built through a callback for any integer index
// as they come into the viewport and recycled as they leave. Items sit one after another along
// the content (item i at i x (itemSize + spacing) from the content's pivot); the content moves by
// dragging, by code or by a tween, and when it comes to rest the view snaps the item nearest
// the viewport's centre onto it. Each change of the nearest item is reported.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/EventSystem.h"

namespace engine {

class RectTransform;
class LoopListView;

// On the root of every item the view shows.
class LoopListItem final : public Component {
 public:
  int ItemIndex() const { return itemIndex_; }
  LoopListView* ParentListView() const { return parent_.Get(); }
  // Set by the builder the first time it fills a new item (its one-time setup).
  bool isInitHandlerCalled = false;
  int userIntData = 0;
  std::string userStringData;

  void Fields(FieldVisitor& f) override;

 private:
  friend class LoopListView;
  int itemIndex_ = 0;
  Handle<LoopListView> parent_;
};

class LoopListView final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class Arrangement { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  // Builds (or fills) the item for an index; nullptr leaves a gap.
  using ItemBuilder = std::function<LoopListItem*(LoopListView& view, int index)>;
  using ItemCallback = std::function<void(LoopListView& view, LoopListItem* item)>;

  Handle<RectTransform> content;      // its own first child when unset
  Handle<GameObject> itemTemplate;    // copied by NewListViewItem; kept hidden
  float itemSize = 100.0f;
  float spacing = 0.0f;
  Arrangement arrangement = Arrangement::LeftToRight;
  bool snapEnabled = true;
  float snapSpeed = 2000.0f;  // units per second while snapping
  // Items beyond the viewport on each side built ahead.
  int extraItems = 1;

  ItemCallback onSnapNearestChanged;
  ItemCallback onSnapFinished;

  // Starts the view; `itemCount` < 0 for an endless list, else indices 0..count-1.
  void InitListView(int itemCount, ItemBuilder builder);
  bool IsInitialized() const { return initialized_; }
  // A copy of the item template under the content (from the pool when one is free).
  LoopListItem* NewListViewItem();

  int ShownItemCount() const { return static_cast<int>(shown_.size()); }
  // In order along the content.
  LoopListItem* GetShownItemByIndex(int i) const;
  LoopListItem* GetShownItemByItemIndex(int itemIndex) const;
  std::vector<LoopListItem*> ShownItems() const;
  int NearestItemIndex() const { return nearest_; }
  LoopListItem* NearestItem() const { return GetShownItemByItemIndex(nearest_); }

  // Puts item `index` at the viewport's centre at once.
  void MovePanelToItemIndex(int index);
  // Rebuilds every shown item through the builder.
  void RefreshAllShownItems();
  // Lines the items up with where the content is now, reports the nearest item and snaps.
  // The interface runs it every frame after the late updates.
  void Refresh();

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void Awake() override;
  void Fields(FieldVisitor& f) override;

 private:
  RectTransform* Content() const;
  float Step() const { return itemSize + spacing; }
  int AxisSign() const;
  bool Horizontal() const;
  float ContentOffset() const;  // content position along the axis, sign-normalized
  void SetContentOffset(float v);
  bool ValidIndex(int i) const { return count_ < 0 || (i >= 0 && i < count_); }
  void Place(LoopListItem* item, int index);
  void Recycle(LoopListItem* item);
  void UpdateShown();

  ItemBuilder builder_;
  int count_ = -1;
  bool initialized_ = false;
  std::vector<Handle<LoopListItem>> shown_;  // sorted by item index
  std::vector<Handle<LoopListItem>> pool_;
  int nearest_ = 0;
  bool reportedNearest_ = false;
  bool dragging_ = false;
  float lastOffset_ = 0.0f;
  bool hasLastOffset_ = false;
  bool snapping_ = false;
  float dragStartOffset_ = 0.0f;
  Vector2 dragStartPointer_;
};

}  // namespace engine
