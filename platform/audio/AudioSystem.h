#pragma once
// Sound output for the engine: clips by name, voices on a device, and a record of everything the
// sources asked for. The device is SDL2_mixer once OpenMixer succeeds (the window build); until
// then, and in headless runs and tests, a null device keeps the same playing state in time
// without making a sound. Voices run on real (unscaled) time.
//
// Reach it as AudioSystem::Get() (the engine's service).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

// One thing a source did, for tests and traces.
struct AudioRecord {
  enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause, Volume, Mute };
  Kind kind = Kind::Play;
  std::string source;  // the source's object name
  std::string clip;
  float volume = 1.0f;  // the source's volume (times the one-shot's scale), or the new volume
  bool loop = false;
  bool mute = false;
  std::uint64_t frame = 0;
};

// A loaded clip: its length and, with the mixer, its samples.
struct AudioClipData {
  std::string name;
  std::string file;  // resource label
  float length = 0.0f;
  void* chunk = nullptr;  // Mix_Chunk* with the mixer
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // A new voice; 0 when it couldn't start.
  virtual int Play(const AudioClipData& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // Still sounding (a paused voice counts).
  virtual bool IsAlive(int voice) const = 0;
  virtual void Advance(double /*seconds*/) {}
  virtual bool IsMixer() const { return false; }
};

class AudioSystem final : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  static AudioSystem& Get() { return Engine::Get().Service<AudioSystem>(); }

  // Opens the default output through SDL2_mixer. False (a warning, the null device stays) when
  // there is no sound device.
  bool OpenMixer();
  bool HasMixer() const;

  // The clip's data, loaded on first use; nullptr for an empty name or a missing file (the
  // latter logged once per name).
  const AudioClipData* Clip(std::string_view name);
  // A silent clip of that length under a name, for tests and sounds made in code.
  void RegisterClip(std::string name, float seconds);

  float masterVolume = 1.0f;

  // --- used by the sources ---
  int StartVoice(const AudioClipData& clip, float volume, bool loop);
  void StopVoice(int voice);
  void PauseVoice(int voice);
  void ResumeVoice(int voice);
  void SetVoiceVolume(int voice, float volume);
  bool IsVoiceAlive(int voice) const;
  void Record(AudioRecord record);

  // --- what was asked, in order ---
  const std::vector<AudioRecord>& Records() const { return records_; }
  std::vector<AudioRecord> Records(AudioRecord::Kind kind) const;
  void ClearRecords() { records_.clear(); }
  // Voices sounding now.
  int VoiceCount() const;

  void OnInput() override;

 private:
  void CloseMixer();
  std::unique_ptr<AudioDevice> device_;
  std::map<std::string, std::unique_ptr<AudioClipData>, std::less<>> clips_;
  std::set<std::string, std::less<>> missing_;
  std::vector<AudioRecord> records_;
  std::vector<int> voices_;
  bool mixerOpen_ = false;
};

// Length in seconds of a WAV or Ogg Vorbis file's sound, from its headers; 0 when unreadable.
float SoundFileLength(const std::string& bytes);

}  // namespace engine
