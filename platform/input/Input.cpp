/*
 * Collects input events in a queue and turns them into a state that stays fixed for a whole frame.
 * Calls such as Press, Click or TouchDown only enqueue; BeginFrame sets the frame number, applies
 * due releases and then the queue through Apply, and rebuilds the list of touches. The getters
 * compare stored frame numbers with the current one, so an event sent after BeginFrame shows up in
 * the next frame. Key bindings and Reset skip the queue and act at once. All of it shares one
 * state without a lock, so calls must not overlap between threads.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace engine {
namespace {

// Marks "has not happened". Zero wouldn't do: the frame counter starts at 0, and an untouched
// button would then report a press.
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
constexpr int kPointerButtons = 3;
constexpr const char* kBack = "back";

// Presses and releases are kept as frame numbers instead of flags, so nothing has to be cleared
// between frames. If both fall in one frame, `held` is false but the down and up getters are both
// true.
struct ButtonState final {
  bool held = false;
  std::uint64_t downFrame = kNever;
  std::uint64_t upFrame = kNever;
};

// Tap and Click are presses that schedule their own release for the next frame.
enum class Change {
  Press,
  Release,
  Tap,
  PointerPress,
  PointerRelease,
  PointerMove,
  Click,
  KeyPress,
  KeyRelease,
  TouchDown,
  TouchMove,
  TouchUp
};

// One record serves every change, and `change` decides which fields count: `name` for Press,
// Release and Tap, `button` for pointer buttons, keys and fingers.
struct Queued final {
  Change change = Change::Press;
  std::string name;
  int button = 0;  // pointer button, key code or finger id
  float x = 0.0f;
  float y = 0.0f;
  std::uint64_t due = 0;  // for the releases of taps and clicks
};

// A touch with its position at the start of the frame, from which BeginFrame works out the
// movement.
struct TouchState final {
  Touch touch;
  Vector2 lastPosition;
};

// Several keys may press one button, as LeftArrow and A do for "left". A fresh map is built on
// each call, so ResetKeyBindings and ButtonNames get the defaults whatever was bound since.
std::map<KeyCode, std::vector<std::string>> DefaultBindings() {
  return {{KeyCode::LeftArrow, {"left"}}, {KeyCode::A, {"left"}},      {KeyCode::RightArrow, {"right"}},
          {KeyCode::D, {"right"}},        {KeyCode::DownArrow, {"down"}}, {KeyCode::S, {"down"}},
          {KeyCode::Space, {"jump"}},     {KeyCode::W, {"jump"}},      {KeyCode::X, {"shoot"}},
          {KeyCode::J, {"shoot"}},        {KeyCode::Escape, {kBack}}};
}

// The std::less<> maps can be searched with a string_view without building a string. A button or
// key gets its entry when an event first touches it.
struct InputState final {
  std::map<std::string, ButtonState, std::less<>> buttons;
  std::map<KeyCode, ButtonState> keys;
  std::map<std::string, std::set<KeyCode>, std::less<>> keysHolding;  // which held keys press a button
  std::map<KeyCode, std::vector<std::string>> bindings = DefaultBindings();
  std::array<ButtonState, kPointerButtons> pointer{};
  Vector3 position;
  std::vector<TouchState> touchStates;
  std::vector<Touch> touches;  // this frame's view
  // The finger that moves the pointer, or -1 for none, so finger ids need to be non-negative.
  int primaryFinger = -1;
  bool mouseFromTouch = false;
  std::vector<Queued> queue;      // for the next input step
  std::vector<Queued> nextFrame;  // the releases of taps and clicks, one frame after their press
  std::uint64_t frame = 0;
};

// Created on first use, so it also works when called while other statics are being initialised.
InputState& State() {
  static InputState state;
  return state;
}

// Pressing what is already held changes nothing, so a repeated press doesn't report "down" again.
void Down(ButtonState& b, std::uint64_t frame) {
  if (b.held) return;
  b.held = true;
  b.downFrame = frame;
}

// Releasing what isn't held leaves no stamp, so "up" is reported only after a real press.
void Up(ButtonState& b, std::uint64_t frame) {
  if (!b.held) return;
  b.held = false;
  b.upFrame = frame;
}

// Only looks, never inserts. Null means the name has had no event yet, which the getters report as
// false.
const ButtonState* FindButton(std::string_view name) {
  const auto& buttons = State().buttons;
  auto it = buttons.find(name);
  return it == buttons.end() ? nullptr : &it->second;
}

const ButtonState* FindPointer(int button) {
  if (button < 0 || button >= kPointerButtons) return nullptr;
  return &State().pointer[static_cast<std::size_t>(button)];
}

const ButtonState* FindKey(KeyCode key) {
  const auto& keys = State().keys;
  auto it = keys.find(key);
  return it == keys.end() ? nullptr : &it->second;
}

void Enqueue(Change change, std::string name, int button = 0, float x = 0.0f, float y = 0.0f) {
  State().queue.push_back(Queued{change, std::move(name), button, x, y, 0});
}

// Creates the entry if needed. References into a std::map stay valid while others are added.
ButtonState& ButtonNamed(const std::string& name) { return State().buttons[name]; }

// The back button and the Escape key are one: each moves the other.
void ButtonDown(const std::string& name, std::uint64_t frame) {
  Down(ButtonNamed(name), frame);
  // Sets the key's state directly: other buttons bound to Escape aren't pressed, and keysHolding
  // doesn't count it as a holding key.
  if (name == kBack) Down(State().keys[KeyCode::Escape], frame);
}

// Presses by name aren't counted: two Press calls for a button are undone by one Release.
void ButtonUp(const std::string& name, std::uint64_t frame) {
  InputState& s = State();
  // A button that a key still holds stays down.
  if (auto it = s.keysHolding.find(name); it != s.keysHolding.end() && !it->second.empty()) return;
  Up(ButtonNamed(name), frame);
  if (name == kBack) Up(s.keys[KeyCode::Escape], frame);
}

// Also finds a touch that ended this frame, so callers check `ended`. The pointer goes stale when
// touchStates grows or is filtered.
TouchState* FindTouch(int finger) {
  for (TouchState& t : State().touchStates) {
    if (t.touch.fingerId == finger) return &t;
  }
  return nullptr;
}

// Each queued change takes effect here, in the order it was sent. Stamps use the state's frame, so
// BeginFrame must set that first.
void Apply(const Queued& q) {
  InputState& s = State();
  switch (q.change) {
    case Change::Press:
      ButtonDown(q.name, s.frame);
      break;
    case Change::Release:
      ButtonUp(q.name, s.frame);
      break;
    case Change::Tap:
      ButtonDown(q.name, s.frame);
      // A tap applied in frame 10 is held through that frame; its release is due in 11, where
      // GetButtonUp becomes true.
      s.nextFrame.push_back(Queued{Change::Release, q.name, 0, 0.0f, 0.0f, s.frame + 1});
      break;
    case Change::PointerPress:
      s.mouseFromTouch = false;
      s.position = Vector3(q.x, q.y, 0.0f);
      // The index isn't checked here; PressPointer and ReleasePointer refuse bad buttons before
      // they are queued.
      Down(s.pointer[static_cast<std::size_t>(q.button)], s.frame);
      break;
    case Change::PointerRelease:
      s.position = Vector3(q.x, q.y, 0.0f);
      Up(s.pointer[static_cast<std::size_t>(q.button)], s.frame);
      break;
    case Change::PointerMove:
      // While a finger drives the pointer, a move still changes the position but leaves it marked
      // as coming from touch.
      if (s.primaryFinger < 0) s.mouseFromTouch = false;
      s.position = Vector3(q.x, q.y, 0.0f);
      break;
    case Change::Click:
      s.mouseFromTouch = false;
      s.position = Vector3(q.x, q.y, 0.0f);
      Down(s.pointer[0], s.frame);
      // The release carries the click's position, so the pointer returns there even if it moved in
      // between.
      s.nextFrame.push_back(Queued{Change::PointerRelease, {}, 0, q.x, q.y, s.frame + 1});
      break;
    case Change::KeyPress: {
      const auto key = static_cast<KeyCode>(q.button);
      ButtonState& k = s.keys[key];
      // Repeated key events while the key is down end here and don't press its buttons again.
      if (k.held) break;
      Down(k, s.frame);
      if (auto b = s.bindings.find(key); b != s.bindings.end()) {
        for (const std::string& name : b->second) {
          // Hold A, then LeftArrow: the set for "left" is {A, LeftArrow}, and only the first press
          // counts as "down". Letting go of A leaves {LeftArrow} and the button stays held; it
          // goes up when LeftArrow does.
          s.keysHolding[name].insert(key);
          Down(ButtonNamed(name), s.frame);
        }
      }
      break;
    }
    case Change::KeyRelease: {
      const auto key = static_cast<KeyCode>(q.button);
      ButtonState& k = s.keys[key];
      if (!k.held) break;
      Up(k, s.frame);
      if (auto b = s.bindings.find(key); b != s.bindings.end()) {
        for (const std::string& name : b->second) {
          auto& holding = s.keysHolding[name];
          holding.erase(key);
          // Goes up only with the last key that holds it.
          if (holding.empty()) Up(ButtonNamed(name), s.frame);
        }
      }
      break;
    }
    case Change::TouchDown: {
      // A second "down" for a finger already down is ignored. An entry that ended this frame
      // doesn't block it, so a quick lift and touch can list the same finger twice in one frame.
      if (TouchState* t = FindTouch(q.button); t && !t->touch.ended) break;
      TouchState t;
      t.touch.fingerId = q.button;
      t.touch.position = {q.x, q.y};
      t.touch.phase = TouchPhase::Began;
      t.touch.began = true;
      // The movement starts from the landing point, not from (0, 0).
      t.lastPosition = t.touch.position;
      s.touchStates.push_back(t);
      // The first finger also acts as pointer button 0. When it lifts, fingers still down don't
      // take over; the next new touch does.
      if (s.primaryFinger < 0) {
        s.primaryFinger = q.button;
        s.mouseFromTouch = true;
        s.position = Vector3(q.x, q.y, 0.0f);
        Down(s.pointer[0], s.frame);
      }
      break;
    }
    case Change::TouchMove:
      if (TouchState* t = FindTouch(q.button); t && !t->touch.ended) {
        t->touch.position = {q.x, q.y};
        // A finger that lands and moves in the same frame keeps the phase Began, so the start
        // isn't lost to readers.
        if (!t->touch.began) t->touch.phase = TouchPhase::Moved;
        if (q.button == s.primaryFinger) s.position = Vector3(q.x, q.y, 0.0f);
      }
      break;
    case Change::TouchUp:
      if (TouchState* t = FindTouch(q.button); t && !t->touch.ended) {
        t->touch.position = {q.x, q.y};
        t->touch.phase = TouchPhase::Ended;
        // The entry stays for this frame so that game code can see the end; the next BeginFrame
        // removes it.
        t->touch.ended = true;
        if (q.button == s.primaryFinger) {
          s.primaryFinger = -1;
          s.position = Vector3(q.x, q.y, 0.0f);
          // mouseFromTouch stays set after the lift, so code handling this release can still tell
          // it came from a finger. A pointer press, move or click clears it.
          Up(s.pointer[0], s.frame);
        }
      }
      break;
  }
}

// Must be asked before queueing a pointer button, because Apply uses the number as an array index.
bool ValidPointer(int button) { return button >= 0 && button < kPointerButtons; }

struct KeyNameEntry {
  KeyCode key;
  std::string_view name;
};

// Built once and searched in both directions by KeyName and KeyFromName, so a name from one is
// understood by the other.
const std::vector<KeyNameEntry>& KeyNames() {
  static const std::vector<KeyNameEntry> names = [] {
    std::vector<KeyNameEntry> n{{KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"},
                                {KeyCode::Return, "Return"},       {KeyCode::Escape, "Escape"},
                                {KeyCode::Space, "Space"},         {KeyCode::Delete, "Delete"},
                                {KeyCode::UpArrow, "UpArrow"},     {KeyCode::DownArrow, "DownArrow"},
                                {KeyCode::RightArrow, "RightArrow"}, {KeyCode::LeftArrow, "LeftArrow"},
                                {KeyCode::Home, "Home"},           {KeyCode::End, "End"},
                                {KeyCode::PageUp, "PageUp"},       {KeyCode::PageDown, "PageDown"},
                                {KeyCode::RightShift, "RightShift"}, {KeyCode::LeftShift, "LeftShift"},
                                {KeyCode::RightControl, "RightControl"}, {KeyCode::LeftControl, "LeftControl"},
                                {KeyCode::RightAlt, "RightAlt"},   {KeyCode::LeftAlt, "LeftAlt"}};
    static const char* kDigits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                    "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
    // Relies on the digits being consecutive values in KeyCode; the letters and F keys below need
    // the same.
    for (int i = 0; i < 10; ++i) n.push_back({static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i), kDigits[i]});
    static const char* kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                     "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    for (int i = 0; i < 26; ++i) n.push_back({static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), kLetters[i]});
    static const char* kF[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
    for (int i = 0; i < 12; ++i) n.push_back({static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), kF[i]});
    return n;
  }();
  return names;
}

}  // namespace

bool Input::GetButton(std::string_view name) {
  const ButtonState* b = FindButton(name);
  return b && b->held;
}

// True for every reader throughout the frame of the press, and false again once BeginFrame moves
// on, without anything being reset.
bool Input::GetButtonDown(std::string_view name) {
  const ButtonState* b = FindButton(name);
  return b && b->downFrame == State().frame;
}

bool Input::GetButtonUp(std::string_view name) {
  const ButtonState* b = FindButton(name);
  return b && b->upFrame == State().frame;
}

// The name isn't checked against the bindings, so any string can serve as a button.
void Input::Press(std::string_view name) { Enqueue(Change::Press, std::string(name)); }

void Input::Release(std::string_view name) { Enqueue(Change::Release, std::string(name)); }

void Input::Tap(std::string_view name) { Enqueue(Change::Tap, std::string(name)); }

bool Input::GetMouseButton(int button) {
  const ButtonState* b = FindPointer(button);
  return b && b->held;
}

bool Input::GetMouseButtonDown(int button) {
  const ButtonState* b = FindPointer(button);
  return b && b->downFrame == State().frame;
}

bool Input::GetMouseButtonUp(int button) {
  const ButtonState* b = FindPointer(button);
  return b && b->upFrame == State().frame;
}

Vector3 Input::mousePosition() { return State().position; }

// An invalid button drops the whole event, its position included.
void Input::PressPointer(int button, float x, float y) {
  if (!ValidPointer(button)) return;
  Enqueue(Change::PointerPress, {}, button, x, y);
}

void Input::ReleasePointer(int button, float x, float y) {
  if (!ValidPointer(button)) return;
  Enqueue(Change::PointerRelease, {}, button, x, y);
}

void Input::MovePointer(float x, float y) { Enqueue(Change::PointerMove, {}, 0, x, y); }

void Input::Click(float x, float y) { Enqueue(Change::Click, {}, 0, x, y); }

bool Input::GetKey(KeyCode key) {
  const ButtonState* k = FindKey(key);
  return k && k->held;
}

bool Input::GetKeyDown(KeyCode key) {
  const ButtonState* k = FindKey(key);
  return k && k->downFrame == State().frame;
}

bool Input::GetKeyUp(KeyCode key) {
  const ButtonState* k = FindKey(key);
  return k && k->upFrame == State().frame;
}

// Looks at keys alone, not at named buttons or the pointer. Pressing "back" counts all the same,
// since it also moves Escape.
bool Input::anyKey() {
  for (const auto& [key, k] : State().keys) {
    if (k.held) return true;
  }
  return false;
}

bool Input::anyKeyDown() {
  for (const auto& [key, k] : State().keys) {
    // Goes by the stamp and not by `held`, so a key pressed and released within one frame still
    // counts.
    if (k.downFrame == State().frame) return true;
  }
  return false;
}

// The key code travels as an int in the record's `button` field, and Apply casts it back.
void Input::PressKey(KeyCode key) {
  if (key != KeyCode::None) Enqueue(Change::KeyPress, {}, static_cast<int>(key));
}

void Input::ReleaseKey(KeyCode key) {
  if (key != KeyCode::None) Enqueue(Change::KeyRelease, {}, static_cast<int>(key));
}

// A key without an entry gives "None", yet KeyFromName("None") finds nothing and returns nullopt.
std::string_view Input::KeyName(KeyCode key) {
  for (const auto& e : KeyNames()) {
    if (e.key == key) return e.name;
  }
  return "None";
}

std::optional<KeyCode> Input::KeyFromName(std::string_view name) {
  for (const auto& e : KeyNames()) {
    if (e.name == name) return e.key;
  }
  return std::nullopt;
}

// Adds to the key's buttons without replacing them, and skips a duplicate. A key already held
// presses the new button only at its next press.
void Input::BindKey(KeyCode key, std::string button) {
  auto& list = State().bindings[key];
  if (std::find(list.begin(), list.end(), button) == list.end()) list.push_back(std::move(button));
}

void Input::UnbindKey(KeyCode key) { State().bindings.erase(key); }

void Input::ResetKeyBindings() { State().bindings = DefaultBindings(); }

// Joins the defaults with the current bindings, so a default button stays listed after its keys
// are unbound. The set sorts the names and removes repeats; names used only through Press don't
// appear.
std::vector<std::string> Input::ButtonNames() {
  std::set<std::string> names;
  for (const auto& bindings : {DefaultBindings(), State().bindings}) {
    for (const auto& [key, buttons] : bindings) names.insert(buttons.begin(), buttons.end());
  }
  return {names.begin(), names.end()};
}

bool Input::IsButtonName(std::string_view name) {
  const std::vector<std::string> names = ButtonNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> Input::ButtonsOfKey(KeyCode key) {
  const auto& b = State().bindings;
  auto it = b.find(key);
  return it == b.end() ? std::vector<std::string>{} : it->second;
}

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

// An index out of range gives a default Touch, not an error.
Touch Input::GetTouch(int index) {
  const auto& t = State().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[static_cast<std::size_t>(index)];
}

// Refers to the live list, which BeginFrame rewrites; copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() { return State().touches; }

void Input::TouchDown(int fingerId, float x, float y) { Enqueue(Change::TouchDown, {}, fingerId, x, y); }

void Input::TouchMove(int fingerId, float x, float y) { Enqueue(Change::TouchMove, {}, fingerId, x, y); }

void Input::TouchUp(int fingerId, float x, float y) { Enqueue(Change::TouchUp, {}, fingerId, x, y); }

bool Input::mouseFollowsTouch() { return State().mouseFromTouch; }

std::uint64_t Input::frame() { return State().frame; }

// The order matters: the frame number first, since Apply stamps with it, then the old touches,
// then the events, and last the list that readers see.
void Input::BeginFrame(std::uint64_t frame) {
  InputState& s = State();
  s.frame = frame;
  // Fingers that went up last frame are gone; the rest start the frame at rest.
  std::erase_if(s.touchStates, [](const TouchState& t) { return t.touch.ended; });
  for (TouchState& t : s.touchStates) {
    t.lastPosition = t.touch.position;
    t.touch.phase = TouchPhase::Stationary;
    t.touch.began = false;
  }
  // Last frame's taps come up before anything new goes down, so a tap right after a tap is a
  // fresh press.
  // Keyed by due frame, so a second call in the same frame does not release early.
  std::vector<Queued> due;
  std::vector<Queued> later;
  // `<=` also covers skipped frames: a release due in 11 still happens if the next call is for 13.
  for (Queued& q : s.nextFrame) (q.due <= frame ? due : later).push_back(std::move(q));
  // Must be replaced before the Apply calls below, because a tap or click among them adds its own
  // release to nextFrame.
  s.nextFrame = std::move(later);
  std::vector<Queued> queued = std::move(s.queue);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  s.queue.clear();
  // With a tap in frame 10 and another queued for 11, the first comes up and the second goes down
  // in 11: both getters are true and the button ends up held.
  for (const Queued& q : due) Apply(q);
  for (const Queued& q : queued) Apply(q);
  s.touches.clear();
  for (TouchState& t : s.touchStates) {
    // Several moves in one frame become a single delta: from (10, 10) by way of (12, 10) to (15,
    // 14) gives (5, 4).
    t.touch.deltaPosition = t.touch.position - t.lastPosition;
    if (t.touch.phase == TouchPhase::Stationary && t.touch.deltaPosition.sqrMagnitude() > 0.0f) {
      t.touch.phase = TouchPhase::Moved;
    }
    s.touches.push_back(t.touch);
  }
}

// Also discards waiting events and custom bindings, and sets the frame number back to 0.
void Input::Reset() { State() = InputState{}; }

}  // namespace engine
