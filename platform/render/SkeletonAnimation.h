#pragma once
// Skeleton clips, stood in for by named clips with durations and events: the game's skeleton
// enemies and bosses play, queue and wait for clips by name on tracks (0 for the body, more for
// overlays), fade and tint the skeleton's colour, and switch its updating off. It is drawn as the
// clip's frame, or the skeleton's sprite, or a placeholder of the skeleton's size, tinted by
// colour x tint.
//
// Data: assets/Skeletons/<name>.json
//
//   {"sprite": "duck", "size": [1.2, 1.0],
//    "clips": {"idle": {"duration": 1.0},
//              "attack": {"duration": 0.8, "frames": ["duck_attack1", "duck_attack2"],
//                         "events": [{"time": 0.4, "name": "throw"}]}}}
//
// "sprite" is optional (a placeholder named after the skeleton is drawn without it); "size" is
// the placeholder's size in world units (1 x 1). A clip's "duration" is in seconds; its frames
// are shown at even steps. A clip name the data lacks plays as a 1 s clip (warned once).
//
// Timing: clips advance in the animation pass by the scaled frame time (real frame time with
// `unscaledTime`) times `timeScale` and the state's time scale. A play-through completes when the
// track time reaches the clip's duration (each pass for a looping clip; a clip played once then
// holds its last pose). A queued clip starts when the one before it has played `delay` seconds;
// a delay of 0 or less means "when it completes" (its current pass, if looping) plus that delay.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"
#include "platform/render/AnimationEvents.h"
#include "platform/render/AnimationSystem.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/Renderer.h"

namespace engine {

struct SkeletonData {
  std::string name;
  std::string sprite;
  Vector2 size{1, 1};
  std::map<std::string, AnimationClipData, std::less<>> clips;

  const AnimationClipData* FindClip(std::string_view clipName) const;
  // By resource name ("Duck" or "Skeletons/Duck"); nullptr (and a logged error) when missing.
  static std::shared_ptr<const SkeletonData> Load(std::string_view resourceName);
  static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& data, std::string_view label);
};

class TrackEntry;
using TrackEntryRef = std::shared_ptr<TrackEntry>;

// One clip playing (or queued) on a track.
class TrackEntry final {
 public:
  std::string animationName;
  int trackIndex = 0;
  bool loop = false;
  float timeScale = 1.0f;
  float delay = 0.0f;      // queued: track time of the entry before at which this one starts
  float trackTime = 0.0f;  // seconds played

  // The clip's length in seconds.
  float Duration() const { return duration_; }
  float AnimationEnd() const { return duration_; }
  // Seconds into the current pass.
  float AnimationTime() const;
  // Play-throughs completed so far.
  int CompletedCount() const { return completed_; }
  bool IsComplete() const { return completed_ > 0; }
  // Replaced, cleared or finished on its track.
  bool HasEnded() const { return ended_; }
  bool IsCurrent() const { return started_ && !ended_; }

  std::function<void(TrackEntry&)> onStart, onComplete, onEnd;
  std::function<void(TrackEntry&, const AnimationEvent&)> onEvent;

 private:
  friend class SkeletonAnimationState;
  friend class SkeletonAnimation;
  AnimationClipData clip_;
  float duration_ = 1.0f;
  int completed_ = 0;
  bool started_ = false;
  bool startFired_ = false;
  bool ended_ = false;
  bool firstStep_ = true;
};

class SkeletonAnimation;

class SkeletonAnimationState final {
 public:
  float timeScale = 1.0f;

  // Replaces what the track plays (and anything queued on it) by the clip, from its start.
  TrackEntryRef SetAnimation(int track, std::string_view clip, bool loop);
  // Queues the clip after the last entry of the track (see the header for `delay`); on an empty
  // track it starts after `delay`.
  TrackEntryRef AddAnimation(int track, std::string_view clip, bool loop, float delay);
  // The entry now playing on the track, or nullptr.
  TrackEntryRef GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();

  // Listeners for every entry of every track.
  std::function<void(TrackEntry&)> Start, Complete, End;
  std::function<void(TrackEntry&, const AnimationEvent&)> Event;

  // Moves every track on by `dt` (before timeScale).
  void Update(float dt);
  int TrackCount() const { return static_cast<int>(tracks_.size()); }

 private:
  friend class SkeletonAnimation;
  struct Track {
    TrackEntryRef current;
    std::deque<TrackEntryRef> queue;
  };
  TrackEntryRef MakeEntry(int track, std::string_view clip, bool loop);
  Track* TrackAt(int track, bool create);
  void EndEntry(TrackEntry& e);
  void StepEntry(TrackEntry& e, float dt);
  void FireStart(TrackEntry& e);

  SkeletonAnimation* owner_ = nullptr;
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once the owner is gone
};

// The skeleton's look: its colour (alpha included) and a tint laid over it.
struct Skeleton {
  Color color = Color::white();
  Color tint = Color::white();
  float a() const { return color.a; }
  void SetColor(Color c) { color = c; }
  Color DrawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
};

class SkeletonAnimation final : public Renderer, public Animated {
 public:
  // The skeleton's data by resource name: "Duck" or "Skeletons/Duck".
  std::string skeletonData;
  // Played on track 0 at creation when set.
  std::string animationName;
  bool loop = true;
  float timeScale = 1.0f;
  bool unscaledTime = false;
  // Stops the clips where they are but keeps drawing (switching the component off stops both).
  bool freeze = false;
  Color color = Color::white();  // the skeleton's colour at creation
  Vector2 size;                  // placeholder size; zero: from the data

  SkeletonAnimationState& state() { return state_; }
  const SkeletonAnimationState& state() const { return state_; }
  Skeleton& skeleton() { return skeleton_; }
  const Skeleton& skeleton() const { return skeleton_; }
  const SkeletonData* data() const { return state_.data_.get(); }
  // The clip now playing on track 0 ("" when none).
  std::string AnimationName() const;

  // Replaces the data (tests and code-built skeletons).
  void SetData(std::shared_ptr<const SkeletonData> d);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void AnimationStep() override;
  Bounds bounds() const override;
  void Render(RenderContext& context) override;
  void Fields(FieldVisitor& f) override;

 private:
  void EnsureData();
  SkeletonAnimationState state_;
  Skeleton skeleton_;
  bool dataLoaded_ = false;
};

// Waits in a routine until the entry completes a play-through (from now; a clip played once that
// has already completed goes on at once). With `includeEnd` an entry replaced or cleared first
// also ends the wait; without, such a wait lasts until the routine is stopped.
struct WaitForSkeletonComplete {
  TrackEntryRef entry;
  bool includeEnd = false;
  explicit WaitForSkeletonComplete(TrackEntryRef e, bool end = false) : entry(std::move(e)), includeEnd(end) {}
  bool await_ready() const;
  void await_suspend(Coroutine::HandleType h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
