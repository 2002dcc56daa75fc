#pragma once
// A sound source on an object. Play starts its clip from the start (stopping what the clip was
// playing), PlayOneShot layers a clip over it; Stop, Pause and UnPause act on both. isPlaying is
// true while the clip or a one-shot is sounding and not paused. Volume (0..1) and mute apply at
// once to what is sounding; a new `clip` or `loop` applies at the next Play. Switching the
// source or its object off stops it. Every play, stop, pause and volume change is recorded by
// the AudioSystem.
//
// A clip's animation event "PlaySound" on the source's object plays a one-shot of its
// stringParameter (or the source's own clip when empty).
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/render/AnimationEvents.h"

namespace engine {

class AudioSource final : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  bool playOnAwake = false;
  float pitch = 1.0f;  // kept for data; sounds play at their own pitch

  float volume() const { return volume_; }
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool m);

  void Play();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  bool isPaused() const { return paused_; }

  // The animation event "PlaySound": a one-shot of stringParameter, or the source's clip.
  void PlaySoundEvent(const AnimationEvent& e);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Fields(FieldVisitor& f) override;

 private:
  float Effective(float v) const;
  void Silence();
  void Note(int kind, const std::string& clipName, float v);
  float volume_ = 1.0f;
  bool mute_ = false;
  bool paused_ = false;
  int voice_ = 0;
  struct OneShot {
    int voice = 0;
    float scale = 1.0f;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
