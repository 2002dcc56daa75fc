/*
 * Ties the names used in scene data to C++ code: component names to types in the
 * ComponentRegistry, and method names to functions in EventMethods. The component part runs on
 * each call, while the method part runs once per process.
 */
#include "platform/ui/UiComponents.h"

#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/OnScreenButton.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"

namespace engine {

void RegisterUiComponents() {
  auto& r = ComponentRegistry::Instance();
  // These strings are what scene data refers to, so renaming one here means changing the data too.
  r.Register<RectTransform>("RectTransform");
  r.Register<Canvas>("Canvas");
  r.Register<CanvasScaler>("CanvasScaler");
  r.Register<CanvasGroup>("CanvasGroup");
  r.Register<Image>("Image");
  r.Register<Text>("Text");
  r.Register<Button>("Button");
  r.Register<Toggle>("Toggle");
  r.Register<ToggleGroup>("ToggleGroup");
  r.Register<Slider>("Slider");
  r.Register<ScrollRect>("ScrollRect");
  r.Register<LoopListView>("LoopListView");
  r.Register<LoopListItem>("LoopListItem");
  r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  r.Register<GridLayoutGroup>("GridLayoutGroup");
  r.Register<ContentSizeFitter>("ContentSizeFitter");
  r.Register<LayoutElement>("LayoutElement");
  r.Register<RectMask2D>("RectMask2D");
  r.Register<Mask>("Mask");
  r.Register<SafeArea>("SafeArea");
  r.Register<EventTrigger>("EventTrigger");
  r.Register<OnScreenButton>("OnScreenButton");

  // What buttons set up in data most often call on the toolkit itself.
  static const bool methods = [] {
    // This sits in the initialiser of a function-local static, which runs once. EventMethods::Add
    // only appends, so without that a second call would add each method again.
    EventMethods::RegisterCall<Text>("SetText", [](Text& t, const nlohmann::json& a) {
      if (a.is_string()) t.text = a.get<std::string>();
    });
    EventMethods::Register<Image>("SetFillAmount", &Image::SetFillAmount);
    // A call without a fixed argument gets the event's own value, so one slider's onValueChanged
    // can set another slider.
    EventMethods::Register<Slider>("SetValue", &Slider::SetValue);
    // The notifying setter is bound, so a call from data follows the group's rule and reaches
    // listeners just as a click does.
    EventMethods::Register<Toggle>("SetIsOn", &Toggle::SetIsOn);
    // Registered on the base class: the type test is a dynamic_cast, so a Slider or a Toggle
    // matches as well.
    EventMethods::Register<Selectable>("SetInteractable", &Selectable::SetInteractable);
    EventMethods::Register<Button>("Press", &Button::Press);
    return true;
  }();
  (void)methods;
}

}  // namespace engine
