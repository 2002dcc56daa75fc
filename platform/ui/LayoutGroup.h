#pragma once
// Arrangements of an element's children made at run time (rows of a list, cells of a grid):
// vertical and horizontal groups place the active children one after another with spacing and
// padding, aligned in the group's rectangle; a grid places them in cells. A child with a
// LayoutElement marked ignoreLayout is left where it is. A content size fitter sizes its element
// to what its group (or text) needs, so a scroll view's content grows with its rows.
//
// The interface lays out again when a group's or element's settings differ from those it last
// laid out with, so game code may change them as plain fields.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/TextLayout.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Settings as numbers, to tell whether they changed since the last layout.
class LayoutSettings {
 public:
  virtual ~LayoutSettings() = default;
  // True when the settings differ from the last call's; remembers them.
  bool TakeChanged();

 protected:
  virtual void Settings(std::vector<float>& out) const = 0;

 private:
  std::vector<float> last_;
  std::vector<float> now_;
  bool taken_ = false;
};

class LayoutElement final : public Component, public LayoutSettings {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1.0f;  // < 0: the element's own size
  float preferredHeight = -1.0f;
  void Fields(FieldVisitor& f) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Settings(std::vector<float>& out) const override;
};

class LayoutGroup : public Component, public LayoutSettings {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now; the interface runs it before input and drawing.
  virtual void ApplyLayout() = 0;
  // The size the children need with padding and spacing.
  virtual Vector2 PreferredSize() const = 0;
  void Fields(FieldVisitor& f) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  static Vector2 ChildSize(const RectTransform* child);
  // Puts a child's top-left corner at (x, y) from the group's top-left corner (y downwards).
  void PlaceChild(RectTransform* child, float x, float y) const;
  void Settings(std::vector<float>& out) const override;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  void ApplyLayout() override;
  Vector2 PreferredSize() const override;
  void Fields(FieldVisitor& f) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Settings(std::vector<float>& out) const override;

 private:
  bool vertical_;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns and rows for `children` cells in the current rectangle.
  void GridShape(int children, int& columns, int& rows) const;
  void ApplyLayout() override;
  Vector2 PreferredSize() const override;
  void Fields(FieldVisitor& f) override;

 protected:
  void Settings(std::vector<float>& out) const override;
};

class ContentSizeFitter final : public Component {
 public:
  enum class FitMode { Unconstrained = 0, PreferredSize = 2 };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void Apply();
  void Fields(FieldVisitor& f) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
