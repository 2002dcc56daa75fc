// Pointer events on interface elements: hit-testing, hold, release and click sequences.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/OnScreenButton.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using rendertest::Rgb;
using uitest::EventLog;

// Base for tests that send input and read what arrives. Input calls take effect as frames are
// stepped, while Hit asks the interface directly and needs no frame.
class PointerTest : public uitest::UiTest {
 protected:
  GameObject* Hit(Vector2 p) { return UiSystem::Get().Raycast(p); }
  // Mouse button 0 down at a point in the next frame, up at another the frame after.
  void PressAt(Vector2 p) {
    // Pointer 0 is used for press and release alike, so both belong to one sequence.
    Input::PressPointer(0, p.x, p.y);
    Step();
  }
  void ReleaseAt(Vector2 p) {
    Input::ReleasePointer(0, p.x, p.y);
    Step();
  }
};

TEST_F(PointerTest, TopCanvasTakesTheHitThenLaterSiblings) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 5);
  // All three images cover y 200 to 400. In x, Under spans 300 to 500, Over 350 to 550 and Bottom
  // 400 to 800, so each probe point below picks a known set of overlapping images.
  Image* under = MakeImage("Under", high->transform(), {400, 300}, {200, 200});
  Image* over = MakeImage("Over", high->transform(), {450, 300}, {200, 200});
  Image* bottom = MakeImage("Bottom", low->transform(), {600, 300}, {400, 200});
  Step();
  EXPECT_EQ(Hit({340, 300}), under->gameObject());
  EXPECT_EQ(Hit({460, 300}), over->gameObject());    // later sibling draws on top
  EXPECT_EQ(Hit({520, 300}), over->gameObject());    // the higher canvas wins over the lower
  EXPECT_EQ(Hit({700, 300}), bottom->gameObject());
  EXPECT_EQ(Hit({1000, 600}), nullptr);
  // The new order counts for the very next query, with no frame stepped in between.
  high->sortingOrder = -1;  // now below
  EXPECT_EQ(Hit({520, 300}), bottom->gameObject());
  // An image that is no raycast target lets the hit through to the sibling behind it, even with
  // its canvas back on top.
  over->raycastTarget = false;
  high->sortingOrder = 5;
  EXPECT_EQ(Hit({460, 300}), under->gameObject());
  CanvasGroup* group = Add<CanvasGroup>(high->gameObject());
  // The group takes its whole canvas out of hit-testing, so the lower canvas gets the pointer.
  group->blocksRaycasts = false;
  EXPECT_EQ(Hit({460, 300}), bottom->gameObject());
  over->gameObject()->SetActive(false);
  under->SetEnabled(false);
  group->blocksRaycasts = true;
  // The group blocks again, but Over's object is inactive and Under's image is disabled. Bottom
  // only starts at x 400, so nothing is left at 350.
  EXPECT_EQ(Hit({350, 300}), nullptr);
}

TEST_F(PointerTest, PersistentOverlayStaysAboveEveryLoadedScene) {
  // The callback builds the scene when it is loaded, so the scene's canvas comes into being after
  // the overlay and still has to lie below it.
  engine.RegisterScene("Next", [this] {
    Canvas* scene = MakeCanvas("SceneCanvas", 10);
    MakeImage("SceneButton", scene->transform(), {640, 360}, {400, 400});
  });
  Canvas* overlay = MakeCanvas("PleaseWait", 1000);
  // Half transparent, yet it takes the hit like an opaque picture.
  Image* cover = MakeImage("Cover", overlay->transform(), {640, 360}, {1280, 720}, Color{0, 0, 0, 0.5f});
  // Has to come before the load, so that the overlay outlives the change of scene.
  Component::DontDestroyOnLoad(overlay->gameObject());
  ASSERT_TRUE(LoadScene("Next"));
  EXPECT_EQ(Hit({640, 360}), cover->gameObject());
  overlay->gameObject()->SetActive(false);  // taken down: the scene's button is reachable
  EXPECT_EQ(Hit({640, 360})->name, "SceneButton");
}

TEST_F(PointerTest, HitsFollowRotationScaleAndMasks) {
  Canvas* c = MakeCanvas("C");
  Image* img = MakeImage("Img", c->transform(), {640, 360}, {200, 20});
  // Turned by 90 degrees, the image covers y 260 to 460 and only x 630 to 650. The point at (640,
  // 440) is now inside, and (700, 360), inside before the turn, is not.
  img->transform()->SetLocalEulerAngles({0, 0, 90});  // now 20 wide, 200 tall
  Step();
  EXPECT_EQ(Hit({640, 440}), img->gameObject());
  EXPECT_EQ(Hit({700, 360}), nullptr);
  img->transform()->SetLocalEulerAngles({0, 0, 0});
  // Twice the width spans x 440 to 840. Without the scale the image would end at 740 and the point
  // at 820 would miss.
  img->transform()->localScale = {2, 1, 1};  // 400 wide
  EXPECT_EQ(Hit({820, 360}), img->gameObject());
  Add<RectMask2D>(c->gameObject());  // the canvas rectangle: the whole screen
  // The window covers x 590 to 690. A point has to lie within both nested masks, so 820 passes the
  // canvas mask and fails here, while 660 passes both.
  RectTransform* window = MakeElement("Window", c->transform(), {640, 360}, {100, 100});
  Add<RectMask2D>(window->gameObject());
  img->transform()->SetParent(window->transform());
  EXPECT_EQ(Hit({820, 360}), nullptr);  // cut off by the window
  EXPECT_EQ(Hit({660, 360}), img->gameObject());
}

TEST_F(PointerTest, ClickIsDownAndUpOverTheSameElement) {
  Canvas* c = MakeCanvas("C");
  Image* img = MakeImage("Target", c->transform(), {200, 200}, {100, 100});
  EventLog* log = Add<EventLog>(img->gameObject());
  Input::Click(200, 200);
  Step(2);
  EXPECT_THAT(log->events, ElementsAre("enter", "down", "up", "click"));
  log->events.clear();
  // The pointer was still over the element after the click, so moving away yields an exit and
  // nothing else.
  Input::MovePointer(600, 600);
  Step();
  EXPECT_THAT(log->events, ElementsAre("exit"));
  log->events.clear();
  PressAt({200, 200});
  Input::MovePointer(500, 500);  // dragged off: the up still goes to it, the click doesn't
  Step();
  ReleaseAt({500, 500});
  EXPECT_THAT(log->events, ElementsAre("enter", "down", "exit", "up"));
}

TEST_F(PointerTest, EventsGoToTheNearestHandlerUpTheParents) {
  Canvas* c = MakeCanvas("C");
  Image* panel = MakeImage("Panel", c->transform(), {300, 300}, {300, 300});
  Image* icon = MakeImage("Icon", panel->transform(), {300, 300}, {50, 50});
  // Anchored to the middle of the panel, the icon ends up under the pointer at (300, 300).
  icon->rectTransform()->anchorMin = icon->rectTransform()->anchorMax = {0.5f, 0.5f};
  icon->rectTransform()->SetAnchoredPosition({0, 0});
  EventLog* log = Add<EventLog>(panel->gameObject());
  Input::Click(300, 300);
  Step(2);
  EXPECT_THAT(log->events, ElementsAre("enter", "down", "up", "click"));
  // The hit itself is the icon, which has no handler. The search up the parents happens when
  // events are delivered, not in hit-testing.
  EXPECT_EQ(Hit({300, 300}), icon->gameObject());
}

TEST_F(PointerTest, QuickRepeatsCountAsOneMoreClick) {
  Canvas* c = MakeCanvas("C");
  EventLog* log = Add<EventLog>(MakeImage("T", c->transform(), {100, 100}, {50, 50})->gameObject());
  Input::Click(100, 100);
  Step(4);
  Input::Click(100, 100);  // 4 frames later: a double tap
  Step(2);
  // A full second is longer than a repeat may wait, so the count starts again at 1.
  StepSeconds(1.0f);
  Input::Click(100, 100);  // too late: a single tap again
  Step(2);
  EXPECT_THAT(log->clickCounts, ElementsAre(1, 2, 1));
}

TEST_F(PointerTest, ButtonClicksOnlyWhenInteractableAndEnabled) {
  Canvas* c = MakeCanvas("C");
  Image* img = MakeImage("Button", c->transform(), {100, 100}, {80, 40}, Rgb(255, 255, 255));
  Button* b = Add<Button>(img->gameObject());
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  Input::Click(100, 100);
  Step(2);
  EXPECT_EQ(clicks, 1);
  // A click also makes the button the selected object. The last step of this test checks that this
  // is undone.
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), b->gameObject());
  b->SetInteractable(false);
  Input::Click(100, 100);
  Step(2);
  EXPECT_EQ(clicks, 1);
  // The image is white, so its draw colour shows the tint alone.
  EXPECT_TRUE(rendertest::Near(img->DrawColor(), Rgb(120, 104, 104)));  // the disabled tint
  b->SetInteractable(true);
  b->SetEnabled(false);  // a separate thing: no events at all, and no tint change
  Input::Click(100, 100);
  Step(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Hit({100, 100}), img->gameObject());  // its picture still takes the hit
  b->SetEnabled(true);
  // The button is enabled and interactable again, so a count that stays at 1 can only be due to
  // the removed listener.
  b->onClick.RemoveAllListeners();
  Input::Click(100, 100);
  Step(2);
  EXPECT_EQ(clicks, 1);
  Input::Click(900, 600);  // a press elsewhere clears the selection
  Step(2);
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(PointerTest, PressedButtonShowsPressTintAndScale) {
  Canvas* c = MakeCanvas("C");
  Image* img = MakeImage("Button", c->transform(), {100, 100}, {80, 40});
  Button* b = Add<Button>(img->gameObject());
  b->pressedScale = 1.1f;
  // The release is kept for later, so that the pressed look can be checked while the pointer is
  // still down.
  PressAt({100, 100});
  EXPECT_TRUE(b->IsPressed());
  EXPECT_TRUE(rendertest::Near(img->DrawColor(), b->colors.pressedColor));
  EXPECT_EQ(img->transform()->localScale, Vector3(1.1f, 1.1f, 1.1f));
  ReleaseAt({100, 100});
  EXPECT_FALSE(b->IsPressed());
  // The release must bring back the scale from before the press.
  EXPECT_EQ(img->transform()->localScale, Vector3(1, 1, 1));
}

TEST_F(PointerTest, KeysHoldOnScreenButtonsLikeAFinger) {
  Canvas* c = MakeCanvas("C");
  Image* left = MakeImage("Left", c->transform(), {100, 100}, {80, 80});
  Image* jump = MakeImage("Jump", c->transform(), {1100, 100}, {80, 80});
  EventLog* leftLog = Add<EventLog>(left->gameObject());
  EventLog* jumpLog = Add<EventLog>(jump->gameObject());
  // The name ties the element to an input button. Holding the left arrow key, or tapping "jump" by
  // name, then presses the element as a pointer would.
  Add<OnScreenButton>(left->gameObject())->button = "left";
  Add<OnScreenButton>(jump->gameObject())->button = "jump";
  Input::PressKey(KeyCode::LeftArrow);
  Step(3);
  Input::Tap("jump");  // a second "finger" while the first holds
  Step(2);
  // The second press and its release must leave the held element alone: no up and no exit.
  EXPECT_THAT(leftLog->events, ElementsAre("enter", "down"));
  // This ends with an exit, unlike a mouse click, because a lifted finger no longer hovers over
  // anything.
  EXPECT_THAT(jumpLog->events, ElementsAre("enter", "down", "up", "click", "exit"));
  Input::ReleaseKey(KeyCode::LeftArrow);
  Step();
  EXPECT_THAT(leftLog->events, ElementsAre("enter", "down", "up", "click", "exit"));
}

TEST_F(PointerTest, TwoFingersHoldTwoElementsAtOnce) {
  Canvas* c = MakeCanvas("C");
  EventLog* a = Add<EventLog>(MakeImage("A", c->transform(), {100, 100}, {80, 80})->gameObject());
  EventLog* b = Add<EventLog>(MakeImage("B", c->transform(), {1100, 100}, {80, 80})->gameObject());
  Input::TouchDown(0, 100, 100);
  Step();
  Input::TouchDown(1, 1100, 100);
  Step();
  // The finger that came down last lifts first, so each one has to be tracked by its own id.
  Input::TouchUp(1, 1100, 100);
  Step();
  EXPECT_THAT(a->events, ElementsAre("enter", "down"));
  EXPECT_THAT(b->events, ElementsAre("enter", "down", "up", "click", "exit"));
  Input::TouchMove(0, 300, 300);  // slides off: exit, and no click when it lifts
  Step();
  Input::TouchUp(0, 300, 300);
  Step();
  // The exit came when the finger slid off, so lifting it adds the up but no second exit.
  EXPECT_THAT(a->events, ElementsAre("enter", "down", "exit", "up"));
}

TEST_F(PointerTest, DraggingAScrollViewTakesThePointerFromItsButtons) {
  Canvas* c = MakeCanvas("C");
  Image* view = MakeImage("View", c->transform(), {640, 360}, {400, 300});
  RectTransform* content = MakeElement("Content", view->transform(), {0, 0}, {400, 900});
  // Hung from its top edge, the content starts with an anchored y of 0, which grows as it scrolls
  // up.
  content->anchorMin = content->anchorMax = {0.5f, 1.0f};
  content->pivot = {0.5f, 1.0f};
  content->SetAnchoredPosition({0, 0});
  Image* row = MakeImage("Row", content->transform(), {0, 0}, {400, 100});
  row->rectTransform()->anchorMin = row->rectTransform()->anchorMax = {0.5f, 1.0f};
  // A centre 50 below the top puts the 100 high row flush with the content's upper edge, at screen
  // y 410 to 510.
  row->rectTransform()->SetAnchoredPosition({0, -50});
  Button* button = Add<Button>(row->gameObject());
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  ScrollRect* scroll = Add<ScrollRect>(view->gameObject());
  scroll->content = content;
  scroll->horizontal = false;
  // Without inertia the content stays where the finger leaves it, so the distance can be checked
  // right after the release.
  scroll->inertia = false;
  PressAt({640, 460});
  for (int y = 480; y <= 560; y += 20) {
    Input::MovePointer(640, static_cast<float>(y));
    Step();
  }
  // By now the row has moved up to y 490 to 590, so the release is over the same button that was
  // pressed. It is the drag, not a miss, that must keep the click away.
  ReleaseAt({640, 560});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsPressed());
  // Up with the finger from where the drag began (480, past the threshold) to 560.
  EXPECT_NEAR(content->anchoredPosition().y, 80.0f, 0.5f);
  // The row reached only up to 510 before the drag, so a hit at 540 shows that hit-testing follows
  // the scrolled content.
  EXPECT_EQ(UiSystem::Get().Raycast({640, 540}), row->gameObject());
}

TEST_F(PointerTest, ObjectsWithCollidersTakeThePointerWhereNoElementIs) {
  MakeCamera();
  GameObject* pad = MakeObject("Pad");
  pad->transform()->localPosition = {2, 1, 0};
  Add<BoxCollider2D>(pad)->size = {1, 1};
  EventLog* log = Add<EventLog>(pad);
  // The object's place on screen depends on the camera, so the click point is worked out from its
  // world position.
  const Vector3 at = Camera::main()->WorldToScreenPoint({2, 1, 0});
  Input::Click(at.x, at.y);
  Step(2);
  EXPECT_THAT(log->events, ElementsAre("enter", "down", "up", "click"));
  // An element over it takes the pointer first.
  Canvas* c = MakeCanvas("C");
  // The cover is centred on the same screen point, so the next click would reach the object if
  // elements did not come first.
  MakeImage("Cover", c->transform(), {at.x, at.y}, {50, 50});
  log->events.clear();
  Input::Click(at.x, at.y);
  Step(2);
  // The pointer had stayed over the object since the first click. The cover ends that hover, and
  // the object gets no new enter, down or click.
  EXPECT_THAT(log->events, ElementsAre("exit"));
}

}  // namespace
}  // namespace engine
