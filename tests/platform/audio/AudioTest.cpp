/*
 * Checks what an AudioSource asks for and how long it counts as playing, mostly without a sound
 * device. Calls on the source reach the AudioSystem, which keeps a list of requests (Records) and
 * a count of sounding voices (VoiceCount); the tests read both, along with isPlaying. Clips are
 * either registered by name and length or found as files. Time advances by Step at 60 frames a
 * second, so a 0.5 s clip lasts 30 steps. The last test repeats the basic calls on a real mixer
 * with SDL's dummy driver.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "tests/support/TestGame.h"

using engine::AudioRecord;
using engine::AudioSource;
using engine::AudioSystem;
using Kind = engine::AudioRecord::Kind;

namespace {

class AudioTest : public support::GameTest {
 protected:
  AudioTest() {
    // A name and a length in seconds are enough here: no sound file is needed to test timing.
    audio().RegisterClip("jump", 0.5f);
    audio().RegisterClip("coin", 0.25f);
    audio().RegisterClip("music", 2.0f);
    source = MakeObject("Effects")->AddComponent<AudioSource>();
  }
  // The fixture's engine member and the engine namespace share a name. That works because a name
  // before :: is looked up only among namespaces and types.
  AudioSystem& audio() { return engine.Service<AudioSystem>(); }
  std::vector<std::string> Kinds() {
    std::vector<std::string> out;
    for (const AudioRecord& r : audio().Records()) {
      // Indexed by the number of the kind, so the order must match AudioRecord::Kind, and a kind
      // added there needs a name here.
      static const char* names[] = {"play", "oneshot", "stop", "pause", "unpause", "volume", "mute"};
      out.push_back(std::string(names[static_cast<int>(r.kind)]) + " " + r.clip);
    }
    return out;
  }
  AudioSource* source;
};

TEST_F(AudioTest, ASoundPlaysForItsLengthInRealTime) {
  source->clip = "jump";
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  engine::Time::SetTimeScale(0.0f);  // sound goes on while the game is frozen
  // 29 steps are 0.483 s and two more make 0.517 s, one frame on either side of the clip's 0.5 s.
  Step(29);
  EXPECT_TRUE(source->isPlaying());
  Step(2);
  EXPECT_FALSE(source->isPlaying());
  source->loop = true;
  source->Play();
  // 200 steps are over 3.3 s, more than six passes of the clip.
  Step(200);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayRestartsAndPauseHoldsThePlace) {
  source->clip = "jump";
  source->Play();
  Step(20);
  source->Play();  // from the start again
  // 20 + 20 frames would exceed the clip's 30, so it still plays only because the second Play
  // began again at zero.
  Step(20);
  EXPECT_TRUE(source->isPlaying());
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Step(60);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  // The 60 paused frames do not count: 20 + 9 = 29 frames played is still inside the clip, and two
  // more pass its end.
  Step(9);
  EXPECT_TRUE(source->isPlaying());
  Step(2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsLayerOverTheClipAndStopWithIt) {
  source->clip = "music";
  source->loop = true;
  source->Play();
  source->PlayOneShot("coin");
  source->PlayOneShot("coin", 0.5f);
  // One voice for the looping clip and one for each of the two one-shots.
  EXPECT_EQ(audio().VoiceCount(), 3);
  source->Play();  // restarting the clip leaves the one-shots sounding
  EXPECT_EQ(audio().VoiceCount(), 3);
  // Unlike a restart, Stop silences the source's one-shots as well.
  source->Stop();
  EXPECT_EQ(audio().VoiceCount(), 0);
  // A one-shot alone counts as playing while it sounds.
  source->PlayOneShot("coin");
  EXPECT_TRUE(source->isPlaying());
  Step(16);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, EveryRequestIsRecordedWithItsVolume) {
  source->clip = "jump";
  source->SetVolume(0.4f);
  source->SetVolume(0.4f);  // no change, no record
  source->Play();
  source->PlayOneShot("coin", 0.5f);
  source->SetVolume(3.0f);  // clamped
  source->Pause();
  source->UnPause();
  source->SetMute(true);
  source->Stop();
  EXPECT_THAT(Kinds(), testing::ElementsAre("volume jump", "play jump", "oneshot coin", "volume jump", "pause jump",
                                            "unpause jump", "mute jump", "stop jump"));
  const auto& r = audio().Records();
  EXPECT_FLOAT_EQ(r[0].volume, 0.4f);
  // A one-shot's recorded volume is the source's volume times its own: 0.4 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(r[2].volume, 0.2f);
  EXPECT_FLOAT_EQ(r[3].volume, 1.0f);
  EXPECT_EQ(r[1].source, "Effects");
  EXPECT_EQ(audio().Records(Kind::Play).size(), 1u);
}

TEST_F(AudioTest, MissingClipsAreSilentAndLoggedOnce) {
  source->clip = "no_such_sound";
  source->Play();
  source->Play();
  source->PlayOneShot("no_such_sound");
  EXPECT_FALSE(source->isPlaying());
  // The one-shot is recorded under its own kind, so only the two Play calls count here.
  EXPECT_EQ(audio().Records(Kind::Play).size(), 2u);  // still recorded: the game asked for it
  int said = 0;
  for (const auto& line : Logged(engine::LogLevel::Warning)) said += line.find("no_such_sound") != std::string::npos;
  EXPECT_EQ(said, 1);
  // Nothing set: nothing sounds.
  source->clip = {};
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SwitchedOffSourcesAreQuiet) {
  source->clip = "music";
  source->loop = true;
  source->Play();
  // Switching the object off ends its voices at once, without a step, and a Play made while it is
  // off starts nothing.
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio().VoiceCount(), 0);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  source->gameObject()->SetActive(true);
  engine::Engine::Get().Destroy(source->gameObject());
  Step();
  EXPECT_EQ(audio().VoiceCount(), 0);
}

TEST_F(AudioTest, ClipFilesComeFromTheSoundsFolder) {
  // Shipped with the demo: a WAV whose length is read from its header.
  source->clip = "demo_pop";
  EXPECT_NEAR(source->clip.length(), 0.18f, 0.01f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  StepSeconds(0.25f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ScenesNameClipsAndSettings) {
  engine::RegisterAudioComponents();
  // Drops the lines logged so far, so that the final check for errors covers only the building of
  // this scene.
  ClearCaptured();
  auto roots = engine::BuildObjects(nlohmann::json::parse(R"([{"name": "Music", "components": [
      {"type": "AudioSource", "clip": "music", "volume": 0.5, "loop": true, "playOnAwake": true}]},
      {"name": "Quiet", "components": [{"type": "AudioSource", "clip": null, "volume": 7}]}])"),
                                    "Inline.json");
  ASSERT_EQ(roots.size(), 2u);
  auto* music = roots[0]->GetComponent<AudioSource>();
  // No frame has run yet: playOnAwake starts the clip during BuildObjects.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
  // The volume of 7 is clamped to 1, and a null clip is accepted without an error.
  EXPECT_FLOAT_EQ(roots[1]->GetComponent<AudioSource>()->volume(), 1.0f);
  EXPECT_TRUE(Logged(engine::LogLevel::Error).empty());
}

// Lengths come from the headers of the two kinds of file.
TEST(SoundFileLengthTest, ReadsWavAndOggHeaders) {
  // Both helpers write the lowest byte first, as WAV and Ogg headers require on any machine: 8000
  // is 0x1F40 and becomes 40 1F 00 00.
  auto u32 = [](std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto u16 = [](std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
  };
  // 16-bit stereo at 8000 Hz: 32000 bytes a second; 16000 bytes of samples is half a second.
  std::string wav = "RIFF";
  // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // chunk's header, then the samples.
  u32(wav, 36 + 16000);
  wav += "WAVEfmt ";
  // The six fields that follow must fill these 16 bytes: 2 + 2 + 4 + 4 + 2 + 2. Two channels of 2
  // bytes give 4 bytes a frame, and 8000 * 4 = 32000 a second.
  u32(wav, 16);
  u16(wav, 1);
  u16(wav, 2);
  u32(wav, 8000);
  u32(wav, 32000);
  u16(wav, 4);
  u16(wav, 16);
  wav += "data";
  u32(wav, 16000);
  wav += std::string(16000, '\0');
  EXPECT_FLOAT_EQ(engine::SoundFileLength(wav), 0.5f);
  // Ogg: the identification header's rate and the last page's sample count (88200 at 44100 Hz).
  std::string ogg = "OggS";
  ogg += std::string(24, '\0');
  // The escape ends after 01 because "v" is not a hexadecimal digit; a letter from a to f there
  // would be read as part of the number.
  ogg += "\x01vorbis";
  u32(ogg, 0);
  ogg += '\x02';
  u32(ogg, 44100);
  ogg += std::string(16, '\0');
  ogg += "OggS";
  // Added as a character: the string literal "\0" would append nothing, and the later fields would
  // slip by one byte.
  ogg += '\0';
  ogg += '\x04';
  // The sample count has 64 bits, written as a low half and a high half. 88200 / 44100 gives 2
  // seconds.
  u32(ogg, 88200);
  u32(ogg, 0);
  ogg += std::string(16, '\0');
  EXPECT_FLOAT_EQ(engine::SoundFileLength(ogg), 2.0f);
  EXPECT_EQ(engine::SoundFileLength("not a sound"), 0.0f);
  // Thirty bytes end inside the format chunk, before any data chunk, and the length is then 0.
  EXPECT_EQ(engine::SoundFileLength(wav.substr(0, 30)), 0.0f);
}

}  // namespace

namespace {

// The mixer on SDL's silent output: the same source calls drive real channels.
TEST_F(AudioTest, MixerPlaysClipFilesOnChannels) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because the setenv below may invalidate the text that getenv points to.
  const std::string saved = before ? before : "";
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const bool opened = audio().OpenMixer();
  // The variable is put back before the test can skip, so later tests see the environment as it
  // was on both paths.
  if (before) {
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    ::unsetenv("SDL_AUDIODRIVER");
  }
  if (!opened) GTEST_SKIP() << "no SDL audio here";
  EXPECT_TRUE(audio().HasMixer());
  source->clip = "demo_chime";
  source->loop = true;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->PlayOneShot("demo_pop");
  EXPECT_GE(audio().VoiceCount(), 1);
  source->SetVolume(0.3f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio().VoiceCount(), 0);
  // A clip without a file stays silent on the mixer too.
  source->clip = "no_such_sound_either";
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
