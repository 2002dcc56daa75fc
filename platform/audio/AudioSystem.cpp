/*
 * Loads clips by name, works out their length from the file bytes and plays them as numbered
 * voices on a device. Voice 0 means "none" throughout, and the calls that take a voice accept it
 * and do nothing. The system starts on NullDevice, which only counts time; OpenMixer swaps in
 * MixerDevice and CloseMixer swaps back. OnInput moves the device's time on and then drops the
 * voices that have ended.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace engine {

namespace {

// Reads four bytes, lowest first, or gives 0 when the text ends before them. The bytes AC 44 00 00
// in reverse order of the first two, 44 AC 00 00, give 44100. Going through unsigned char keeps
// bytes from 0x80 up from turning negative and spoiling the higher bits.
std::uint32_t U32(const std::string& b, std::size_t at) {
  if (at + 4 > b.size()) return 0;
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// Walks the chunks that follow the 12-byte RIFF header and divides the data size by the byte rate:
// 88200 bytes at 176400 a second last 0.5 seconds. The "fmt " chunk has to come before "data", or
// the rate is still 0 and so is the length.
float WavLength(const std::string& b) {
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    const std::uint32_t size = U32(b, at + 4);
    // The first 8 skips the chunk's id and size, the second its format, channel count and sample
    // rate.
    if (id == "fmt ") byteRate = U32(b, at + 8 + 8);
    if (id == "data") {
      if (byteRate == 0) return 0.0f;
      // The size in the header may exceed what the file holds, so a cut-off file counts only the
      // bytes present.
      const std::size_t available = std::min<std::size_t>(size, b.size() - (at + 8));
      return static_cast<float>(static_cast<double>(available) / byteRate);
    }
    // Chunks start at even offsets: one of size 5 has a padding byte, so the step is 8 + 5 + 1 =
    // 14.
    at += 8 + size + (size & 1u);
  }
  return 0.0f;
}

float OggLength(const std::string& b) {
  // The sample rate is in the Vorbis identification header; the last page's granule position
  // counts the samples.
  const std::size_t id = b.find("\x01vorbis");
  if (id == std::string::npos) return 0.0f;
  // Past the 7 bytes of the marker come a 4-byte version and a 1-byte channel count, then the
  // rate.
  const std::uint32_t rate = U32(b, id + 7 + 4 + 1);
  if (rate == 0) return 0.0f;
  const std::size_t last = b.rfind("OggS");
  if (last == std::string::npos || last + 14 > b.size()) return 0.0f;
  std::uint64_t granule = 0;
  // The granule position is 8 bytes at offset 6 of the page header, lowest first, so it is put
  // together from the top byte down. 66150 samples at a rate of 44100 make 1.5 seconds.
  for (int i = 7; i >= 0; --i)
    granule = granule << 8 | static_cast<unsigned char>(b[last + 6 + static_cast<std::size_t>(i)]);
  return static_cast<float>(static_cast<double>(granule) / rate);
}

// Keeps the playing state of voices in time without a sound device.
class NullDevice final : public AudioDevice {
 public:
  int Play(const AudioClipData& clip, float, bool loop) override {
    Voice v;
    v.length = clip.length;
    v.loop = loop;
    // Counting up before use makes the first voice 1, which leaves 0 free to mean "no voice".
    voices_[++next_] = v;
    return next_;
  }
  void Stop(int voice) override { voices_.erase(voice); }
  void Pause(int voice) override {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
  }
  void Resume(int voice) override {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
  }
  void SetVolume(int, float) override {}
  bool IsAlive(int voice) const override {
    auto it = voices_.find(voice);
    // A looping voice lives until it is stopped. Another one ends when its position reaches its
    // length, so a clip of length 0 is over at once.
    return it != voices_.end() && (it->second.loop || it->second.position < it->second.length);
  }
  void Advance(double seconds) override {
    for (auto it = voices_.begin(); it != voices_.end();) {
      Voice& v = it->second;
      // A paused voice keeps its position and so can't run out while it waits.
      if (!v.paused) v.position += seconds;
      if (!v.loop && v.position >= v.length) {
        it = voices_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  struct Voice {
    double length = 0.0;
    double position = 0.0;
    bool loop = false;
    bool paused = false;
  };
  std::map<int, Voice> voices_;
  int next_ = 0;
};

// SDL2_mixer: one channel a voice; a channel remembers which voice it plays.
class MixerDevice final : public AudioDevice {
 public:
  // One slot a channel, holding the voice that was last started there, or 0.
  explicit MixerDevice(int channels) : owners_(static_cast<std::size_t>(channels), 0) {}
  int Play(const AudioClipData& clip, float volume, bool loop) override {
    if (!clip.chunk) return 0;
    // Channel -1 lets the mixer pick a free one. The last argument counts repeats: -1 is endless,
    // 0 plays once.
    const int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.chunk), loop ? -1 : 0);
    // The mixer gives -1 when no channel is free; the sound is then dropped and the caller gets 0.
    if (channel < 0 || static_cast<std::size_t>(channel) >= owners_.size()) return 0;
    Mix_Volume(channel, Level(volume));
    // Overwrites the voice that used this channel before. Its old number no longer finds a
    // channel, so a source still holding it can't stop or change the new sound.
    owners_[static_cast<std::size_t>(channel)] = ++next_;
    return next_;
  }
  void Stop(int voice) override {
    if (int c = Channel(voice); c >= 0) {
      Mix_HaltChannel(c);
      owners_[static_cast<std::size_t>(c)] = 0;
    }
  }
  void Pause(int voice) override {
    if (int c = Channel(voice); c >= 0) Mix_Pause(c);
  }
  void Resume(int voice) override {
    if (int c = Channel(voice); c >= 0) Mix_Resume(c);
  }
  void SetVolume(int voice, float volume) override {
    if (int c = Channel(voice); c >= 0) Mix_Volume(c, Level(volume));
  }
  bool IsAlive(int voice) const override {
    const int c = Channel(voice);
    // Mix_Playing also counts paused channels, which matches what IsAlive promises.
    return c >= 0 && Mix_Playing(c) != 0;
  }
  bool IsMixer() const override { return true; }

 private:
  // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6, which becomes 90.
  static int Level(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
  int Channel(int voice) const {
    // Unused slots hold 0, so looking for voice 0 would find a free channel.
    if (voice <= 0) return -1;
    for (std::size_t i = 0; i < owners_.size(); ++i) {
      if (owners_[i] == voice) return static_cast<int>(i);
    }
    return -1;
  }
  std::vector<int> owners_;
  int next_ = 0;
};

// Sizes both the mixer's channels and MixerDevice's slots; the two must agree.
constexpr int kChannels = 32;

}  // namespace

// The kind is told by the first bytes, not the file extension. RIFF also wraps other formats,
// hence the check for "WAVE" at byte 8.
float SoundFileLength(const std::string& bytes) {
  if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0)
    return WavLength(bytes);
  if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) return OggLength(bytes);
  return 0.0f;
}

AudioSystem::AudioSystem() : device_(std::make_unique<NullDevice>()) {}

AudioSystem::~AudioSystem() { CloseMixer(); }

bool AudioSystem::OpenMixer() {
  if (mixerOpen_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(fmt::format("no sound: {}", SDL_GetError()));
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Debug::LogWarning(fmt::format("no sound: {}", Mix_GetError()));
    // Undoes the steps above in reverse, so a later call can try again from the start.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  // Voices and clips of the null device have no samples; start over with the mixer.
  voices_.clear();
  // Clips made with RegisterClip go too, and pointers that Clip gave out earlier are no longer
  // valid.
  clips_.clear();
  missing_.clear();
  device_ = std::make_unique<MixerDevice>(kChannels);
  mixerOpen_ = true;
  return true;
}

bool AudioSystem::HasMixer() const { return mixerOpen_; }

void AudioSystem::CloseMixer() {
  if (!mixerOpen_) return;
  // The order matters: playback stops first, then the samples are freed while the mixer is still
  // open, and the audio is closed last.
  Mix_HaltChannel(-1);
  device_ = std::make_unique<NullDevice>();
  for (auto& [name, clip] : clips_) {
    if (clip->chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(clip->chunk));
    clip->chunk = nullptr;
  }
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixerOpen_ = false;
}

// Results are kept under the name as given, both found and missing, so the disk is searched once
// for each. The pointer belongs to the system and lasts until the mixer is opened or closed or the
// name is registered again.
const AudioClipData* AudioSystem::Clip(std::string_view name) {
  if (name.empty()) return nullptr;
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
  if (missing_.count(name)) return nullptr;
  std::string path(name);
  // "jump" becomes "Sounds/jump"; a name that already has the folder is left as it is.
  if (path.rfind("Sounds/", 0) != 0) path = "Sounds/" + path;
  std::optional<std::string> label =
      Resources::IsSafePath(path) ? Resources::FindFile(path, {".wav", ".ogg", ".WAV", ".OGG"}) : std::nullopt;
  if (!label) {
    missing_.emplace(name);
    Debug::LogWarning(fmt::format("sound '{}' has no file under Sounds/; it stays silent", name));
    return nullptr;
  }
  const std::string file = (Resources::Root() / *label).string();
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto data = std::make_unique<AudioClipData>();
  data->name = std::string(name);
  data->file = *label;
  data->length = SoundFileLength(bytes.str());
  // With the null device only the length is needed, so no samples are decoded.
  if (mixerOpen_) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
      Debug::LogWarning(fmt::format("sound '{}' can't be played: {}", *label, Mix_GetError()));
    } else {
      data->chunk = chunk;
    }
  }
  // The clip is stored even so: callers get a pointer with length 0, and the warning comes once.
  if (data->length <= 0.0f && !data->chunk) {
    Debug::LogWarning(fmt::format("sound '{}' couldn't be read; it stays silent", *label));
  }
  const AudioClipData* raw = data.get();
  clips_.emplace(std::string(name), std::move(data));
  return raw;
}

void AudioSystem::RegisterClip(std::string name, float seconds) {
  auto data = std::make_unique<AudioClipData>();
  data->name = name;
  data->length = std::max(0.0f, seconds);
  // The name may have been looked up and marked missing before. The move below has to stay last,
  // because these lines still read the name.
  missing_.erase(name);
  clips_[std::move(name)] = std::move(data);
}

int AudioSystem::StartVoice(const AudioClipData& clip, float volume, bool loop) {
  const int voice = device_->Play(clip, volume * masterVolume, loop);
  if (voice == 0 && !device_->IsMixer()) return 0;
  if (voice != 0) voices_.push_back(voice);
  return voice;
}

void AudioSystem::StopVoice(int voice) {
  if (voice == 0) return;
  device_->Stop(voice);
  voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}
void AudioSystem::PauseVoice(int voice) {
  if (voice != 0) device_->Pause(voice);
}
void AudioSystem::ResumeVoice(int voice) {
  if (voice != 0) device_->Resume(voice);
}
void AudioSystem::SetVoiceVolume(int voice, float volume) {
  // masterVolume is applied when a voice starts and here, so a new value reaches a sounding voice
  // at its next volume change.
  if (voice != 0) device_->SetVolume(voice, volume * masterVolume);
}
bool AudioSystem::IsVoiceAlive(int voice) const { return voice != 0 && device_->IsAlive(voice); }

void AudioSystem::Record(AudioRecord record) {
  // The frame is stamped here, whatever the caller set; with no current engine it is left alone.
  if (Engine* e = Engine::Current()) record.frame = e->time().frameCount;
  records_.push_back(std::move(record));
}

std::vector<AudioRecord> AudioSystem::Records(AudioRecord::Kind kind) const {
  std::vector<AudioRecord> out;
  for (const AudioRecord& r : records_) {
    if (r.kind == kind) out.push_back(r);
  }
  return out;
}

int AudioSystem::VoiceCount() const {
  // Asks the device rather than taking the list's size, since voices that ended after the last
  // OnInput are still listed.
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](int v) { return device_->IsAlive(v); }));
}

void AudioSystem::OnInput() {
  // Time moves before the clean-up, so a voice that ends in this frame leaves the list in this
  // frame.
  if (Engine* e = Engine::Current()) device_->Advance(e->time().unscaledDeltaTime);
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [this](int v) { return !device_->IsAlive(v); }),
                voices_.end());
}

}  // namespace engine
