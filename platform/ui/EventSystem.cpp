/*
 * Lays out the canvases, draws them and turns mouse and touch input into events on game objects.
 * OnInput settles the layout first, so hits are tested against current rectangles, then runs each
 * pointer through ProcessPointer, which finds the hit and calls the enter, press, drag and release
 * steps in that order. What a pointer is doing lives between frames in its entry in pointers_.
 * Drawing and hit testing visit the same tree in opposite orders, so what is drawn last is hit
 * first. Targets are held as handles, since a handler may destroy objects.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Hierarchy.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/OnScreenButton.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Selectable.h"

namespace engine {
namespace {

GameObject* ParentOf(GameObject* go) {
  Transform* p = go ? go->transform()->parent() : nullptr;
  return p ? p->gameObject() : nullptr;
}

// Handlers on that object only.
template <class Handler>
void ExecuteOn(GameObject* go, const std::function<void(Handler&)>& call) {
  if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
  // Collected before the first call, because a handler may add, remove or destroy components and
  // upset a loop over the live list. The second loop checks again, so a handler disabled by an
  // earlier one is skipped.
  std::vector<Handle<Component>> handlers;
  for (const auto& c : go->Components()) {
    if (!c->IsDestroyed() && c->enabled() && dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
  }
  for (const Handle<Component>& h : handlers) {
    Component* c = h.Get();
    if (!c || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
    call(*dynamic_cast<Handler*>(c));
  }
}

// A nested canvas that overrides sorting has its own entry in SortedCanvases; walking into it from
// the outer canvas would draw and hit it twice. One that doesn't override counts as part of the
// outer tree.
bool IsOwnCanvasEntry(const GameObject* go, const Canvas* drawing) {
  const Canvas* c = go->GetComponent<Canvas>();
  return c && c != drawing && c->enabled() && c->overrideSorting;
}

// Parents come before their children and siblings in order, the same sequence DrawTree paints in,
// which lets RaycastAll read the list backwards from the top.
void CollectGraphics(Transform* t, const Canvas* drawing, std::vector<Graphic*>& out) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy() || IsOwnCanvasEntry(go, drawing)) return;
  for (Graphic* g : go->GetComponents<Graphic>()) {
    if (g->enabled()) out.push_back(g);
  }
  for (Transform* child : std::vector<Transform*>(t->Children())) CollectGraphics(child, drawing, out);
}

// True when some layout component ran, which may have moved or sized elements.
bool LayoutTree(Transform* t) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return false;
  bool applied = false;
  if (SafeArea* s = go->GetComponent<SafeArea>(); s && s->enabled()) {
    s->Fit();
    applied = true;
  }
  // The recursive call stands left of || so that it runs even when `applied` is already true.
  for (Transform* child : std::vector<Transform*>(t->Children())) applied = LayoutTree(child) || applied;
  // Children first, so a group's size comes from children that are already laid out.
  if (ContentSizeFitter* f = go->GetComponent<ContentSizeFitter>(); f && f->enabled()) {
    f->Apply();
    applied = true;
  }
  for (LayoutGroup* g : go->GetComponents<LayoutGroup>()) {
    if (!g->enabled()) continue;
    g->ApplyLayout();
    applied = true;
  }
  return applied;
}

void SyncTree(Transform* t) {
  if (RectTransform* rt = RectOf(t->gameObject())) rt->Sync();
  for (Transform* child : t->Children()) SyncTree(child);
}

void DrawTree(Transform* t, const Canvas* drawing, RenderContext& context) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy() || IsOwnCanvasEntry(go, drawing)) return;
  const RectMask2D* mask = nullptr;
  for (RectMask2D* m : go->GetComponents<RectMask2D>()) {
    if (m->enabled()) mask = m;
  }
  // A null mask casts to null, so this covers the unmasked case as well. When a Mask hides its own
  // graphic, only the drawing is skipped; the clip below still applies.
  const Mask* fullMask = dynamic_cast<const Mask*>(mask);
  for (Graphic* g : go->GetComponents<Graphic>()) {
    if (!g->enabled()) continue;
    if (fullMask && !fullMask->showMaskGraphic) continue;
    const Color c = g->DrawColor();
    if (c.a <= 0.0f) continue;
    g->Draw(context, c);
  }
  const RectTransform* rt = RectOf(go);
  // Pushed after the object's own graphics, so the mask cuts its children and not itself. The pop
  // repeats the same condition to keep the two paired.
  if (mask && rt) context.PushClip(rt->ScreenRect());
  for (Transform* child : std::vector<Transform*>(t->Children())) DrawTree(child, drawing, context);
  if (mask && rt) context.PopClip();
}

}  // namespace

UiSystem::UiSystem() {
  passId_ = Engine::Get().Service<RenderSystem>().AddScreenPass(100, [this](RenderContext& c) { DrawCanvases(c); });
}

UiSystem::~UiSystem() {
  if (Engine* e = Engine::Current()) {
    if (RenderSystem* r = e->FindService<RenderSystem>()) r->RemoveScreenPass(passId_);
  }
}

UiSystem& UiSystem::Get() { return Engine::Get().Service<UiSystem>(); }

// Runs from both OnInput and DrawCanvases, so the second run in a frame can stop at the comparison
// with the last layout's screen size, safe area and hierarchy count.
void UiSystem::UpdateLayout() {
  Engine* e = Engine::Current();
  if (!e) return;
  std::vector<Canvas*> roots;
  for (Canvas* c : e->FindObjectsOfType<Canvas>()) {
    if (c->isRootCanvas()) roots.push_back(c);
  }
  for (Canvas* c : roots) c->UpdateRoot();
  // Fitters follow their text, which tells nobody when it changes; a new size marks the layout.
  for (ContentSizeFitter* f : e->FindObjectsOfType<ContentSizeFitter>()) {
    if (f->enabled()) f->Apply();
  }
  const int w = Screen::width();
  const int h = Screen::height();
  const Rect safe = Screen::safeArea();
  const std::uint64_t hierarchy = hierarchy::Changes();
  bool changed = RectTransform::TakeLayoutChanged();
  // Groups and elements are few; their settings are plain fields, compared with the last layout's.
  for (LayoutGroup* g : e->FindObjectsOfType<LayoutGroup>()) changed = g->TakeChanged() || changed;
  // TakeChanged stands left of || so that no element is skipped once `changed` is true; a skipped
  // one would report its change late and force another layout.
  for (LayoutElement* le : e->FindObjectsOfType<LayoutElement>()) changed = le->TakeChanged() || changed;
  if (laidOut_ && !changed && w == layoutWidth_ && h == layoutHeight_ && safe == layoutSafeArea_ &&
      hierarchy == layoutHierarchy_) {
    return;
  }
  laidOut_ = true;
  layoutWidth_ = w;
  layoutHeight_ = h;
  layoutSafeArea_ = safe;
  // The count was read before the passes below, so objects they add or remove cause a fresh layout
  // next time.
  layoutHierarchy_ = hierarchy;
  for (Canvas* c : roots) {
    SyncTree(c->transform());
    // Without layout components nothing moved since the first pass, which a second one would repeat.
    if (LayoutTree(c->transform())) SyncTree(c->transform());
  }
}

std::vector<GameObject*> UiSystem::RaycastAll(Vector2 screen) const {
  std::vector<GameObject*> hits;
  std::vector<Canvas*> canvases = Canvas::SortedCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    std::vector<Graphic*> graphics;
    CollectGraphics((*it)->transform(), *it, graphics);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      Graphic* gr = *g;
      if (!gr->raycastTarget || !CanvasGroupsBlockRaycasts(gr->gameObject())) continue;
      if (gr->Raycast(screen)) hits.push_back(gr->gameObject());
    }
  }
  return hits;
}

// The interface wins over the world. A worldPicker_, when set, replaces the physics lookup
// entirely, even if it finds nothing.
GameObject* UiSystem::Raycast(Vector2 screen) const {
  std::vector<GameObject*> hits = RaycastAll(screen);
  if (!hits.empty()) return hits.front();
  if (worldPicker_) return worldPicker_(screen);
  // The world under the pointer: the colliders where the main camera sees them.
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  const Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y}, Physics2D::DefaultRaycastLayers);
  return hit ? hit->gameObject() : nullptr;
}

// Only interface graphics count, not colliders, and an unknown pointer gives false.
bool UiSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return false;
  return !RaycastAll(it->second.position).empty();
}

// Finds the nearest ancestor shared by the old and new objects and leaves it alone: going from A/B
// to A/C exits B and enters C, while A hears nothing. Without a shared ancestor both chains run to
// the top.
void UiSystem::HandleEnterExit(PointerEventData& data, GameObject* target) {
  GameObject* old = data.pointerEnter.Get();
  // A handle that is set but resolves to null doesn't match a null target, so it goes on to be
  // reset below.
  if (old == target && data.pointerEnter.IsSet() == (target != nullptr)) return;
  GameObject* common = nullptr;
  if (old && target) {
    for (GameObject* a = old; a && !common; a = ParentOf(a)) {
      for (GameObject* b = target; b; b = ParentOf(b)) {
        if (a == b) {
          common = a;
          break;
        }
      }
    }
  }
  for (GameObject* go = old; go && go != common; go = ParentOf(go)) {
    ExecuteOn<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  data.pointerEnter = target;
  if (!target) data.pointerEnter.Reset();
  for (GameObject* go = target; go && go != common; go = ParentOf(go)) {
    ExecuteOn<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void UiSystem::Press(PointerEventData& data, GameObject* hit) {
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.used = false;
  data.pressPosition = data.position;
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // An object that handles clicks but not downs still becomes the pressed one; otherwise Release
  // could not match it for a click.
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
  const float now = Time::unscaledTime();
  // Measured from press to press in unscaled time: three presses on one object, each within
  // multiClickTime of the last, count 1, 2, 3.
  if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < multiClickTime) {
    data.clickCount++;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.lastPress = pressed;
  data.pointerPress = pressed;
  data.rawPointerPress = hit;
  // Looked up apart from the pressed object, so a button inside a dragged panel can take the press
  // while the panel takes the drag.
  data.pointerDrag = GetEventHandler<IDragHandler>(hit);
  // A press on a control selects it; a press anywhere else clears the selection.
  Selectable* s = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
  if (s && s->isActiveAndEnabled() && s->IsInteractable()) {
    selected_ = s->gameObject();
  } else {
    selected_.Reset();
  }
}

void UiSystem::Release(PointerEventData& data, GameObject* hit) {
  GameObject* pressed = data.pointerPress.Get();
  // The up goes to the object that was pressed, wherever the pointer is now; the click also needs
  // the release to be over the same handler.
  ExecuteOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
  if (pressed && pressed == clickHandler && data.eligibleForClick) {
    ExecuteOn<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) {
    ExecuteOn<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerDrag.Reset();
  data.dragging = false;
}

void UiSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released, Vector2 position, bool hover) {
  data.delta = position - data.position;
  // hitTested forces the first pass through even if the pointer's position equals the stored one.
  const bool moved = !(position == data.position) || !data.hitTested;
  data.position = position;
  // A pointer that neither moved nor changed its buttons has nothing new to hit.
  if (!moved && !pressed && !released) return;
  data.hitTested = true;
  GameObject* hit = Raycast(position);
  // Taken before Press fills these handles, so it describes the previous state.
  const bool wasDown = data.pointerPress.IsSet() || data.rawPointerPress.IsSet() || data.pointerDrag.IsSet();
  if (hover || pressed || wasDown) HandleEnterExit(data, hit);
  if (pressed) Press(data, hit);
  const bool down = pressed || (wasDown && !released);
  if ((down || released) && data.pointerDrag) {
    // Distance is taken from the press point, not from the last frame, so slow movement adds up to
    // a drag.
    if (!data.dragging && (data.position - data.pressPosition).magnitude() >= dragThreshold) {
      ExecuteOn<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      data.dragging = true;
      // A drag takes the pointer from the pressed control: it gets its up, and no click.
      if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteOn<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
      }
    }
    if (data.dragging && data.delta.sqrMagnitude() > 0.0f) {
      ExecuteOn<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
  }
  // Comes after the drag step, so movement in the release frame is still delivered before the up.
  if (released) Release(data, hit);
  if (released && !hover) HandleEnterExit(data, nullptr);
}

void UiSystem::PressObject(int pointerId, GameObject* target) {
  PointerEventData& data = pointers_[pointerId];
  data.pointerId = pointerId;
  if (target) {
    if (const RectTransform* rt = RectOf(target)) data.position = rt->ScreenRect().center();
  }
  HandleEnterExit(data, target);
  Press(data, target);
}

void UiSystem::ReleaseObject(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  PointerEventData& data = it->second;
  // The entered object stands in for the hit, so a press and release on one target make a click.
  Release(data, data.pointerEnter.Get());
  HandleEnterExit(data, nullptr);
  pointers_.erase(it);
}

void UiSystem::OnInput() {
  Engine& e = Engine::Get();
  // Once a frame: the input system runs this right after its own step.
  if (lastInputFrame_ == e.time().frameCount && e.time().frameCount != 0) return;
  lastInputFrame_ = e.time().frameCount;
  UpdateLayout();

  if (!Input::mouseFollowsTouch()) {
    PointerEventData& mouse = pointers_[-1];
    mouse.pointerId = -1;
    const Vector3 p = Input::mousePosition();
    ProcessPointer(mouse, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), {p.x, p.y}, true);
  }
  std::vector<int> ended;
  for (const Touch& t : Input::touches()) {
    PointerEventData& data = pointers_[t.fingerId];
    data.pointerId = t.fingerId;
    // Starts the touch where it lands; otherwise enter handlers would see a first delta measured
    // from the default position.
    if (t.began) data.position = t.position;
    ProcessPointer(data, t.began, t.ended, t.position, false);
    if (t.ended) ended.push_back(t.fingerId);
  }
  for (int id : ended) pointers_.erase(id);
  // Touches that vanished without an end (a reset) go without events.
  std::erase_if(pointers_, [](const auto& p) {
    // Ids outside 0 to 999 are left alone, among them the mouse's -1.
    if (p.first < 0 || p.first >= 1000) return false;
    for (const Touch& t : Input::touches()) {
      if (t.fingerId == p.first) return false;
    }
    return true;
  });

  for (OnScreenButton* b : e.FindObjectsOfType<OnScreenButton>()) {
    if (b->enabled()) b->Poll();
  }

  // Held-down events every frame, for buttons that act while held.
  std::vector<std::pair<int, Handle<GameObject>>> holding;
  for (auto& [id, data] : pointers_) {
    if (data.pointerPress) holding.emplace_back(id, data.pointerPress);
  }
  for (auto& [id, go] : holding) {
    // Looked up again because an earlier handler may have removed the pointer, through
    // ReleaseObject for instance.
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !go) continue;
    ExecuteOn<IPointerStayHandler>(go.Get(), [&](IPointerStayHandler& h) { h.OnPointerStay(it->second); });
  }
}

void UiSystem::OnAnimation() {
  Engine& e = Engine::Get();
  for (LoopListView* v : e.FindObjectsOfType<LoopListView>()) {
    if (v->enabled()) v->Refresh();
  }
}

void UiSystem::DrawCanvases(RenderContext& context) {
  UpdateLayout();
  for (Canvas* c : Canvas::SortedCanvases()) {
    if (c->rootCanvas()->renderMode == Canvas::RenderMode::WorldSpace) {
      Camera* cam = c->worldCamera();
      if (!cam) continue;
      context.SetView(cam);
    } else {
      context.SetView(nullptr);
    }
    DrawTree(c->transform(), c, context);
  }
  // Leaves no canvas's camera behind for what draws next.
  context.SetView(nullptr);
}

}  // namespace engine
