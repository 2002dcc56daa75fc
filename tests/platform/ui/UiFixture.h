#pragma once
// Interface elements made in code for the tests: a screen canvas of 1280 x 720 at scale 1 and
// elements placed by their centre in screen pixels.
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/render/RenderFixture.h"

namespace uitest {

// Writes down the pointer events an element gets, in order.
class EventLog final : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
 public:
  void OnPointerEnter(engine::PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { events.push_back("exit"); }
  void OnPointerDown(engine::PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(engine::PointerEventData& e) override {
    events.push_back("click");
    clickCounts.push_back(e.clickCount);
  }
  std::vector<std::string> events;
  std::vector<int> clickCounts;
};

class UiTest : public rendertest::RenderTest {
 protected:
  engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject* go = MakeObject(name);
    engine::Canvas* c = Add<engine::Canvas>(go);
    c->sortingOrder = sortingOrder;
    return c;
  }
  // An element centred on a screen point of a scale-1 screen canvas.
  engine::RectTransform* MakeElement(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                                     engine::Vector2 size) {
    engine::GameObject* go = MakeObject(name, parent);
    engine::RectTransform* rt = Add<engine::RectTransform>(go);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(centre);
    return rt;
  }
  engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 centre, engine::Vector2 size,
                           engine::Color color = engine::Color::white()) {
    engine::RectTransform* rt = MakeElement(name, parent, centre, size);
    engine::Image* img = Add<engine::Image>(rt->gameObject());
    img->color = color;
    return img;
  }
};

}  // namespace uitest
