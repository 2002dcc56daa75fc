// The snapping endless list: items for any index, the nearest item as the content moves, snapping.
#include "platform/ui/LoopListView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// A multiplier strip: item i reads "×" and (i mod 4) + 2, so the strip reads ×2 ×3 ×4 ×5 ×2 ...
class LoopListViewTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    Canvas* c = MakeCanvas("C");
    RectTransform* viewRect = MakeElement("Strip", c->transform(), {640, 360}, {500, 100});
    RectTransform* content = MakeElement("Content", viewRect->transform(), {0, 0}, {100, 100});
    content->anchorMin = content->anchorMax = {0.5f, 0.5f};
    content->SetAnchoredPosition({0, 0});
    RectTransform* item = MakeElement("Item", content->transform(), {0, 0}, {100, 100});
    Add<Text>(item->gameObject());
    view = Add<LoopListView>(viewRect->gameObject());
    view->content = content;
    view->itemTemplate = item->gameObject();
    view->itemSize = 100;
    view->snapSpeed = 600;  // 10 units a frame
    view->Awake();          // hides the template again now that it is set
    view->onSnapNearestChanged = [this](LoopListView&, LoopListItem* nearest) {
      nearestSeen.push_back(nearest ? nearest->ItemIndex() : -999);
    };
    view->InitListView(-1, [this](LoopListView& v, int index) {
      LoopListItem* it = v.NewListViewItem();
      if (!it->isInitHandlerCalled) {
        it->isInitHandlerCalled = true;
        ++inits;
      }
      const int val = ((index % 4) + 4) % 4 + 1;
      it->userIntData = val;
      it->GetComponent<Text>()->text = "\u00d7" + std::to_string(val + 1);
      return it;
    });
  }
  std::vector<int> ShownIndices() const {
    std::vector<int> out;
    for (LoopListItem* i : view->ShownItems()) out.push_back(i->ItemIndex());
    return out;
  }
  Transform* Content() { return view->content->transform(); }
  std::string TextOf(int index) { return view->GetShownItemByItemIndex(index)->GetComponent<Text>()->text; }

  LoopListView* view = nullptr;
  std::vector<int> nearestSeen;
  int inits = 0;
};

TEST_F(LoopListViewTest, ItemsAreBuiltForNegativeIndicesToo) {
  // 500 wide, items 100: indices -3..3 with one extra on each side.
  EXPECT_THAT(ShownIndices(), ElementsAre(-4, -3, -2, -1, 0, 1, 2, 3, 4));
  EXPECT_EQ(TextOf(-1), "\u00d75");
  EXPECT_EQ(TextOf(4), "\u00d72");
  EXPECT_EQ(TextOf(0), "\u00d72");
  EXPECT_EQ(view->NearestItemIndex(), 0);
  EXPECT_THAT(nearestSeen, ElementsAre(0));
  EXPECT_EQ(view->GetShownItemByItemIndex(2)->transform()->localPosition.x, 200.0f);
}

TEST_F(LoopListViewTest, NearestItemIsReportedAsTheContentMovesByCode) {
  // Stepping the strip as the bonus picker does: 100 to the left at a time, every 15 frames.
  for (int step = 1; step <= 3; ++step) {
    Vector3 p = Content()->localPosition;
    Content()->localPosition = {p.x - 100, p.y, 0};
    Step(15);
  }
  EXPECT_THAT(nearestSeen, ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(view->NearestItemIndex(), 3);
  EXPECT_EQ(view->NearestItem()->userIntData, 4);
  EXPECT_THAT(ShownIndices(), ElementsAre(-1, 0, 1, 2, 3, 4, 5, 6, 7));
  EXPECT_LE(inits, 13);  // items leaving the view are used again, not made anew
}

TEST_F(LoopListViewTest, SnapsToTheNearestItemOnceTheContentRests) {
  Content()->localPosition = {-329, 0, 0};  // where a tween leaves the strip: nearest is item 3
  Step();
  EXPECT_EQ(view->NearestItemIndex(), 3);
  EXPECT_FLOAT_EQ(Content()->localPosition.x, -329.0f);  // moved this frame: no snapping yet
  int finished = 0;
  view->onSnapFinished = [&](LoopListView&, LoopListItem* item) {
    ++finished;
    EXPECT_EQ(item->ItemIndex(), 3);
  };
  Step(10);
  EXPECT_FLOAT_EQ(Content()->localPosition.x, -300.0f);
  EXPECT_EQ(finished, 1);
  // While something keeps moving the content every frame, it does not fight back.
  for (int i = 0; i < 5; ++i) {
    Content()->localPosition = {Content()->localPosition.x - 7, 0, 0};
    Step();
  }
  EXPECT_FLOAT_EQ(Content()->localPosition.x, -335.0f);
}

TEST_F(LoopListViewTest, BoundedListsStopAtTheirEnds) {
  view->InitListView(3, [](LoopListView& v, int) { return v.NewListViewItem(); });
  view->snapSpeed = 60000;
  EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2));
  Content()->localPosition = {-1000, 0, 0};
  Step(30);
  EXPECT_EQ(view->NearestItemIndex(), 2);
  EXPECT_FLOAT_EQ(Content()->localPosition.x, -200.0f);
  view->MovePanelToItemIndex(0);
  EXPECT_FLOAT_EQ(Content()->localPosition.x, 0.0f);
  EXPECT_EQ(view->NearestItemIndex(), 0);
}

}  // namespace
}  // namespace engine
