#pragma once
// Pointer events on interface elements and on objects with colliders. Every frame, right after
// the input step, the mouse, each touch and each key-driven on-screen button is hit-tested:
// canvases from the top one down (higher sorting order first), elements from the last drawn
// down; when no element is hit, the world under the pointer (the physics world's colliders,
// through the main camera). Events go to the first object, from the hit one up through its
// parents, that has an enabled component handling them:
//
//   enter / exit   the pointer comes over an object or leaves it (touches: while down)
//   down / up      the button goes down over an object; up goes to the object that took the down
//   click          up over the same object that took the down, with a count of quick repeats
//   stay           every frame while a pointer holds an object down
//   begin drag / drag / end drag   the pointer moves while down over a draggable object
//
// The selected object is the control last pressed (none after a press elsewhere).
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Rect.h"

namespace engine {

class GameObject;

struct PointerEventData {
  // -1, -2, -3 mouse buttons; 0.. touches; 1000.. on-screen buttons driven by keys or scripts.
  int pointerId = -1;
  int button = 0;  // 0 primary, 1 secondary, 2 middle
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  int clickCount = 0;
  float clickTime = 0.0f;  // unscaled time of the last press
  bool eligibleForClick = false;
  bool dragging = false;
  bool hitTested = false;  // hit-tested once at least; after that only when it moves or clicks
  bool used = false;
  Handle<GameObject> pointerEnter;     // what it is over now
  Handle<GameObject> pointerPress;     // what took the down
  Handle<GameObject> rawPointerPress;  // what was hit at the down
  Handle<GameObject> pointerDrag;
  Handle<GameObject> lastPress;  // for counting quick repeats

  void Use() { used = true; }
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerStayHandler {
 public:
  virtual ~IPointerStayHandler() = default;
  virtual void OnPointerStay(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The interface's part of the frame: layout before input, pointer events, list views after the
// late updates, drawing of the canvases. Made on first use (engine service).
class UiSystem final : public EngineSystem {
 public:
  UiSystem();
  ~UiSystem() override;

  static UiSystem& Get();

  void OnInput() override;
  void OnAnimation() override;

  // Sizes root canvases and fits fitters; when anything changed since the last time (see
  // RectTransform.h), runs layout groups and lines rectangles up with their anchors.
  void UpdateLayout();

  // The top element (or world object) at a screen point, or nullptr.
  GameObject* Raycast(Vector2 screen) const;
  // Every element hit at the point, top first (world objects not included).
  std::vector<GameObject*> RaycastAll(Vector2 screen) const;
  // Where the world is hit when no element is: by default the physics world under the main camera.
  using WorldPicker = std::function<GameObject*(Vector2 screen)>;
  void SetWorldPicker(WorldPicker picker) { worldPicker_ = std::move(picker); }

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* go) { selected_ = go; }
  // Some pointer (the mouse, or a touch when id >= 0) is over an interface element.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // A pointer driven from outside (on-screen buttons pressed by keys or scripts): down and up
  // on an object as if a finger came down on it.
  void PressObject(int pointerId, GameObject* target);
  void ReleaseObject(int pointerId);

  // Seconds between presses that still count as one more click.
  float multiClickTime = 0.3f;
  // Pixels a pointer moves before a press becomes a drag.
  float dragThreshold = 10.0f;

 private:
  void ProcessPointer(PointerEventData& data, bool pressed, bool released, Vector2 position, bool hover);
  void HandleEnterExit(PointerEventData& data, GameObject* target);
  void Press(PointerEventData& data, GameObject* hit);
  void Release(PointerEventData& data, GameObject* hit);
  void DrawCanvases(class RenderContext& context);

  std::map<int, PointerEventData> pointers_;
  Handle<GameObject> selected_;
  WorldPicker worldPicker_;
  int passId_ = 0;
  std::uint64_t lastInputFrame_ = 0;
  // What the last layout was made for.
  bool laidOut_ = false;
  int layoutWidth_ = 0;
  int layoutHeight_ = 0;
  Rect layoutSafeArea_;
  std::uint64_t layoutHierarchy_ = 0;
};

// The event system as game code reaches it.
class EventSystem final {
 public:
  static GameObject* currentSelectedGameObject() { return UiSystem::Get().currentSelectedGameObject(); }
  static void SetSelectedGameObject(GameObject* go) { UiSystem::Get().SetSelectedGameObject(go); }
  static bool IsPointerOverGameObject(int pointerId = -1) { return UiSystem::Get().IsPointerOverGameObject(pointerId); }
};

// Sends an event to the first object from `start` up that handles it; returns that object.
template <class Handler>
GameObject* ExecuteHierarchy(GameObject* start, const std::function<void(Handler&)>& call);
// The object that would take the event, without sending it.
template <class Handler>
GameObject* GetEventHandler(GameObject* start);

}  // namespace engine

#include "platform/ui/EventSystemImpl.h"
