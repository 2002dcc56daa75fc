// Rect layout, canvas scaling, layout groups and the safe area.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Screen.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/SafeArea.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine {
namespace {

// Runs the layout pass by hand. Tests set up elements, call Layout and compare screen rectangles,
// whose y axis points up.
class LayoutTest : public uitest::UiTest {
 protected:
  // Lays out without stepping a frame, so a test decides exactly how many passes lie between a
  // change and its check.
  void Layout() { UiSystem::Get().UpdateLayout(); }
};

// The table below fills these fields by position. Five of them are Vector2 in a row, so a changed
// order would still compile and quietly give the cases another meaning.
struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect screen;  // in a 400 x 200 parent at the screen's lower left corner
};

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectangle) {
  // The size is the anchor span times the parent's size plus sizeDelta: stretched gives 400 - 20
  // by 200 - 20. The pivot lands at the anchor plus anchoredPosition: for the right pivot that is
  // (400 - 4, 100), so the 60 by 60 rectangle starts at x 336 and y 70.
  const AnchorCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, Rect(150, 75, 100, 50)},
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}, Rect(10, 140, 100, 50)},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, Rect(10, 10, 380, 180)},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, Rect(0, 5, 400, 30)},
      {"right pivot", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {60, 60}, {-4, 0}, Rect(336, 70, 60, 60)},
  };
  Canvas* c = MakeCanvas("C");
  RectTransform* parent = MakeElement("Parent", c->transform(), {200, 100}, {400, 200});
  for (const AnchorCase& k : cases) {
    GameObject* go = MakeObject(k.name, parent->transform());
    RectTransform* rt = Add<RectTransform>(go);
    rt->anchorMin = k.anchorMin;
    rt->anchorMax = k.anchorMax;
    rt->pivot = k.pivot;
    rt->sizeDelta = k.sizeDelta;
    rt->SetAnchoredPosition(k.anchoredPosition);
    // No layout pass comes before this read, so the rectangle must reflect the fields as they were
    // just written.
    EXPECT_EQ(rt->ScreenRect(), k.screen) << k.name;
  }
}

TEST_F(LayoutTest, LocalPositionAndAnchoredPositionStayInStep) {
  Canvas* c = MakeCanvas("C");
  RectTransform* parent = MakeElement("Parent", c->transform(), {200, 100}, {400, 200});
  RectTransform* rt = MakeElement("Strip", parent->transform(), {0, 0}, {100, 20});
  // Both anchors sit on the parent's top left corner, which is (-200, 100) from its centre. Adding
  // (50, -10) gives the local position (-150, 90) expected below.
  rt->anchorMin = rt->anchorMax = {0, 1};
  rt->SetAnchoredPosition({50, -10});
  EXPECT_EQ(rt->transform()->localPosition, Vector3(-150, 90, 0));  // from the parent's pivot
  // A direct write to localPosition has to show up in the anchored position too: 50 - 329 = -279.
  rt->transform()->localPosition = Vector3(-150 - 329, 90, 0);    // moved by code or a tween
  EXPECT_EQ(rt->anchoredPosition(), Vector2(50 - 329, -10));
  // Widening the parent to 600 moves its left edge from -200 to -300. The anchored position is the
  // one that is kept, and the local x is worked out anew as -300 - 279 = -579.
  parent->sizeDelta = {600, 200};  // the anchor moves with the parent's corner
  Layout();
  EXPECT_EQ(rt->anchoredPosition(), Vector2(50 - 329, -10));
  EXPECT_EQ(rt->transform()->localPosition, Vector3(-300 + 50 - 329, 90, 0));
}

TEST_F(LayoutTest, ScalerMatchesWidthOrHeightOnALogScale) {
  struct Case {
    int w, h;
    float match;
    float scale;
  };
  // The two ratios to the reference are blended as logarithms. For 640 by 1440 they are 0.5 and 2,
  // with base 2 logs -1 and 1, so halfway is 0 and the scale 1. A plain average would give 1.25.
  const Case cases[] = {
      {1280, 720, 0.0f, 1.0f}, {2560, 1440, 1.0f, 2.0f}, {1280, 960, 0.0f, 1.0f}, {1280, 960, 1.0f, 960.0f / 720.0f},
      {640, 1440, 0.5f, 1.0f},  // half as wide, twice as tall: the log average is 1
  };
  for (const Case& k : cases) {
    Screen::SetResolution(k.w, k.h);
    Canvas* c = MakeCanvas("C");
    CanvasScaler* s = Add<CanvasScaler>(c->gameObject());
    s->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s->referenceResolution = {1280, 720};
    s->matchWidthOrHeight = k.match;
    Layout();
    EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-4f) << k.w << "x" << k.h << " match " << k.match;
    RectTransform* root = RectOf(c);
    // The root's rect is in canvas units and needs the scale to become pixels: 2560 by 1440 at
    // scale 2 has a root 1280 wide. ScreenRect below is in pixels already.
    EXPECT_NEAR(root->rect().width * c->scaleFactor(), static_cast<float>(k.w), 0.01f);
    EXPECT_NEAR(root->ScreenRect().height, static_cast<float>(k.h), 0.01f);
    // Destroyed at once, so the next case does not start with this canvas still around.
    Component::DestroyImmediate(c->gameObject());
  }
}

TEST_F(LayoutTest, VerticalAndGridGroupsPlaceRowsAndCellsMadeAtRunTime) {
  Canvas* c = MakeCanvas("C");
  RectTransform* list = MakeElement("List", c->transform(), {200, 400}, {300, 400});
  auto* v = Add<VerticalLayoutGroup>(list->gameObject());
  v->spacing = 10;
  v->padding.top = 5;
  v->padding.left = 20;
  auto* fitter = Add<ContentSizeFitter>(list->gameObject());
  // The fitter replaces the list's height of 400 with what its rows need.
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(MakeElement("Row" + std::to_string(i), list->transform(), {0, 0}, {100, 40}));
  rows[1]->gameObject()->SetActive(false);  // inactive rows take no place
  Layout();
  // Top padding, two rows and one gap make 95. The hidden row drops out together with its spacing.
  EXPECT_NEAR(list->rect().height, 5 + 40 + 10 + 40, 0.01f);
  // Read after the layout pass, because the fitter has changed the list's height. Rows are then
  // measured downwards from the top edge.
  const Rect top = list->ScreenRect();
  EXPECT_EQ(rows[0]->ScreenRect(), Rect(top.xMin() + 20, top.yMax() - 5 - 40, 100, 40));
  EXPECT_EQ(rows[2]->ScreenRect(), Rect(top.xMin() + 20, top.yMax() - 5 - 40 - 10 - 40, 100, 40));

  RectTransform* bar = MakeElement("Bar", c->transform(), {640, 100}, {500, 60});
  auto* h = Add<HorizontalLayoutGroup>(bar->gameObject());
  h->spacing = 4;
  h->childAlignment = TextAnchor::MiddleCenter;
  RectTransform* a = MakeElement("A", bar->transform(), {0, 0}, {100, 40});
  RectTransform* b = MakeElement("B", bar->transform(), {0, 0}, {50, 20});
  Layout();
  // 100 + 4 + 50 = 154, so the pair starts 77 left of the bar's centre at 640. Each child is
  // centred in height on its own: A, 40 high, starts at y 80 and B, 20 high, at 90.
  EXPECT_EQ(a->ScreenRect(), Rect(640 - 77, 80, 100, 40));  // 154 wide together, centred
  EXPECT_EQ(b->ScreenRect(), Rect(640 - 77 + 104, 90, 50, 20));

  RectTransform* grid = MakeElement("Grid", c->transform(), {800, 400}, {330, 400});
  auto* g = Add<GridLayoutGroup>(grid->gameObject());
  g->cellSize = {100, 50};
  g->spacing = {10, 10};
  std::vector<RectTransform*> cells;
  // The cells start out 1 by 1, so the 100 by 50 found below can only come from cellSize.
  for (int i = 0; i < 5; ++i) cells.push_back(MakeElement("Cell" + std::to_string(i), grid->transform(), {0, 0}, {1, 1}));
  Layout();
  const Rect gr = grid->ScreenRect();
  EXPECT_EQ(cells[0]->ScreenRect(), Rect(gr.xMin(), gr.yMax() - 50, 100, 50));
  // Three cells and two gaps take 320 of the 330 available, while a fourth would need 430.
  EXPECT_EQ(cells[2]->ScreenRect(), Rect(gr.xMin() + 220, gr.yMax() - 50, 100, 50));  // three to a row
  // The lower edge of the second row is 50 + 10 + 50 = 110 below the top.
  EXPECT_EQ(cells[3]->ScreenRect(), Rect(gr.xMin(), gr.yMax() - 110, 100, 50));
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  Layout();
  EXPECT_EQ(cells[2]->ScreenRect(), Rect(gr.xMin(), gr.yMax() - 110, 100, 50));
  // Two columns take 100 + 10 + 100 = 210. Five cells then need three rows, 3 * 50 + 2 * 10 = 170.
  EXPECT_EQ(g->PreferredSize(), Vector2(210, 170));
}

// Layout runs only after a change; each kind of change must bring it back. A list of three rows
// 40 high, laid out once, then changed; `tops` are the rows' top edges below the list's top.
struct RelayoutCase {
  const char* name;
  // Gets the row list by reference, so that a change can add a row to the check or drop one from
  // it.
  std::function<void(LayoutTest&, Canvas*, VerticalLayoutGroup*, std::vector<RectTransform*>&)> change;
  // Goes by the order of the `rows` vector, not by sibling order. With the third row moved to the
  // front it reads 40, 80, 0.
  std::vector<float> tops;
};

// The using declaration makes MakeElement public here, which the RowAdded lambda needs because it
// calls it from outside the class.
class RelayoutTest : public LayoutTest, public testing::WithParamInterface<RelayoutCase> {
 public:
  using LayoutTest::MakeElement;
};

TEST_P(RelayoutTest, EachKindOfChangeLaysOutAgain) {
  const RelayoutCase& k = GetParam();
  Canvas* c = MakeCanvas("C");
  RectTransform* list = MakeElement("List", c->transform(), {300, 400}, {200, 300});
  auto* group = Add<VerticalLayoutGroup>(list->gameObject());
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(MakeElement("Row" + std::to_string(i), list->transform(), {0, 0}, {100, 40}));
  Layout();
  // The second pass runs with nothing changed, so the list is settled before the change under test
  // and a pass still pending from the set-up cannot hide a missed one.
  Layout();
  ASSERT_FLOAT_EQ(list->ScreenRect().yMax() - rows[2]->ScreenRect().yMax(), 80.0f);
  k.change(*this, c, group, rows);
  Layout();
  const float top = list->ScreenRect().yMax();
  // Ends the test on a mismatch, since the loop indexes `tops` by row.
  ASSERT_EQ(rows.size(), k.tops.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_FLOAT_EQ(top - rows[i]->ScreenRect().yMax(), k.tops[i]) << rows[i]->gameObject()->name;
  }
}

// The last argument uses each case's name as the test name suffix, so names must be unique and
// hold only letters, digits and underscores. In RowHidden the hidden row is still checked: it
// stays at 0 while the next row moves up to 0 as well.
INSTANTIATE_TEST_SUITE_P(
    Changes, RelayoutTest,
    testing::Values(
        RelayoutCase{"RowResized", [](auto&, auto*, auto*, auto& rows) { rows[0]->sizeDelta = {100, 60}; }, {0, 60, 100}},
        RelayoutCase{"RowHidden", [](auto&, auto*, auto*, auto& rows) { rows[0]->gameObject()->SetActive(false); },
                     {0, 0, 40}},
        RelayoutCase{"RowMovedToTheFront", [](auto&, auto*, auto*, auto& rows) { rows[2]->transform()->SetAsFirstSibling(); },
                     {40, 80, 0}},
        RelayoutCase{"RowTakenOut",
                     [](auto&, Canvas* c, auto*, auto& rows) {
                       rows[1]->transform()->SetParent(c->transform());
                       // The row now hangs under the canvas, so it leaves the check and the two
                       // that remain must close up to 0 and 40.
                       rows.erase(rows.begin() + 1);
                     },
                     {0, 40}},
        RelayoutCase{"RowAdded",
                     [](LayoutTest& fx, auto*, VerticalLayoutGroup* g, auto& rows) {
                       // RelayoutCase is declared before RelayoutTest, so `change` takes the base
                       // class. The downcast holds because the test body passes itself, which is a
                       // RelayoutTest.
                       rows.push_back(static_cast<RelayoutTest&>(fx).MakeElement("Row3", g->transform(), {0, 0}, {100, 40}));
                     },
                     {0, 40, 80, 120}},
        RelayoutCase{"SpacingChanged", [](auto&, auto*, VerticalLayoutGroup* g, auto&) { g->spacing = 10; }, {0, 50, 100}},
        RelayoutCase{"PaddingChanged", [](auto&, auto*, VerticalLayoutGroup* g, auto&) { g->padding.top = 7; }, {7, 47, 87}},
        RelayoutCase{"RowLeftOutOfTheLayout",
                     [](auto&, auto*, auto*, auto& rows) {
                       // `rows` has a deduced type in this generic lambda, so the keyword
                       // `template` is needed for the compiler to read the angle bracket as
                       // template arguments.
                       auto* e = rows[0]->gameObject()->template AddComponent<LayoutElement>();
                       e->ignoreLayout = true;
                       // An ignored row is no longer placed by the group, so only the two that
                       // still take part are checked.
                       rows.erase(rows.begin());
                     },
                     {0, 40}},
        RelayoutCase{"OrderReversed", [](auto&, auto*, VerticalLayoutGroup* g, auto&) { g->reverseArrangement = true; },
                     {80, 40, 0}}),
    [](const testing::TestParamInfo<RelayoutCase>& p) { return std::string(p.param.name); });

TEST_F(LayoutTest, SafeAreaFollowsASimulatedNotchAndRotation) {
  int changes = 0;
  // The callback captures a local by reference, so it has to be removed before the test returns.
  const int listener = Screen::AddListener([&] { ++changes; });
  Canvas* c = MakeCanvas("C");
  RectTransform* area = MakeElement("SafeArea", c->transform(), {0, 0}, {10, 10});
  Add<SafeArea>(area->gameObject());
  Layout();
  // The element was made 10 by 10. Filling the screen shows that the SafeArea component has taken
  // over its anchors and size.
  EXPECT_EQ(area->ScreenRect(), Rect(0, 0, 1280, 720));
  Screen::SimulateNotch(NotchSide::Left, 80);
  Layout();
  // The anchors are the area's edges as shares of the screen, so an 80 pixel notch on 1280 gives
  // 0.0625.
  EXPECT_EQ(area->anchorMin, Vector2(80.0f / 1280.0f, 0));
  EXPECT_EQ(area->anchorMax, Vector2(1, 1));
  EXPECT_EQ(area->ScreenRect(), Rect(80, 0, 1200, 720));
  Screen::SetOrientation(ScreenOrientation::Portrait);  // width and height swap; the notch stays left
  Layout();
  EXPECT_EQ(Screen::width(), 720);
  // The portrait screen is 720 wide, and 720 - 80 leaves 640.
  EXPECT_EQ(area->ScreenRect(), Rect(80, 0, 640, 1280));
  // An area set directly replaces the notch: the left edge returns to 0, and 40 stay free both
  // below and above, as 1280 - 1240 = 40.
  Screen::SetSimulatedSafeArea(Rect(0, 40, 720, 1200));
  Layout();
  EXPECT_EQ(area->ScreenRect(), Rect(0, 40, 720, 1200));
  // The notch, the rotation and the area set directly count once each. The rotation is one change
  // although it alters both width and height.
  EXPECT_EQ(changes, 3);
  // Removed before the simulated area is cleared, so that last change must not reach the counter.
  Screen::RemoveListener(listener);
  Screen::ClearSimulatedSafeArea();
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace engine
