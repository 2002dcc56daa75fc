// The sound tool: effects and note lists rendered to WAV, and the committed sounds kept equal to
// their sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tools/sound/SoundBuild.h"
#include "tools/sound/Synth.h"

namespace {

TEST(SynthTest, EveryCommittedSoundMatchesItsSource) {
  const std::vector<std::string> problems = synth::BuildAll(BRUMO_ASSETS_DIR, false);
  // One failure per problem, so a single run names them together instead of stopping at the first.
  for (const std::string& p : problems) ADD_FAILURE() << p << " (run brumo_sound to remake it)";
}

TEST(SynthTest, EveryClipTheGamePlaysHasASound) {
  std::ifstream index(std::string(BRUMO_ASSETS_DIR) + "/Sounds/index.txt");
  ASSERT_TRUE(index);
  for (std::string name; std::getline(index, name);) {
    // Blank lines and lines starting with '#' name no clip.
    if (name.empty() || name[0] == '#') continue;
    const std::string base = std::string(BRUMO_ASSETS_DIR) + "/Sounds/" + name;
    // Either kind of source will do: an effect (.sfx) or a piece of music (.mus).
    EXPECT_TRUE(std::ifstream(base + ".sfx") || std::ifstream(base + ".mus")) << name << " has no sound source";
    std::ifstream wav(base + ".wav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(wav)), std::istreambuf_iterator<char>());
    // A header and some samples that are not silence.
    ASSERT_GT(bytes.size(), 44u + 400u) << name;
    // Counts samples rather than taking the peak, so that a few stray clicks do not pass for a
    // sound.
    int loud = 0;
    // Samples start after the 44-byte header and take two bytes each; the i + 1 bound leaves out
    // an odd last byte.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
      // Low byte first. Going through uint8_t keeps a negative char from spreading its sign over
      // the high byte, and the int16_t cast then restores the sample's own sign: bytes 18 FC make
      // 0xFC18, which is -1000.
      const auto s = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) | (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
      // 1000 is about 3% of full scale.
      if (std::abs(s) > 1000) ++loud;
    }
    EXPECT_GT(loud, 100) << name << " is (nearly) silent";
  }
}

TEST(SynthTest, NoteNamesGiveEqualTemperedPitches) {
  struct Case {
    const char* note;
    float hz;
  };
  // Each semitone multiplies the pitch by the twelfth root of 2. C4 lies nine semitones below A4,
  // so 440 x 2^(-9/12) = 261.6256. C#4 and Db4 are two names for one pitch.
  const Case cases[] = {{"A4", 440.0f}, {"A5", 880.0f}, {"C4", 261.6256f}, {"C#4", 277.1826f},
                        {"Db4", 277.1826f}, {"B3", 246.9417f}, {"E2", 82.40689f}};
  for (const Case& c : cases) {
    std::optional<float> f = synth::NoteFrequency(c.note);
    ASSERT_TRUE(f) << c.note;
    EXPECT_NEAR(*f, c.hz, 0.01f) << c.note;
  }
  // In turn: a letter outside A..G, no octave, two octave digits, a sharp with no octave, a small
  // letter, the rest sign, which has no pitch, and an octave that is out of range.
  for (const char* bad : {"H4", "A", "A44", "C#", "c4", "R", "A9"}) EXPECT_FALSE(synth::NoteFrequency(bad)) << bad;
}

TEST(SynthTest, APieceLastsItsLongestVoiceAndShortVoicesRestToTheEnd) {
  std::string error;
  auto samples = synth::RenderMusic(
      "tempo 120\nvoice a square 0.5\nvoice b sine 0.5\na: A4/4 A4/4 A4/4 A4/4\nb: C#5/8 R/8\n", "t.mus", &error);
  ASSERT_TRUE(samples) << error;
  // A beat at tempo 120 is half a second and A4/4 is one beat, so voice a lasts 2 s. Voice b has
  // an eighth note and an eighth rest, 0.5 s in all, and does not shorten the piece.
  EXPECT_EQ(samples->size(), static_cast<std::size_t>(2 * synth::kRate));  // four beats at 120
  // The largest absolute sample between two times in seconds. The samples are indexed unchecked,
  // so both times must lie within the piece.
  const auto peak = [&](double from, double to) {
    float p = 0.0f;
    for (auto i = static_cast<std::size_t>(from * synth::kRate); i < static_cast<std::size_t>(to * synth::kRate); ++i) {
      p = std::max(p, std::fabs((*samples)[i]));
    }
    return p;
  };
  // The square voice alone reaches 0.5, so a peak above 0.6 needs the sine voice on top. C#5/8
  // sounds for 0.25 s, which covers this window; from 1.0 s on the square is alone and stays under
  // 0.55.
  EXPECT_GT(peak(0.0, 0.2), 0.6f) << "both voices sound together at first";
  EXPECT_LT(peak(1.0, 1.4), 0.55f) << "the short voice is silent after its notes";
  // A dotted note lasts half again.
  auto dotted = synth::RenderMusic("voice a square 0.5\na: A4/4.\n", "t.mus", &error);
  ASSERT_TRUE(dotted) << error;
  // Without a tempo line the piece runs at 120: one and a half beats of 0.5 s make 0.75 s.
  EXPECT_EQ(dotted->size(), static_cast<std::size_t>(std::lround(0.75 * synth::kRate)));
}

TEST(SynthTest, EffectsMixTonesAtTheirStartTimesAndFadeAtTheEnds) {
  std::string error;
  auto samples = synth::RenderEffect("tone 0.5 0.25 square 440 440 0.5 0.5\n", "t.sfx", &error);
  ASSERT_TRUE(samples) << error;
  // The tone starts at 0.5 s and lasts 0.25 s. Both times are rounded to samples on their own and
  // then added, since rounding the sum could differ by one.
  EXPECT_EQ(samples->size(), static_cast<std::size_t>(std::lround(0.5 * synth::kRate) + std::lround(0.25 * synth::kRate)));
  EXPECT_EQ((*samples)[100], 0.0f) << "silent before the tone starts";
  // 0.6 s is well inside the tone, away from the fades. A square wave sits at plus or minus its
  // volume, so the absolute value is 0.5 in either half of the cycle.
  EXPECT_NEAR(std::fabs((*samples)[static_cast<std::size_t>(0.6 * synth::kRate)]), 0.5f, 1e-4f);
  EXPECT_LT(std::fabs(samples->back()), 0.01f) << "no click at the end";
  auto again = synth::RenderEffect("noise 0 0.1 0.5 0\n", "t.sfx", &error);
  auto twice = synth::RenderEffect("noise 0 0.1 0.5 0\n", "t.sfx", &error);
  ASSERT_TRUE(again && twice);
  // Exact equality, sample for sample: committed sounds could not be checked against their sources
  // if noise differed between renders.
  EXPECT_EQ(*again, *twice) << "noise is the same every time";
}

TEST(SynthTest, BadSourcesNameTheLineAndTheFault) {
  struct Case {
    bool music;
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {false, "tone 0 0.1 buzz 440 440 0.5 0\n", "t:1: unknown wave 'buzz'"},
      {false, "# fine\ntone 0 0 square 440 440 0.5 0\n", "t:2: a tone lasts"},
      {false, "tone 0 0.1 square 440 x 0.5 0\n", "'x' is not a number"},
      {false, "arpeggio 0 0.1 square 0.5 0 C4 Q4\n", "'Q4' is not a note"},
      {false, "", "makes no sound"},
      {true, "voice a square 0.5\na: C4\n", "needs a length"},
      {true, "voice a square 0.5\na: C4/3\n", "bad length"},
      {true, "b: C4/4\n", "voice 'b' is not declared"},
      {true, "voice a square 2\n", "volume is 0..1"},
      {true, "tempo 1000\n", "tempo is 20..400"},
      {true, "voice a square 0.5\n", "no notes"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto r = c.music ? synth::RenderMusic(c.text, "t", &error) : synth::RenderEffect(c.text, "t", &error);
    EXPECT_FALSE(r) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST(SynthTest, TheWavFileIsMono16BitPcmWithItsSizes) {
  // The last value lies outside -1..1 on purpose, to show the clipping.
  const std::string b = synth::WavBytes({0.0f, 1.0f, -1.0f, 2.0f});
  ASSERT_EQ(b.size(), 44u + 8u);
  // Reads a little-endian 32-bit field at a byte offset. The uint8_t casts keep bytes of 0x80 and
  // above from turning negative before they are shifted.
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at])) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
  };
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  // The RIFF size leaves out the first 8 bytes of the file: 52 - 8 = 44.
  EXPECT_EQ(u32(4), 44u);
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(u32(24), static_cast<std::uint32_t>(synth::kRate));
  // Four samples of two bytes each.
  EXPECT_EQ(u32(40), 8u);
  // Full scale both ways, and anything louder clipped to it.
  EXPECT_EQ(static_cast<std::uint8_t>(b[46]) | static_cast<std::uint8_t>(b[47]) << 8, 32767);
  // The fourth sample starts at 44 + 3 x 2 = 50.
  EXPECT_EQ(static_cast<std::uint8_t>(b[50]) | static_cast<std::uint8_t>(b[51]) << 8, 32767);
  // -1.0 becomes -32767, which is 0x8001 as 16 bits, and not -32768: the scale is the same both
  // ways. The bytes are joined as an int without sign, so the comparison is with the bit pattern.
  EXPECT_EQ(static_cast<std::uint8_t>(b[48]) | static_cast<std::uint8_t>(b[49]) << 8, 0x8001);
}

}  // namespace
