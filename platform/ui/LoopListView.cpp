/*
 * Shows a long or endless list while building only the items near the viewport, all from one
 * number: the content's offset along the list's axis. Nothing is built until InitListView supplies
 * the builder. From then on Refresh has UpdateShown turn the offset into a range of indices,
 * recycle the items outside it into the pool, ask the builder for the missing ones and place them
 * under the content. Refresh then reports the nearest item and snaps to it. Dragging and
 * MovePanelToItemIndex record the offset they set, so Refresh can tell their moves from those of
 * other code.
 */
#include "platform/ui/LoopListView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace engine {

template <>
struct EnumNames<LoopListView::Arrangement> {
  static const std::vector<std::pair<std::string_view, LoopListView::Arrangement>>& Table() {
    static const std::vector<std::pair<std::string_view, LoopListView::Arrangement>> t{
        {"LeftToRight", LoopListView::Arrangement::LeftToRight},
        {"RightToLeft", LoopListView::Arrangement::RightToLeft},
        {"BottomToTop", LoopListView::Arrangement::BottomToTop},
        {"TopToBottom", LoopListView::Arrangement::TopToBottom}};
    return t;
  }
};

// The index, the parent and the init flag are run-time state and stay out of the fields.
void LoopListItem::Fields(FieldVisitor& f) {
  f("userIntData", userIntData);
  f("userStringData", userStringData);
}

bool LoopListView::Horizontal() const {
  return arrangement == Arrangement::LeftToRight || arrangement == Arrangement::RightToLeft;
}

// 1 when indices grow towards +x or +y, -1 when they grow towards -x or -y; the offset maths then
// needs only one direction.
int LoopListView::AxisSign() const {
  return (arrangement == Arrangement::RightToLeft || arrangement == Arrangement::TopToBottom) ? -1 : 1;
}

RectTransform* LoopListView::Content() const { return content.Get(); }

// Item i is centred when this is -i * Step(). With a step of 100, the viewport's centre at x = 200
// and the content at x = -100, LeftToRight gives -300, so item 3 is in the middle.
float LoopListView::ContentOffset() const {
  const RectTransform* c = Content();
  const RectTransform* view = RectOf(this);
  if (!c) return 0.0f;
  const Vector3 local = c->transform()->localPosition;
  const Vector2 centre = view ? view->rect().center() : Vector2{};
  const float along = Horizontal() ? local.x - centre.x : local.y - centre.y;
  return along * static_cast<float>(AxisSign());
}

// Inverse of ContentOffset: the sign is 1 or -1, so multiplying by it a second time undoes it.
void LoopListView::SetContentOffset(float u) {
  RectTransform* c = Content();
  const RectTransform* view = RectOf(this);
  if (!c) return;
  const Vector2 centre = view ? view->rect().center() : Vector2{};
  Vector3 local = c->transform()->localPosition;
  const float along = u * static_cast<float>(AxisSign());
  if (Horizontal()) {
    local.x = along + centre.x;
  } else {
    local.y = along + centre.y;
  }
  c->transform()->localPosition = local;
}

void LoopListView::Awake() {
  if (!content.IsSet()) {
    for (Transform* child : transform()->Children()) {
      if (RectTransform* rt = RectOf(child->gameObject())) {
        content = rt;
        break;
      }
    }
  }
  if (GameObject* t = itemTemplate.Get()) t->SetActive(false);
}

void LoopListView::InitListView(int itemCount, ItemBuilder builder) {
  if (!Content()) {
    Debug::LogError(fmt::format("list view '{}' has no content to put items in", gameObject()->name));
    return;
  }
  for (const auto& h : shown_) {
    if (LoopListItem* item = h.Get()) Recycle(item);
  }
  shown_.clear();
  count_ = itemCount;
  builder_ = std::move(builder);
  initialized_ = true;
  reportedNearest_ = false;
  // With no last offset, the Refresh below doesn't take the content's present position for an
  // outside move and may start a snap at once.
  hasLastOffset_ = false;
  Refresh();
}

// Pool entries whose item no longer exists are dropped on the way. A pooled item keeps its old
// contents and its isInitHandlerCalled, so the builder has to refill it but can skip the one-time
// setup.
LoopListItem* LoopListView::NewListViewItem() {
  while (!pool_.empty()) {
    Handle<LoopListItem> h = pool_.back();
    pool_.pop_back();
    if (LoopListItem* item = h.Get()) {
      item->gameObject()->SetActive(true);
      return item;
    }
  }
  GameObject* tmpl = itemTemplate.Get();
  RectTransform* c = Content();
  if (!tmpl || !c) {
    Debug::LogError(fmt::format("list view '{}' has no item template", gameObject()->name));
    return nullptr;
  }
  GameObject* copy = Instantiate(tmpl, c->transform());
  if (!copy) return nullptr;
  copy->SetActive(true);
  LoopListItem* item = copy->GetComponent<LoopListItem>();
  if (!item) item = copy->AddComponent<LoopListItem>();
  item->isInitHandlerCalled = false;
  return item;
}

LoopListItem* LoopListView::GetShownItemByIndex(int i) const {
  if (i < 0 || i >= static_cast<int>(shown_.size())) return nullptr;
  return shown_[static_cast<std::size_t>(i)].Get();
}

LoopListItem* LoopListView::GetShownItemByItemIndex(int itemIndex) const {
  for (const auto& h : shown_) {
    if (LoopListItem* item = h.Get(); item && item->itemIndex_ == itemIndex) return item;
  }
  return nullptr;
}

std::vector<LoopListItem*> LoopListView::ShownItems() const {
  std::vector<LoopListItem*> out;
  for (const auto& h : shown_) {
    if (LoopListItem* item = h.Get()) out.push_back(item);
  }
  return out;
}

// Item 3 of a TopToBottom list with a step of 100 goes to y = -300; the cross axis is reset to 0
// and z is kept.
void LoopListView::Place(LoopListItem* item, int index) {
  Transform* t = item->transform();
  if (t->parent() != Content()->transform()) t->SetParent(Content()->transform(), false);
  const float along = static_cast<float>(AxisSign()) * static_cast<float>(index) * Step();
  Vector3 local = t->localPosition;
  if (Horizontal()) {
    local.x = along;
    local.y = 0.0f;
  } else {
    local.y = along;
    local.x = 0.0f;
  }
  t->localPosition = local;
  // Sync carries the position just written to the transform over into the item's anchored
  // position.
  if (RectTransform* rt = RectOf(item)) rt->Sync();
}

void LoopListView::Recycle(LoopListItem* item) {
  item->gameObject()->SetActive(false);
  pool_.emplace_back(item);
}

void LoopListView::UpdateShown() {
  if (!initialized_ || Step() <= 0.0f) return;
  std::erase_if(shown_, [](const Handle<LoopListItem>& h) { return !h; });
  const RectTransform* view = RectOf(this);
  const float half = view ? (Horizontal() ? view->rect().width : view->rect().height) * 0.5f : 0.0f;
  const float u = ContentOffset();
  const float step = Step();
  // Item i lies u + i * step from the viewport's centre and touches the viewport while that is
  // within half + step / 2. With half = 250, step = 100 and u = -300 the range is 0..6; one extra
  // item on each side makes it -1..7, which a list of ten cuts to 0..7.
  int lo = static_cast<int>(std::ceil((-half - step * 0.5f - u) / step)) - extraItems;
  int hi = static_cast<int>(std::floor((half + step * 0.5f - u) / step)) + extraItems;
  if (count_ >= 0) {
    lo = std::max(lo, 0);
    hi = std::min(hi, count_ - 1);
  }
  // Leaving items are recycled before new ones are built, so NewListViewItem can reuse them in the
  // same pass.
  std::vector<Handle<LoopListItem>> keep;
  for (const auto& h : shown_) {
    LoopListItem* item = h.Get();
    if (!item) continue;
    if (item->itemIndex_ < lo || item->itemIndex_ > hi) {
      Recycle(item);
    } else {
      keep.push_back(h);
    }
  }
  shown_ = std::move(keep);
  for (int i = lo; i <= hi; ++i) {
    if (GetShownItemByItemIndex(i)) {
      Place(GetShownItemByItemIndex(i), i);
      continue;
    }
    LoopListItem* item = builder_ ? builder_(*this, i) : nullptr;
    // A gap isn't remembered: the builder is asked for this index again on the next pass.
    if (!item) continue;
    item->itemIndex_ = i;
    item->parent_ = this;
    if (!item->gameObject()->activeSelf()) item->gameObject()->SetActive(true);
    Place(item, i);
    shown_.emplace_back(item);
  }
  // New items were appended, so after scrolling back index 2 would stand behind 3 and 4;
  // GetShownItemByIndex needs the order along the content.
  std::sort(shown_.begin(), shown_.end(),
            [](const Handle<LoopListItem>& a, const Handle<LoopListItem>& b) {
              const LoopListItem* ia = a.Get();
              const LoopListItem* ib = b.Get();
              if (!ia || !ib) return ia != nullptr && ib == nullptr;
              return ia->itemIndex_ < ib->itemIndex_;
            });
}

// Objects may change index here, as the pool hands out the last one in first: with 0, 1 and 2
// shown, a builder using NewListViewItem gets the object of item 2 for index 0.
void LoopListView::RefreshAllShownItems() {
  for (const auto& h : shown_) {
    if (LoopListItem* item = h.Get()) Recycle(item);
  }
  shown_.clear();
  UpdateShown();
}

void LoopListView::MovePanelToItemIndex(int index) {
  if (count_ >= 0) index = std::clamp(index, 0, std::max(0, count_ - 1));
  SetContentOffset(-static_cast<float>(index) * Step());
  lastOffset_ = ContentOffset();
  hasLastOffset_ = true;
  Refresh();
}

void LoopListView::Refresh() {
  if (!initialized_ || !Content() || Step() <= 0.0f) return;
  const float u = ContentOffset();
  // Moved by someone else since the last frame (code, a tween): wait until it comes to rest.
  const bool movedElsewhere = hasLastOffset_ && std::fabs(u - lastOffset_) > 1e-3f;
  UpdateShown();
  auto nearestFor = [&](float offset) {
    // An offset of -260 with a step of 100 gives 2.6, so item 3. An empty list gives 0, for which
    // NearestItem() is nullptr, so callbacks must expect a null item.
    int n = static_cast<int>(std::lround(-offset / Step()));
    if (count_ >= 0) n = std::clamp(n, 0, std::max(0, count_ - 1));
    return n;
  };
  auto report = [&] {
    const int n = nearestFor(ContentOffset());
    // reportedNearest_ lets the first report through even when the nearest index equals the
    // initial 0.
    if (n != nearest_ || !reportedNearest_) {
      nearest_ = n;
      reportedNearest_ = true;
      if (onSnapNearestChanged) onSnapNearestChanged(*this, NearestItem());
    }
  };
  report();
  if (snapEnabled && !dragging_ && !movedElsewhere) {
    // From -260 towards -300 at 2000 units per second, a frame of 1/60 s moves about 33 units to
    // -293.3, and the next one lands on the target. The lower bound on the move keeps the snap
    // advancing when the frame time is zero.
    const float target = -static_cast<float>(nearest_) * Step();
    const float now = ContentOffset();
    if (std::fabs(now - target) > 1e-3f) {
      snapping_ = true;
      const float maxMove = snapSpeed * Time::unscaledDeltaTime();
      SetContentOffset(Mathf::MoveTowards(now, target, std::max(maxMove, 1e-3f)));
      UpdateShown();
      report();
    }
    // snapping_ is set only when there was a distance to cover, so a list resting on an item
    // doesn't report a finished snap every frame.
    if (snapping_ && std::fabs(ContentOffset() - target) <= 1e-3f) {
      snapping_ = false;
      if (onSnapFinished) onSnapFinished(*this, NearestItem());
    }
  } else if (movedElsewhere) {
    snapping_ = false;
  }
  lastOffset_ = ContentOffset();
  hasLastOffset_ = true;
}

void LoopListView::OnBeginDrag(PointerEventData& e) {
  const RectTransform* view = RectOf(this);
  if (e.button != 0 || !view || !view->ScreenPointToLocal(e.position, dragStartPointer_)) return;
  dragging_ = true;
  snapping_ = false;
  dragStartOffset_ = ContentOffset();
}

void LoopListView::OnDrag(PointerEventData& e) {
  const RectTransform* view = RectOf(this);
  Vector2 local;
  if (!dragging_ || !view || !view->ScreenPointToLocal(e.position, local)) return;
  // Measured from the start of the drag, not added up event by event, and in the view's own space,
  // which doesn't move with the content.
  const Vector2 d = local - dragStartPointer_;
  const float along = (Horizontal() ? d.x : d.y) * static_cast<float>(AxisSign());
  SetContentOffset(dragStartOffset_ + along);
  lastOffset_ = ContentOffset();
  hasLastOffset_ = true;
}

// The next Refresh may snap straight away, since OnDrag kept lastOffset_ current.
void LoopListView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void LoopListView::Fields(FieldVisitor& f) {
  f("content", content);
  f("itemTemplate", itemTemplate);
  f("itemSize", itemSize);
  f("spacing", spacing);
  f("arrangement", arrangement);
  f("snapEnabled", snapEnabled);
  f("snapSpeed", snapSpeed);
  f("extraItems", extraItems);
}

}  // namespace engine
