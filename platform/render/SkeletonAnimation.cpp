/*
 * Plays named clips on numbered tracks and draws the frame they have reached. AnimationStep feeds
 * the frame time to Update, which moves the current entries through StepEntry, where start, event
 * and completion callbacks fire, and then lets queued entries take over. Callbacks may change
 * tracks or destroy the component, so the stepping code looks tracks up again after them and
 * checks a shared alive flag. Clip names are resolved when an entry is made, so the data has to be
 * in place by then, through Awake or SetData.
 */
#include "platform/render/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderContext.h"

namespace engine {

using nlohmann::json;

namespace {
// Track times are sums of float frame times; they fall a hair short of round durations.
constexpr double kEpsilon = 1e-5;
constexpr int kMaxPassesPerStep = 64;
constexpr int kMaxTracks = 16;
}  // namespace

// ---------------------------------------------------------------- data

const AnimationClipData* SkeletonData::FindClip(std::string_view clipName) const {
  auto it = clips.find(clipName);
  return it == clips.end() ? nullptr : &it->second;
}

// The result is never null: a bad field keeps its default while the rest is still read, and data
// that isn't an object gives an empty skeleton named by the label.
std::shared_ptr<SkeletonData> SkeletonData::FromJson(const json& data, std::string_view label) {
  auto d = std::make_shared<SkeletonData>();
  d->name = std::string(label);
  if (!data.is_object()) {
    Debug::LogError(fmt::format("{}: skeleton data should be an object", label));
    return d;
  }
  if (auto it = data.find("name"); it != data.end() && it->is_string()) d->name = it->get<std::string>();
  if (auto it = data.find("sprite"); it != data.end()) {
    if (it->is_string()) {
      d->sprite = it->get<std::string>();
    } else if (!it->is_null()) {
      Debug::LogError(fmt::format("{}: 'sprite' should be a sprite name", label));
    }
  }
  if (auto it = data.find("size"); it != data.end()) {
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
      d->size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    } else {
      Debug::LogError(fmt::format("{}: 'size' should be [width, height]", label));
    }
  }
  if (auto it = data.find("clips"); it != data.end()) {
    if (!it->is_object()) {
      Debug::LogError(fmt::format("{}: 'clips' should map clip names to clips", label));
    } else {
      for (auto c = it->begin(); c != it->end(); ++c) {
        AnimationClipData clip = ReadClipData(c.value(), c.key(), label);
        d->clips.emplace(c.key(), std::move(clip));
      }
    }
  }
  return d;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resourceName) {
  std::string path(resourceName);
  if (path.rfind("Skeletons/", 0) != 0) path = "Skeletons/" + path;
  std::string label;
  std::shared_ptr<const json> data = Resources::LoadJsonShared(path, &label);
  if (!data) return nullptr;
  static std::mutex mutex;
  static std::map<std::string, std::pair<std::weak_ptr<const json>, std::shared_ptr<const SkeletonData>>> cache;
  std::lock_guard lock(mutex);
  // The parsed skeleton is reused only while the resource system hands back the very same JSON
  // object. The weak pointer notices a reload without keeping the old document alive.
  auto& slot = cache[path];
  if (slot.second && slot.first.lock() == data) return slot.second;
  std::shared_ptr<SkeletonData> parsed = FromJson(*data, label);
  if (auto slash = path.rfind('/'); slash != std::string::npos && !data->contains("name")) {
    parsed->name = path.substr(slash + 1);
  }
  slot = {data, parsed};
  return parsed;
}

// ---------------------------------------------------------------- entries

float TrackEntry::AnimationTime() const {
  // A negative time means the entry still waits for its delay. With a duration of 1, track time
  // 2.5 gives 0.5 when looping and 1 when not.
  if (trackTime <= 0.0f) return 0.0f;
  if (loop && duration_ > 0.0f) return std::fmod(trackTime, duration_);
  return std::min(trackTime, duration_);
}

// ---------------------------------------------------------------- state

SkeletonAnimationState::Track* SkeletonAnimationState::TrackAt(int track, bool create) {
  if (track < 0 || track >= kMaxTracks) {
    Debug::LogError(fmt::format("skeleton track {} is out of range", track));
    return nullptr;
  }
  if (static_cast<std::size_t>(track) >= tracks_.size()) {
    if (!create) return nullptr;
    // Growing the vector can move the tracks, so a pointer returned earlier must not be used after
    // another track is created.
    tracks_.resize(static_cast<std::size_t>(track) + 1);
  }
  return &tracks_[static_cast<std::size_t>(track)];
}

TrackEntryRef SkeletonAnimationState::MakeEntry(int track, std::string_view clip, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  e->animationName = std::string(clip);
  e->trackIndex = track;
  e->loop = loop;
  const AnimationClipData* found = data_ ? data_->FindClip(clip) : nullptr;
  if (found) {
    e->clip_ = *found;
  } else {
    static std::set<std::string> warned;
    const std::string skeletonName = data_ ? data_->name : std::string("(no data)");
    if (warned.insert(skeletonName + "/" + std::string(clip)).second) {
      Debug::LogWarning(fmt::format("skeleton '{}' has no clip '{}'; it plays as a 1 s clip", skeletonName, clip));
    }
    e->clip_.name = std::string(clip);
    e->clip_.duration = 1.0f;
  }
  e->duration_ = e->clip_.duration;
  return e;
}

// Start fires in the entry's first step, not here, so callbacks put on the returned entry are in
// time. Queued entries are marked ended without an End call.
TrackEntryRef SkeletonAnimationState::SetAnimation(int track, std::string_view clip, bool loop) {
  Track* t = TrackAt(track, true);
  if (!t) return nullptr;
  for (auto& q : t->queue) q->ended_ = true;
  t->queue.clear();
  if (t->current) {
    // The track is already empty while End listeners run; this reference keeps the entry alive for
    // them.
    TrackEntryRef old = std::move(t->current);
    t->current = nullptr;
    EndEntry(*old);
    t = TrackAt(track, true);  // a listener may have changed the tracks
    if (!t) return nullptr;
  }
  TrackEntryRef e = MakeEntry(track, clip, loop);
  e->started_ = true;
  t->current = e;
  return e;
}

TrackEntryRef SkeletonAnimationState::AddAnimation(int track, std::string_view clip, bool loop, float delay) {
  Track* t = TrackAt(track, true);
  if (!t) return nullptr;
  TrackEntryRef e = MakeEntry(track, clip, loop);
  TrackEntryRef last = t->queue.empty() ? t->current : t->queue.back();
  if (!last) {
    e->started_ = true;
    // Negative track time is the wait: a delay of 0.5 begins at -0.5 and the clip starts at 0.
    e->trackTime = -std::max(0.0f, delay);
    t->current = e;
    return e;
  }
  // Turns "when the last one completes" into a track time of that entry. A looping 1 s clip that
  // has played 2.3 s gives 1 x (1 + 2) = 3, the end of its current pass; a single 0.8 s clip with
  // delay -0.2 gives 0.6. A last entry that is itself queued counts as unplayed.
  if (delay <= 0.0f) {
    const float d = last->duration_;
    const bool isCurrent = last == t->current;
    const float played = isCurrent ? std::max(0.0f, last->trackTime) : 0.0f;
    if (last->loop && d > 0.0f) {
      delay += d * (1.0f + std::floor(played / d));
    } else {
      delay += std::max(d, played);
    }
  }
  e->delay = std::max(0.0f, delay);
  t->queue.push_back(e);
  return e;
}

TrackEntryRef SkeletonAnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].current;
}

void SkeletonAnimationState::ClearTrack(int track) {
  Track* t = TrackAt(track, false);
  if (!t) return;
  for (auto& q : t->queue) q->ended_ = true;
  t->queue.clear();
  if (TrackEntryRef old = std::move(t->current)) {
    t->current = nullptr;
    EndEntry(*old);
  }
}

void SkeletonAnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

// The entry is marked ended before the callbacks, so a listener can't end it a second time. The
// caller must hold a reference, as the entry is already off its track.
void SkeletonAnimationState::EndEntry(TrackEntry& e) {
  if (e.ended_) return;
  e.ended_ = true;
  if (!e.startFired_) return;  // never seen playing
  std::shared_ptr<bool> alive = alive_;
  if (e.onEnd) e.onEnd(e);
  // The entry's own callback may have destroyed the component; the local copy of the flag outlives
  // it and tells whether End may still be read.
  if (*alive && End) End(e);
}

void SkeletonAnimationState::FireStart(TrackEntry& e) {
  e.startFired_ = true;
  std::shared_ptr<bool> alive = alive_;
  if (e.onStart) e.onStart(e);
  if (*alive && !e.ended_ && Start) Start(e);
}

void SkeletonAnimationState::StepEntry(TrackEntry& e, float dt) {
  const double before = e.trackTime;
  e.trackTime += dt * e.timeScale;
  if (e.trackTime < 0.0f) return;  // still waiting for its delay
  std::shared_ptr<bool> alive = alive_;
  if (!e.startFired_) {
    FireStart(e);
    if (!*alive || e.ended_) return;
  }
  const double from = std::max(0.0, before);
  const double to = e.trackTime;
  // Later steps leave out their lower bound, so an event at time 0 would be lost if the first step
  // didn't include it.
  const bool inclusive = e.firstStep_;
  e.firstStep_ = false;
  const double d = e.duration_;

  if (!e.clip_.events.empty() && (e.onEvent || Event)) {
    const int firstPass = e.loop ? static_cast<int>(std::floor(from / d)) : 0;
    const int lastPass = e.loop ? std::min(static_cast<int>(std::floor(to / d)), firstPass + kMaxPassesPerStep) : 0;
    const double limit = e.loop ? to : std::min(to, d);
    const std::vector<AnimationEventData> events = e.clip_.events;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
      for (const AnimationEventData& ev : events) {
        // For a looping 1 s clip with an event at 0.25 and a step from 0.9 to 1.3, pass 0 gives
        // 0.25, already behind, and pass 1 gives 1.25, which fires.
        const double at = pass * d + ev.time;
        // The slack is the same at both ends: a step ending at 0.399995 fires an event at 0.4, and
        // the next step, starting there, skips it because 0.4 isn't beyond 0.400005.
        const bool after = at > from + kEpsilon || (inclusive && at >= from - kEpsilon);
        if (!after || at > limit + kEpsilon) continue;
        AnimationEvent event;
        event.functionName = ev.function;
        event.floatParameter = ev.floatParameter;
        event.intParameter = ev.intParameter;
        event.stringParameter = ev.stringParameter;
        event.time = ev.time;
        event.clipName = e.animationName;
        if (e.onEvent) e.onEvent(e, event);
        if (!*alive || e.ended_) return;
        if (Event) Event(e, event);
        if (!*alive || e.ended_) return;
      }
    }
  }

  // Counted from the whole track time, so completions held back by the cap follow in later
  // updates. A looping 0.8 s clip at 2.5 s gives floor(3.125) = 3; a clip without duration
  // completes once.
  int passes = d > 0.0 ? static_cast<int>(std::floor(to / d + kEpsilon)) : 1;
  if (!e.loop) passes = std::min(passes, 1);
  passes = std::min(passes, e.completed_ + kMaxPassesPerStep);
  while (e.completed_ < passes) {
    ++e.completed_;
    if (e.onComplete) e.onComplete(e);
    if (!*alive || e.ended_) return;
    if (Complete) Complete(e);
    if (!*alive || e.ended_) return;
  }
}

void SkeletonAnimationState::Update(float dt) {
  dt *= timeScale;
  std::shared_ptr<bool> alive = alive_;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    TrackEntryRef current = tracks_[i].current;
    if (!current) continue;
    StepEntry(*current, dt);
    if (!*alive) return;
    // Queued clips take over once the one before has played their delay.
    for (int guard = 0; guard < kMaxPassesPerStep && i < tracks_.size(); ++guard) {
      Track& t = tracks_[i];
      if (!t.current || t.queue.empty() || t.current->trackTime < t.queue.front()->delay - kEpsilon) break;
      TrackEntryRef next = t.queue.front();
      t.queue.pop_front();
      // Time played past the delay goes to the next clip: 1.05 s against a delay of 1 leaves 0.05.
      const float leftover = std::max(0.0f, t.current->trackTime - next->delay);
      TrackEntryRef old = std::move(t.current);
      // Unlike in SetAnimation, the new entry is in place before the old one's End fires, so
      // listeners see it as current.
      t.current = next;
      next->started_ = true;
      EndEntry(*old);
      if (!*alive) return;
      if (i >= tracks_.size() || tracks_[i].current != next) break;  // a listener changed the track
      // StepEntry multiplies by the entry's time scale, so dividing here makes its track time
      // start at the leftover; the floor avoids dividing by zero.
      StepEntry(*next, leftover / std::max(1e-6f, next->timeScale));
      if (!*alive) return;
    }
  }
}

// ---------------------------------------------------------------- component

void SkeletonAnimation::Fields(FieldVisitor& f) {
  Renderer::Fields(f);
  f("skeletonData", skeletonData);
  f("animationName", animationName);
  f("loop", loop);
  f("timeScale", timeScale);
  f("unscaledTime", unscaledTime);
  f("freeze", freeze);
  f("color", color);
  f("size", size);
}

// Tries the load once, even if it fails. Data given through SetData before Awake wins over the
// resource name.
void SkeletonAnimation::EnsureData() {
  if (dataLoaded_) return;
  dataLoaded_ = true;
  state_.owner_ = this;
  if (!state_.data_ && !skeletonData.empty()) state_.data_ = SkeletonData::Load(skeletonData);
}

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> d) {
  dataLoaded_ = true;
  state_.owner_ = this;
  state_.data_ = std::move(d);
}

void SkeletonAnimation::Awake() {
  Renderer::Awake();
  EnsureData();
  skeleton_.color = color;
  if (!animationName.empty() && !state_.GetCurrent(0)) state_.SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::OnEnable() {
  Renderer::OnEnable();
  AnimationSystem::Get().Add(this, this);
}

void SkeletonAnimation::OnDisable() {
  Renderer::OnDisable();
  if (Engine* e = Engine::Current()) e->Service<AnimationSystem>().Remove(this);
}

// Lowering the alive flag makes an Update or StepEntry further up the call stack, whose callback
// caused this, return without touching the state.
void SkeletonAnimation::OnDestroy() {
  Renderer::OnDestroy();
  *state_.alive_ = false;
  if (Engine* e = Engine::Current()) e->Service<AnimationSystem>().Remove(this);
}

// Frozen clips fire no events and start no queued entries. Time scales multiply: 0.02 x component
// 0.5 x state 2 gives 0.02.
void SkeletonAnimation::AnimationStep() {
  if (freeze) return;
  state_.Update((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale);
}

std::string SkeletonAnimation::AnimationName() const {
  TrackEntryRef e = state_.GetCurrent(0);
  return e ? e->animationName : std::string();
}

// The component's size counts only when both sides are positive. Absolute values keep the box
// valid under a mirrored scale: 1.2 wide at scale -2 is 2.4.
Bounds SkeletonAnimation::bounds() const {
  const SkeletonData* d = data();
  Vector2 s = size.x > 0.0f && size.y > 0.0f ? size : (d ? d->size : Vector2{1, 1});
  const Vector3 scale = transform()->lossyScale();
  return Bounds(transform()->position(), {std::fabs(s.x * scale.x), std::fabs(s.y * scale.y), 0.0f});
}

void SkeletonAnimation::Render(RenderContext& context) {
  const SkeletonData* d = data();
  std::string sprite = d ? d->sprite : std::string();
  // The lowest-numbered track that has a frame decides the sprite. Entries still waiting for their
  // delay are passed over.
  for (const auto& track : state_.tracks_) {
    if (!track.current || track.current->trackTime < 0.0f) continue;
    if (const std::string* frame = track.current->clip_.FrameAt(track.current->AnimationTime())) {
      sprite = *frame;
      break;
    }
  }
  if (sprite.empty()) sprite = d && !d->name.empty() ? d->name : gameObject()->name;
  const Vector2 s = size.x > 0.0f && size.y > 0.0f ? size : (d ? d->size : Vector2{1, 1});
  context.DrawSprite(sprite, transform()->localToWorldMatrix(), skeleton_.DrawColor(), false, false, s);
}

// ---------------------------------------------------------------- waiting

bool WaitForSkeletonComplete::await_ready() const {
  if (!entry) return true;
  if (!entry->loop && entry->IsComplete()) return true;
  return includeEnd && entry->HasEnded();
}

void WaitForSkeletonComplete::await_suspend(Coroutine::HandleType h) const {
  detail::SetWait(h, WaitKind::Until);
  TrackEntryRef e = entry;
  // Counting from here makes a wait on a loop with 3 completed passes end at the 4th.
  const int seen = e->CompletedCount();
  const bool end = includeEnd;
  // The lambda holds its own reference, so the entry can still be asked after its track has let it
  // go.
  h.promise().wait.condition = [e, seen, end] { return e->CompletedCount() > seen || (end && e->HasEnded()); };
}

}  // namespace engine
