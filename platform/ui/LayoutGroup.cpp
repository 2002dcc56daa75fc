/*
 * Arranges child rectangles in rows, columns and grids, and fits elements to their content.
 * ApplyLayout gathers the children with LayoutChildren, measures the block they form, shares out
 * the spare room by the alignment and positions them through PlaceChild; PreferredSize does the
 * measuring alone, and ContentSizeFitter takes its size from it. TakeChanged compares the numbers
 * listed by Settings to tell whether a component was altered, while loading fields or switching a
 * component on or off marks the layout changed directly.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/TextEnums.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

template <>
struct EnumNames<GridLayoutGroup::Constraint> {
  static const std::vector<std::pair<std::string_view, GridLayoutGroup::Constraint>>& Table() {
    static const std::vector<std::pair<std::string_view, GridLayoutGroup::Constraint>> t{
        {"Flexible", GridLayoutGroup::Constraint::Flexible},
        {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
        {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}};
    return t;
  }
};

template <>
struct EnumNames<GridLayoutGroup::Axis> {
  static const std::vector<std::pair<std::string_view, GridLayoutGroup::Axis>>& Table() {
    static const std::vector<std::pair<std::string_view, GridLayoutGroup::Axis>> t{
        {"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}};
    return t;
  }
};

template <>
struct EnumNames<ContentSizeFitter::FitMode> {
  static const std::vector<std::pair<std::string_view, ContentSizeFitter::FitMode>>& Table() {
    static const std::vector<std::pair<std::string_view, ContentSizeFitter::FitMode>> t{
        {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
        {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
    return t;
  }
};

namespace {
constexpr float kAlign[3] = {0.0f, 0.5f, 1.0f};
}

// True on the first call and whenever the settings differ from those last taken. Asking also takes
// them, so a second call without a change in between gives false.
bool LayoutSettings::TakeChanged() {
  now_.clear();
  Settings(now_);
  if (taken_ && now_ == last_) return false;
  taken_ = true;
  last_.swap(now_);
  return true;
}

// A setting missing from this list can change without TakeChanged noticing, so a new field that
// affects layout has to be added here. Flags are stored as numbers so that one vector comparison
// covers everything.
void LayoutElement::Settings(std::vector<float>& out) const {
  out.insert(out.end(), {ignoreLayout ? 1.0f : 0.0f, preferredWidth, preferredHeight});
}

void LayoutGroup::Settings(std::vector<float>& out) const {
  out.insert(out.end(), {padding.left, padding.right, padding.top, padding.bottom, static_cast<float>(childAlignment)});
}

void HorizontalOrVerticalLayoutGroup::Settings(std::vector<float>& out) const {
  // The base part has to come along, or changes of padding and alignment would go unnoticed.
  LayoutGroup::Settings(out);
  out.insert(out.end(), {spacing, childForceExpandWidth ? 1.0f : 0.0f, childForceExpandHeight ? 1.0f : 0.0f,
                         reverseArrangement ? 1.0f : 0.0f});
}

void GridLayoutGroup::Settings(std::vector<float>& out) const {
  LayoutGroup::Settings(out);
  out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startAxis),
                         static_cast<float>(constraint), static_cast<float>(constraintCount)});
}

// Switching a layout component on or off changes the layout.
void LayoutElement::OnEnable() { RectTransform::MarkLayoutChanged(); }
void LayoutElement::OnDisable() { RectTransform::MarkLayoutChanged(); }
void LayoutGroup::OnEnable() { RectTransform::MarkLayoutChanged(); }
void LayoutGroup::OnDisable() { RectTransform::MarkLayoutChanged(); }
void ContentSizeFitter::OnEnable() { RectTransform::MarkLayoutChanged(); }
void ContentSizeFitter::OnDisable() { RectTransform::MarkLayoutChanged(); }

void LayoutElement::Fields(FieldVisitor& f) {
  f("ignoreLayout", ignoreLayout);
  f("preferredWidth", preferredWidth);
  f("preferredHeight", preferredHeight);
  if (f.reading()) RectTransform::MarkLayoutChanged();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform()->Children()) {
    GameObject* go = child->gameObject();
    // The child's own switch counts, not that of its parents, so a group inside a hidden panel
    // still measures its children.
    if (!go->activeSelf()) continue;
    RectTransform* rt = RectOf(go);
    if (!rt) continue;
    if (LayoutElement* e = go->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

Vector2 LayoutGroup::ChildSize(const RectTransform* child) {
  Vector2 s = child->rect().size();
  if (LayoutElement* e = child->GetComponent<LayoutElement>(); e && e->enabled()) {
    // A negative preferred size means unset and keeps the current size; 0 is a real size.
    if (e->preferredWidth >= 0.0f) s.x = e->preferredWidth;
    if (e->preferredHeight >= 0.0f) s.y = e->preferredHeight;
  }
  return s;
}

// Takes the distance from the group's top left corner to the child's, with y growing downwards,
// and turns it into the position of the pivot. For x = 10, y = 20, a size of 100 by 50 and a
// central pivot, that is (60, -45). The size is read from sizeDelta, so callers join the anchors
// and set it first.
void LayoutGroup::PlaceChild(RectTransform* child, float x, float y) const {
  const Vector2 size = child->sizeDelta;
  child->anchorMin = child->anchorMax = {0.0f, 1.0f};
  child->SetAnchoredPosition({x + child->pivot.x * size.x, -y - (1.0f - child->pivot.y) * size.y});
}

void LayoutGroup::Fields(FieldVisitor& f) {
  f("paddingLeft", padding.left);
  f("paddingRight", padding.right);
  f("paddingTop", padding.top);
  f("paddingBottom", padding.bottom);
  f("childAlignment", childAlignment);
  if (f.reading()) RectTransform::MarkLayoutChanged();
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
  const RectTransform* self = RectOf(this);
  if (!self) return;
  std::vector<RectTransform*> children = LayoutChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  const Rect r = self->rect();
  const float innerW = r.width - padding.left - padding.right;
  const float innerH = r.height - padding.top - padding.bottom;
  std::vector<Vector2> sizes;
  float total = 0.0f;
  for (RectTransform* c : children) {
    Vector2 s = ChildSize(c);
    // Expansion works across the line: a column can stretch its children to the inner width, a row
    // to the inner height. Along the line the children keep the size from ChildSize.
    if (vertical_ && childForceExpandWidth) s.x = innerW;
    if (!vertical_ && childForceExpandHeight) s.y = innerH;
    sizes.push_back(s);
    total += vertical_ ? s.y : s.x;
  }
  // The check guards the unsigned subtraction, which would wrap around for an empty group.
  if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  const int a = static_cast<int>(childAlignment);
  // The alignment counts row by row, three to a row: value 5 gives 5 % 3 = 2, the right, and 5 / 3
  // = 1, the middle.
  const float colAlign = kAlign[a % 3], rowAlign = kAlign[a / 3];
  // In a row with an inner width of 300 and three children of 50 at spacing 10, the total is 170;
  // centred, the line starts 65 after the padding. If the children need more room than there is,
  // the offset turns negative and a centred line sticks out equally at both ends.
  float along = vertical_ ? padding.top + (innerH - total) * rowAlign : padding.left + (innerW - total) * colAlign;
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform* c = children[i];
    const Vector2 s = sizes[i];
    c->anchorMin = c->anchorMax = {0.0f, 1.0f};
    c->sizeDelta = s;
    if (vertical_) {
      PlaceChild(c, padding.left + (innerW - s.x) * colAlign, along);
      along += s.y + spacing;
    } else {
      PlaceChild(c, along, padding.top + (innerH - s.y) * rowAlign);
      along += s.x + spacing;
    }
  }
}

// Expansion is left out, since it depends on the group's own size. A column of 100 by 30 and 80 by
// 40, with spacing 10 and padding 5 on each side, prefers 110 by 90.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  float along = 0.0f, across = 0.0f;
  const std::vector<RectTransform*> children = LayoutChildren();
  for (RectTransform* c : children) {
    const Vector2 s = ChildSize(c);
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  if (vertical_) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
  return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& f) {
  LayoutGroup::Fields(f);
  f("spacing", spacing);
  f("childForceExpandWidth", childForceExpandWidth);
  f("childForceExpandHeight", childForceExpandHeight);
  f("reverseArrangement", reverseArrangement);
}

void GridLayoutGroup::GridShape(int n, int& columns, int& rows) const {
  const RectTransform* self = RectOf(this);
  const float innerW = self ? self->rect().width - padding.left - padding.right : 0.0f;
  const float innerH = self ? self->rect().height - padding.top - padding.bottom : 0.0f;
  const int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = count;
      // Division rounded up: 7 children in 3 columns give 9 / 3 = 3 rows. An empty grid still
      // counts one row.
      rows = std::max(1, (n + columns - 1) / columns);
      break;
    case Constraint::FixedRowCount:
      rows = count;
      columns = std::max(1, (n + rows - 1) / rows);
      break;
    case Constraint::Flexible:
      if (startAxis == Axis::Horizontal) {
        // A row has one gap fewer than cells, so one gap is added to the width before dividing:
        // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small constant keeps an
        // exact fit from being rounded down to 2. A group narrower than a cell still gets one
        // column.
        columns = std::max(1, static_cast<int>(std::floor((innerW + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
        rows = std::max(1, (n + columns - 1) / columns);
      } else {
        rows = std::max(1, static_cast<int>(std::floor((innerH + spacing.y + 1e-3f) / (cellSize.y + spacing.y))));
        columns = std::max(1, (n + rows - 1) / rows);
      }
      break;
  }
}

void GridLayoutGroup::ApplyLayout() {
  const RectTransform* self = RectOf(this);
  if (!self) return;
  const std::vector<RectTransform*> children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  int columns = 1, rows = 1;
  GridShape(n, columns, rows);
  // Columns that stay empty do not count for the alignment: two children where five would fit are
  // centred as a block of two.
  const int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, std::max(n, 1)) : columns;
  const int usedRows = startAxis == Axis::Vertical ? std::min(rows, std::max(n, 1)) : rows;
  const Rect r = self->rect();
  const float blockW = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
  const float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
  const int a = static_cast<int>(childAlignment);
  const float x0 = padding.left + (r.width - padding.left - padding.right - blockW) * kAlign[a % 3];
  const float y0 = padding.top + (r.height - padding.top - padding.bottom - blockH) * kAlign[a / 3];
  for (int i = 0; i < n; ++i) {
    // A horizontal start fills row by row, a vertical one column by column. With 3 to a line,
    // child 5 lands in column 2, row 1 or in column 1, row 2, counted from 0.
    const int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
    const int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
    RectTransform* c = children[static_cast<std::size_t>(i)];
    c->anchorMin = c->anchorMax = {0.0f, 1.0f};
    c->sizeDelta = cellSize;
    PlaceChild(c, x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y));
  }
}

Vector2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(LayoutChildren().size());
  int columns = 1, rows = 1;
  // A flexible grid takes its shape from its current size, so the preferred height holds for the
  // width it has now.
  GridShape(n, columns, rows);
  return {padding.left + padding.right + columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Fields(FieldVisitor& f) {
  LayoutGroup::Fields(f);
  f("cellSize", cellSize);
  f("spacing", spacing);
  f("startAxis", startAxis);
  f("constraint", constraint);
  f("constraintCount", constraintCount);
}

void ContentSizeFitter::Apply() {
  RectTransform* rt = RectOf(this);
  if (!rt) return;
  // An enabled layout group decides before a text does; with neither, the current size stands.
  // Both directions are measured before one of them is set.
  Vector2 preferred = rt->rect().size();
  if (LayoutGroup* g = GetComponent<LayoutGroup>(); g && g->enabled()) {
    preferred = g->PreferredSize();
  } else if (Text* t = GetComponent<Text>()) {
    preferred = {t->preferredWidth(), t->preferredHeight()};
  }
  if (horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

void ContentSizeFitter::Fields(FieldVisitor& f) {
  f("horizontalFit", horizontalFit);
  f("verticalFit", verticalFit);
  if (f.reading()) RectTransform::MarkLayoutChanged();
}

}  // namespace engine
