// Sliders, toggles and the calls that data sets up on controls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneData.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A game component whose methods buttons call by name.
class Counter final : public Component {
 public:
  void Add() { ++count; }
  void AddMany(int n) { count += n; }
  void Fields(FieldVisitor& f) override { f("count", count); }
  int count = 0;
};

// Shared by the tests below. It makes Counter known by name, so that scene data can create it and
// call its methods, and it gathers logged errors into one string to compare or search.
class ControlsTest : public uitest::UiTest {
 protected:
  ControlsTest() {
    // GoogleTest builds a new fixture object for each test. The function-local static makes the
    // registration run once per process, however many tests follow.
    static const bool registered = [] {
      ComponentRegistry::Instance().Register<Counter>("ControlsTestCounter");
      EventMethods::Register<Counter>("Add", &Counter::Add);
      EventMethods::Register<Counter>("AddMany", &Counter::AddMany);
      return true;
    }();
    (void)registered;
  }
  std::string Errors() {
    std::string all;
    // Puts one error on each line, so a test can look for part of a message without knowing how
    // many errors came before it.
    for (const std::string& e : Logged(LogLevel::Error)) all += e + "\n";
    return all;
  }
};

TEST_F(ControlsTest, SliderClampsRoundsAndReportsChanges) {
  Canvas* c = MakeCanvas("C");
  // Centred on 640 and 200 wide, the slider spans x 540 to 740, which the click further down
  // relies on.
  RectTransform* area = MakeImage("Slider", c->transform(), {640, 360}, {200, 20})->rectTransform();
  // The fill has no size of its own, so its extent comes from the anchors that the slider moves.
  RectTransform* fill = MakeElement("Fill", area->transform(), {0, 0}, {0, 0});
  Slider* s = Add<Slider>(area->gameObject());
  s->fillRect = fill;
  // The range is set before the listener is added, so nothing this call may report can end up in
  // `seen`.
  s->SetMaxValue(10);
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  s->SetValue(4.5f);
  s->SetValue(25);  // clamped
  s->SetValue(10);  // no change, no call
  s->wholeNumbers = true;
  // 2.4 is rounded to 2 before it is stored and reported, so the listener sees 2.
  s->SetValue(2.4f);
  // This changes the value without calling the listener, so 7 is missing from `seen`. The
  // normalized value and the fill's anchor must follow all the same: 7 of 10 is 0.7.
  s->SetValueWithoutNotify(7);
  EXPECT_THAT(seen, ElementsAre(4.5f, 10.0f, 2.0f));
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.7f);
  EXPECT_EQ(fill->anchorMax, Vector2(0.7f, 1));
  // x 590 is 50 of 200 from the left edge, so a share of 0.25 and a raw value of 2.5. The half
  // goes up to 3, not to the even 2.
  Input::Click(640 - 50, 360);  // a quarter along
  Step(2);
  EXPECT_FLOAT_EQ(s->value(), 3.0f);  // 2.5 rounded to whole
}

// Area of a polygon, for how much of an image a fill shows.
float Area(const std::vector<Vector2>& p) {
  // Shoelace sum: the cross products of neighbouring corners add up to twice the signed area. A
  // 200 by 200 square gives 0 + 40000 + 40000 + 0 = 80000, halved to 40000. An empty polygon skips
  // the loop and gives 0.
  float a = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // The remainder pairs the last corner with the first, which closes the outline.
    const Vector2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  // The sign of the sum depends on which way round the corners run, so it is dropped.
  return std::fabs(a) * 0.5f;
}

TEST_F(ControlsTest, FillAmountIsClampedAndShowsThatShareOfTheImage) {
  Canvas* c = MakeCanvas("C");
  Image* img = MakeImage("Health", c->transform(), {200, 200}, {200, 200});
  img->type = Image::Type::Filled;
  // Pairs of the amount set and the amount expected back. Values above 1 become 1, and negative
  // ones become 0. NaN is listed on its own because comparisons with it are false, so a clamp made
  // only of < and > would let it through.
  const std::pair<float, float> amounts[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-2.0f, 0.0f}, {std::nanf(""), 0.0f}, {0.25f, 0.25f}, {0.125f, 0.125f}};
  for (Image::FillMethod method : {Image::FillMethod::Horizontal, Image::FillMethod::Vertical, Image::FillMethod::Radial360}) {
    img->fillMethod = method;
    for (const auto& [set, expected] : amounts) {
      img->SetFillAmount(set);
      EXPECT_FLOAT_EQ(img->fillAmount(), expected);
      const std::vector<Vector2> poly = img->FilledPolygon();
      // A radial fill goes by angle; on a square, eighths of a turn are eighths of the area.
      EXPECT_NEAR(poly.size() < 3 ? 0.0f : Area(poly), expected * 200 * 200, 1.0f)
          << "method " << static_cast<int>(method) << " fill " << set;
    }
  }
  img->type = Image::Type::Simple;  // not filled: the whole picture whatever the amount
  img->SetFillAmount(0.2f);
  EXPECT_NEAR(Area(img->FilledPolygon()), 200 * 200, 0.01f);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
  Canvas* c = MakeCanvas("C");
  ToggleGroup* group = Add<ToggleGroup>(c->gameObject());
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    // The centres are at x 100, 200 and 300, so the clicks at 300 below land on the third toggle.
    Image* img = MakeImage("T" + std::to_string(i), c->transform(), {100.0f + 100 * i, 100}, {50, 50});
    Toggle* t = Add<Toggle>(img->gameObject());
    t->group = group;
    // Gives the group a starting state with just the first toggle on, without sending change
    // events.
    t->SetIsOnWithoutNotify(i == 0);
    toggles.push_back(t);
  }
  Input::Click(300, 100);
  Step(2);
  EXPECT_THAT((std::vector<bool>{toggles[0]->isOn(), toggles[1]->isOn(), toggles[2]->isOn()}),
              ElementsAre(false, false, true));
  Input::Click(300, 100);  // the last one on stays on
  Step(2);
  EXPECT_TRUE(toggles[2]->isOn());
  // The same click that left the toggle on a moment ago may now turn it off, which leaves the
  // group with none on.
  group->allowSwitchOff = true;
  Input::Click(300, 100);
  Step(2);
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, PagedScrollViewComesToRestOnAWholePage) {
  Canvas* c = MakeCanvas("C");
  Image* view = MakeImage("Map", c->transform(), {640, 360}, {400, 300});
  RectTransform* content = MakeElement("Pages", view->transform(), {0, 0}, {1200, 300});
  // With anchor and pivot on the left edge, the anchored x is 0 on the first page and falls by the
  // view's width of 400 for each further page. The 1200 wide content thus makes three pages.
  content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
  content->SetAnchoredPosition({0, 0});
  ScrollRect* scroll = Add<ScrollRect>(view->gameObject());
  scroll->content = content;
  scroll->vertical = false;
  scroll->paging = true;
  EXPECT_EQ(scroll->pageCount(), 3);
  EXPECT_EQ(scroll->currentPage(), 0);
  Input::PressPointer(0, 800, 360);
  Step();
  // The pointer travels from 800 to 560. That is 240, or 220 counted from the first move, and
  // either is past the 200 that make half a page.
  for (float x = 780; x >= 560; x -= 20) {  // drags a little more than half a page to the left
    Input::MovePointer(x, 360);
    Step();
  }
  Input::ReleasePointer(0, 560, 360);
  // Gives the content time after the release to glide to the page it settles on.
  StepSeconds(1.5f);
  EXPECT_EQ(scroll->currentPage(), 1);
  EXPECT_NEAR(content->anchoredPosition().x, -400.0f, 0.5f);
  // The position is read with no frame in between, so this call must move the content at once.
  // Page index 2 lies at -2 * 400 = -800, the end of the 1200 - 400 = 800 that can be scrolled,
  // hence a normalized x of 1.
  scroll->GoToPage(5, true);  // past the end: the last page
  EXPECT_EQ(scroll->currentPage(), 2);
  EXPECT_NEAR(content->anchoredPosition().x, -800.0f, 0.5f);
  EXPECT_NEAR(scroll->normalizedPosition().x, 1.0f, 1e-4f);
  Input::PressPointer(0, 600, 360);  // a quick flick to the right, less than half a page
  Step();
  // Only 120 from press to release, so distance alone would fall back to the last page. The speed,
  // 30 a frame against 20 in the first drag, has to carry it one page back.
  for (float x = 630; x <= 720; x += 30) {
    Input::MovePointer(x, 360);
    Step();
  }
  Input::ReleasePointer(0, 720, 360);
  StepSeconds(1.5f);
  EXPECT_EQ(scroll->currentPage(), 1);
}

TEST_F(ControlsTest, CallsSetUpInDataReachObjectsAndComponents) {
  const nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
    {"name": "Logic", "components": [{"type": "ControlsTestCounter"}]},
    {"name": "Panel"},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "before"}]},
      {"name": "Ok", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [80, 40]},
        {"type": "Image"},
        {"type": "Button", "onClick": [
          {"target": {"ref": "Logic", "component": "ControlsTestCounter"}, "method": "Add"},
          {"target": {"ref": "Logic"}, "method": "AddMany", "argument": 10},
          {"target": {"ref": "Panel"}, "method": "SetActive", "argument": false},
          {"target": {"ref": "Canvas/Label", "component": "Text"}, "method": "SetText", "argument": "after"}]},
        {"type": "EventTrigger", "triggers": [
          {"eventID": "PointerDown", "callback": [{"target": {"ref": "Logic"}, "method": "AddMany", "argument": 100}]}]}]}]}]})");
  // The second argument is the source name that error messages start with, as the next test shows.
  BuildObjects(scene["objects"], "inline scene");
  // The assertion ends the test if building failed, because the lookups below use their results
  // without a null check.
  ASSERT_EQ(Errors(), "");
  Counter* counter = GameObject::Find("Logic")->GetComponent<Counter>();
  Button* ok = GameObject::Find("Canvas/Ok")->GetComponent<Button>();
  // Counts the calls that came from data. The code listener is added afterwards and is tracked by
  // its own counter.
  EXPECT_EQ(ok->onClick.GetPersistentEventCount(), 4);
  int codeCalls = 0;
  ok->onClick.AddListener([&] { ++codeCalls; });
  Input::Click(100, 100);
  Step(2);
  // Add gives 1 and AddMany 10 from onClick, and the EventTrigger's PointerDown gives 100. Two of
  // these targets name no component, so the method is found from the object alone.
  EXPECT_EQ(counter->count, 111);
  EXPECT_FALSE(GameObject::Find("Panel"));  // inactive now
  EXPECT_EQ(GameObject::Find("Canvas/Label")->GetComponent<Text>()->text, "after");
  EXPECT_EQ(codeCalls, 1);
  ok->onClick.RemoveAllListeners();  // code listeners only: the data calls stay
  // Press runs onClick with no pointer event, so the trigger's 100 stays out: 111 + 1 + 10 = 122.
  ok->Press();
  EXPECT_EQ(counter->count, 122);
  EXPECT_EQ(codeCalls, 1);
  // A copy calls the copy's own targets inside it and the same ones outside.
  GameObject* copy = engine::Instantiate(GameObject::Find("Canvas"));
  // Ok is looked up below the copy, so the button pressed belongs to the copy. Logic lies outside
  // the copied tree, so the same counter goes up by 11 to 133.
  copy->transform()->Find("Ok")->gameObject()->GetComponent<Button>()->Press();
  EXPECT_EQ(counter->count, 133);
}

TEST_F(ControlsTest, BadCallsAreErrorsNamingTheFileAndTheMethod) {
  const nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
    {"name": "Logic", "components": [{"type": "ControlsTestCounter"}]},
    {"name": "B", "components": [{"type": "Button", "onClick": [{"target": {"ref": "Logic"}, "method": "Nope"}, {"method": "Add"}]}]},
    {"name": "C", "components": [{"type": "Button", "onClick": [{"target": {"ref": "Logic"}, "method": "AddMany", "argument": "ten"}]}]}]})");
  BuildObjects(scene["objects"], "bad.json");
  // The index in brackets is the call's place in the onClick list: entry 1 is the one that has a
  // method but no target.
  EXPECT_THAT(Errors(), HasSubstr("bad.json: B: Button.onClick[1]: a call needs \"target\" and \"method\""));
  // The argument's type is wrong for AddMany, and the message about it is looked for after the
  // call has been tried.
  GameObject::Find("C")->GetComponent<Button>()->Press();
  EXPECT_THAT(Errors(), HasSubstr("argument \"ten\" does not fit"));
  // A call whose argument does not fit is dropped, not made with some default number.
  EXPECT_EQ(GameObject::Find("Logic")->GetComponent<Counter>()->count, 0);
}

}  // namespace
}  // namespace engine
