/*
 * Turns what is asked of a source into voices of the AudioSystem. voice_ is the voice of the
 * source's own clip, 0 for none, and oneShots_ holds the voices layered over it. Play and
 * PlayOneShot write their record before they check that the source is enabled, so a request that
 * stays quiet still shows up in the records.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

void AudioSource::Fields(FieldVisitor& f) {
  f("clip", clip);
  f("volume", volume_);
  f("loop", loop);
  f("mute", mute_);
  f("playOnAwake", playOnAwake);
  f("pitch", pitch);
  // Loading writes volume_ directly, past SetVolume, so the range is enforced here: 1.5 in the
  // data becomes 1.
  if (f.reading()) volume_ = std::clamp(volume_, 0.0f, 1.0f);
}

// Mute changes only what is sent to the voices. volume_ keeps its value, so unmuting brings the
// old level back.
float AudioSource::Effective(float v) const { return mute_ ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void AudioSource::Note(int kind, const std::string& clipName, float v) {
  AudioRecord r;
  r.kind = static_cast<AudioRecord::Kind>(kind);
  r.source = gameObject() ? gameObject()->name : name;
  r.clip = clipName;
  r.volume = v;
  r.loop = loop;
  r.mute = mute_;
  AudioSystem::Get().Record(std::move(r));
}

void AudioSource::SetVolume(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  // Compared after clamping: asking for 1.4 at volume 1 makes no record and touches no voice.
  if (v == volume_) return;
  volume_ = v;
  Note(static_cast<int>(AudioRecord::Kind::Volume), clip.name, v);
  AudioSystem& audio = AudioSystem::Get();
  audio.SetVoiceVolume(voice_, Effective(volume_));
  // Each one-shot keeps the scale it was started with: volume 0.5 and scale 0.5 give its voice
  // 0.25.
  for (const OneShot& s : oneShots_) audio.SetVoiceVolume(s.voice, Effective(volume_ * s.scale));
}

void AudioSource::SetMute(bool m) {
  if (m == mute_) return;
  mute_ = m;
  Note(static_cast<int>(AudioRecord::Kind::Mute), clip.name, volume_);
  AudioSystem& audio = AudioSystem::Get();
  audio.SetVoiceVolume(voice_, Effective(volume_));
  for (const OneShot& s : oneShots_) audio.SetVoiceVolume(s.voice, Effective(volume_ * s.scale));
}

void AudioSource::Play() {
  AudioSystem& audio = AudioSystem::Get();
  Note(static_cast<int>(AudioRecord::Kind::Play), clip.name, volume_);
  // The old voice ends even if the source is switched off or the new clip has no data.
  audio.StopVoice(voice_);
  voice_ = 0;
  paused_ = false;
  if (!isActiveAndEnabled()) return;  // a switched-off source stays quiet
  if (const AudioClipData* data = audio.Clip(clip.name)) voice_ = audio.StartVoice(*data, Effective(volume_), loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  AudioSystem& audio = AudioSystem::Get();
  Note(static_cast<int>(AudioRecord::Kind::PlayOneShot), oneShot.name, volume_ * volumeScale);
  if (!isActiveAndEnabled()) return;
  // Forget the one-shots that are over.
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [&audio](const OneShot& s) { return !audio.IsVoiceAlive(s.voice); }),
                  oneShots_.end());
  if (const AudioClipData* data = audio.Clip(oneShot.name)) {
    const int v = audio.StartVoice(*data, Effective(volume_ * volumeScale), false);
    // Voice 0 means the device couldn't start the sound, so there is nothing to keep track of.
    if (v != 0) oneShots_.push_back({v, volumeScale});
  }
}

// Makes no record itself, so switching off or destroying a source doesn't appear as a Stop.
void AudioSource::Silence() {
  AudioSystem& audio = AudioSystem::Get();
  audio.StopVoice(voice_);
  voice_ = 0;
  for (const OneShot& s : oneShots_) audio.StopVoice(s.voice);
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Stop() {
  Note(static_cast<int>(AudioRecord::Kind::Stop), clip.name, volume_);
  Silence();
}

void AudioSource::Pause() {
  Note(static_cast<int>(AudioRecord::Kind::Pause), clip.name, volume_);
  AudioSystem& audio = AudioSystem::Get();
  audio.PauseVoice(voice_);
  for (const OneShot& s : oneShots_) audio.PauseVoice(s.voice);
  paused_ = true;
}

void AudioSource::UnPause() {
  Note(static_cast<int>(AudioRecord::Kind::UnPause), clip.name, volume_);
  // Without an earlier Pause only the record is made.
  if (!paused_) return;
  AudioSystem& audio = AudioSystem::Get();
  audio.ResumeVoice(voice_);
  for (const OneShot& s : oneShots_) audio.ResumeVoice(s.voice);
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  const AudioSystem& audio = AudioSystem::Get();
  if (audio.IsVoiceAlive(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&audio](const OneShot& s) { return audio.IsVoiceAlive(s.voice); });
}

void AudioSource::PlaySoundEvent(const AnimationEvent& e) {
  if (e.stringParameter.empty()) {
    Play();
  } else {
    PlayOneShot(AudioClip{e.stringParameter});
  }
}

void AudioSource::OnEnable() {
  // Runs at each enabling, so switching the object off and on starts the clip again.
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
  // Silence needs the AudioSystem, which is reached through the engine; with no current engine
  // there is nothing to call.
  if (Engine::Current()) Silence();
}

void AudioSource::OnDestroy() {
  if (Engine::Current()) Silence();
}

}  // namespace engine
