/*
 * Turns sound text into float samples and packs samples into WAV bytes. Both renderers split lines
 * with Words, check the values and mix through AddTone, which adds onto what the buffer already
 * holds, so overlapping sounds sum and may pass 1 until WavBytes clips them. RenderEffect draws as
 * it reads, while RenderMusic first gathers the notes of its voices and then lays them out in
 * time. One Noise object runs through a whole render, so the order of the AddTone calls decides
 * which noise values a sound gets.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Wave { Square, Pulse, Triangle, Sine, Saw, Noise };

std::optional<Wave> ParseWave(const std::string& s) {
  static const std::map<std::string, Wave> kWaves{{"square", Wave::Square}, {"pulse", Wave::Pulse},
                                                  {"triangle", Wave::Triangle}, {"sine", Wave::Sine},
                                                  {"saw", Wave::Saw}, {"noise", Wave::Noise}};
  auto it = kWaves.find(s);
  return it == kWaves.end() ? std::nullopt : std::optional<Wave>(it->second);
}

// Accepts a word only if all of it is a finite number: "12x" leaves a character unused and is
// refused, "nan" parses but fails isfinite, and the exceptions stod throws for plain text or
// overflow become nullopt.
std::optional<double> Num(const std::string& s) {
  try {
    std::size_t used = 0;
    const double v = std::stod(s, &used);
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

std::vector<std::string> Words(const std::string& line) {
  // '#' starts a comment only at the start of a word: "C#5" is a note.
  std::string text = line;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      text = line.substr(0, i);
      break;
    }
  }
  // Extraction splits on any whitespace, so the carriage return of a Windows line ending never
  // sticks to the last word.
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A fixed noise source, so the same text always makes the same file.
struct Noise {
  std::uint32_t state = 0x12345678u;
  // The unsigned state wraps modulo 2^32. Its top 24 bits fit a float exactly and, divided by
  // 2^23, give 0 up to just under 2, so the result runs from -1 to just under 1.
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
};

// phase counts periods, and only its fraction p shapes the periodic waves: the triangle is -1 at p
// = 0, 1 at 0.5 and 0 at 0.75. held and lastPhase belong to the caller and carry the noise value
// from one sample to the next; the other waves leave them alone.
float Sample(Wave w, double phase, Noise& noise, float& held, double& lastPhase) {
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Pulse: return p < 0.25 ? 1.0f : -1.0f;
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Sine: return static_cast<float>(std::sin(2.0 * kPi * p));
    case Wave::Saw: return static_cast<float>(2.0 * p - 1.0);
    case Wave::Noise:
      // A new random value each period: the frequency sets how rough the noise sounds.
      if (std::floor(phase) != std::floor(lastPhase)) held = noise.Next();
      lastPhase = phase;
      return held;
  }
  return 0.0f;
}

// One sound from `start` for `seconds`: the pitch glides exponentially, the volume linearly,
// with a short fade at both ends against clicks.
void AddTone(std::vector<float>& out, double start, double seconds, Wave wave, double f0, double f1, double v0,
             double v1, Noise& noise) {
  const auto from = static_cast<std::size_t>(std::lround(start * kRate));
  const auto n = static_cast<std::size_t>(std::lround(seconds * kRate));
  if (out.size() < from + n) out.resize(from + n, 0.0f);
  // lastPhase starts one period below phase, so a noise tone draws a value on its first sample
  // instead of holding 0.
  double phase = 0.0, lastPhase = -1.0;
  float held = 0.0f;
  // 88.2 samples at 22050 Hz, but at most a quarter of the tone, so the two fades can't meet: a
  // tone of 100 samples fades over 25 at each end.
  const double fade = std::min(0.004 * kRate, static_cast<double>(n) / 4.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
    // Equal times give equal pitch ratios: 330 to 660 Hz passes about 467 halfway. A zero at
    // either end has no usable ratio, so the pitch then stays at f0.
    const double f = f0 > 0.0 && f1 > 0.0 ? f0 * std::pow(f1 / f0, t) : f0;
    double v = v0 + (v1 - v0) * t;
    const double di = static_cast<double>(i), left = static_cast<double>(n - 1 - i);
    if (di < fade) v *= di / fade;
    if (left < fade) v *= left / fade;
    out[from + i] += static_cast<float>(v) * Sample(wave, phase, noise, held, lastPhase);
    // Adding up the phase sample by sample, with the pitch of that moment, keeps the wave unbroken
    // during a glide.
    phase += f / kRate;
  }
}

// Returning nullopt_t lets a renderer report and give up in one return statement; error may be
// null.
std::nullopt_t Fail(std::string* error, std::string_view label, int line, const std::string& why) {
  if (error) *error = std::string(label) + ":" + std::to_string(line) + ": " + why;
  return std::nullopt;
}

}  // namespace

// Counts semitones from A4 and doubles the pitch every 12. C#5 is -9 + 1 + 12 = 4, so 440 *
// 2^(4/12), about 554.4 Hz. Sharps and flats may cross the octave: Cb4 gives the same pitch as B3.
std::optional<float> NoteFrequency(std::string_view note) {
  static const std::map<char, int> kSemitone{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
  if (note.size() < 2) return std::nullopt;
  auto it = kSemitone.find(note[0]);
  if (it == kSemitone.end()) return std::nullopt;
  int semi = it->second;
  std::size_t i = 1;
  if (note[i] == '#') {
    ++semi;
    ++i;
  } else if (note[i] == 'b') {
    --semi;
    ++i;
  }
  // Exactly one character, the octave digit, must be left. The length test comes first, so for
  // "C#" the missing digit is never read.
  if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return std::nullopt;
  const int octave = note[i] - '0';
  return static_cast<float>(440.0 * std::pow(2.0, (semi + (octave - 4) * 12) / 12.0));
}

std::optional<std::vector<float>> RenderEffect(std::string_view source, std::string_view label, std::string* error) {
  std::vector<float> out;
  Noise noise;
  int lineNo = 0;
  auto fail = [&](const std::string& why) { return Fail(error, label, lineNo, why); };
  std::istringstream in{std::string(source)};
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    std::vector<double> n;
    if (w[0] == "tone" && w.size() == 8) {
      std::optional<Wave> wave = ParseWave(w[3]);
      if (!wave) return fail("unknown wave '" + w[3] + "'");
      // The wave word at 3 is skipped, so n holds start, seconds, from Hz, to Hz, from volume, to
      // volume at 0 to 5.
      for (std::size_t i : {1u, 2u, 4u, 5u, 6u, 7u}) {
        std::optional<double> v = Num(w[i]);
        if (!v || *v < 0.0 || *v > 20000.0) return fail("'" + w[i] + "' is not a number in range");
        n.push_back(*v);
      }
      if (n[1] <= 0.0 || n[1] > 30.0) return fail("a tone lasts 0..30 seconds");
      AddTone(out, n[0], n[1], *wave, n[2], n[3], n[4], n[5], noise);
    } else if (w[0] == "noise" && w.size() == 5) {
      for (std::size_t i = 1; i < 5; ++i) {
        std::optional<double> v = Num(w[i]);
        if (!v || *v < 0.0 || *v > 30.0) return fail("'" + w[i] + "' is not a number in range");
        n.push_back(*v);
      }
      if (n[1] <= 0.0) return fail("noise lasts more than 0 seconds");
      // At 8000 Hz a new random value comes about every 2.8 samples.
      AddTone(out, n[0], n[1], Wave::Noise, 8000.0, 8000.0, n[2], n[3], noise);
    } else if (w[0] == "arpeggio" && w.size() >= 8) {
      // start, seconds, wave, from volume, to volume, notes...: the notes share the time evenly.
      std::optional<Wave> wave = ParseWave(w[3]);
      if (!wave) return fail("unknown wave '" + w[3] + "'");
      for (std::size_t i : {1u, 2u, 4u, 5u}) {
        std::optional<double> v = Num(w[i]);
        if (!v || *v < 0.0 || *v > 30.0) return fail("'" + w[i] + "' is not a number in range");
        n.push_back(*v);
      }
      const std::size_t notes = w.size() - 6;
      const double step = n[1] / static_cast<double>(notes);
      if (step <= 0.0) return fail("an arpeggio lasts more than 0 seconds");
      for (std::size_t k = 0; k < notes; ++k) {
        std::optional<float> f = NoteFrequency(w[6 + k]);
        if (!f) return fail("'" + w[6 + k] + "' is not a note");
        // Each note gets its slice of one straight volume line: 0.3 to 0 over three notes is 0.3
        // to 0.2, 0.2 to 0.1, then 0.1 to 0.
        const double t0 = static_cast<double>(k) / static_cast<double>(notes), t1 = static_cast<double>(k + 1) / static_cast<double>(notes);
        AddTone(out, n[0] + step * static_cast<double>(k), step, *wave, *f, *f, n[2] + (n[3] - n[2]) * t0,
                n[2] + (n[3] - n[2]) * t1, noise);
      }
    } else {
      return fail("can't read '" + w[0] + "' here");
    }
  }
  if (out.empty()) return fail("the effect makes no sound");
  return out;
}

std::optional<std::vector<float>> RenderMusic(std::string_view source, std::string_view label, std::string* error) {
  struct Voice {
    Wave wave = Wave::Square;
    double volume = 0.2;
    struct Note {
      std::optional<float> freq;
      double beats;
    };
    std::vector<Note> notes;
  };
  double tempo = 120.0;
  std::map<std::string, Voice> voices;
  // The map sorts voices by name; this keeps the order of declaration for mixing, so renaming a
  // voice doesn't change its noise values.
  std::vector<std::string> order;
  int lineNo = 0;
  auto fail = [&](const std::string& why) { return Fail(error, label, lineNo, why); };
  std::istringstream in{std::string(source)};
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    if (w[0] == "tempo" && w.size() == 2) {
      std::optional<double> v = Num(w[1]);
      if (!v || *v < 20.0 || *v > 400.0) return fail("tempo is 20..400 beats a minute");
      tempo = *v;
    } else if (w[0] == "voice" && w.size() == 4) {
      std::optional<Wave> wave = ParseWave(w[2]);
      std::optional<double> v = Num(w[3]);
      if (!wave) return fail("unknown wave '" + w[2] + "'");
      if (!v || *v < 0.0 || *v > 1.0) return fail("a voice's volume is 0..1");
      if (voices.count(w[1])) return fail("voice '" + w[1] + "' is declared twice");
      voices[w[1]] = Voice{*wave, *v, {}};
      order.push_back(w[1]);
    } else if (w[0].size() > 1 && w[0].back() == ':') {
      // Notes are appended below, so a voice may spread over several lines, but its declaration
      // must come before the first.
      const std::string name = w[0].substr(0, w[0].size() - 1);
      auto it = voices.find(name);
      if (it == voices.end()) return fail("voice '" + name + "' is not declared");
      for (std::size_t i = 1; i < w.size(); ++i) {
        const std::string& tok = w[i];
        const std::size_t slash = tok.find('/');
        if (slash == std::string::npos) return fail("'" + tok + "' needs a length, as C5/4");
        std::string len = tok.substr(slash + 1);
        // The dot has to go before Num runs, which would read "4." as a plain 4.
        const bool dotted = !len.empty() && len.back() == '.';
        if (dotted) len.pop_back();
        std::optional<double> d = Num(len);
        if (!d || (*d != 1 && *d != 2 && *d != 4 && *d != 8 && *d != 16 && *d != 32)) return fail("'" + tok + "' has a bad length");
        // A beat is a quarter note: "/4." is 4 / 4 * 1.5 = 1.5 beats and "/16" is 0.25.
        double beats = 4.0 / *d * (dotted ? 1.5 : 1.0);
        const std::string pitch = tok.substr(0, slash);
        std::optional<float> f;
        if (pitch != "R") {
          f = NoteFrequency(pitch);
          if (!f) return fail("'" + pitch + "' is not a note");
        }
        it->second.notes.push_back({f, beats});
      }
    } else {
      return fail("can't read '" + w[0] + "' here");
    }
  }
  if (voices.empty()) return fail("the piece has no voice");
  double longest = 0.0;
  for (const auto& [name, v] : voices) {
    double total = 0.0;
    for (const auto& n : v.notes) total += n.beats;
    longest = std::max(longest, total);
  }
  if (longest <= 0.0) return fail("the piece has no notes");
  const double beat = 60.0 / tempo;
  std::vector<float> out(static_cast<std::size_t>(std::lround(longest * beat * kRate)), 0.0f);
  Noise noise;
  for (const std::string& name : order) {
    const Voice& v = voices[name];
    double at = 0.0;
    for (const auto& n : v.notes) {
      // A rest has no frequency: it draws nothing and only moves the position on.
      if (n.freq) {
        // Notes sound for most of their length and decay, so repeated notes stay apart.
        const double seconds = n.beats * beat * 0.9;
        // At tempo 150 a beat is 0.4 s, so a dotted quarter takes 0.6 s and sounds for 0.54.
        AddTone(out, at * beat, seconds, v.wave, *n.freq, *n.freq, v.volume, v.volume * 0.35, noise);
      }
      at += n.beats;
    }
  }
  // AddTone may grow the buffer, so the length is set again to that of the longest voice.
  out.resize(static_cast<std::size_t>(std::lround(longest * beat * kRate)));
  return out;
}

std::string WavBytes(const std::vector<float>& samples) {
  std::string b;
  // Shifting out the low byte first gives WAV's little-endian order whatever the byte order of the
  // machine.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
  };
  auto u16 = [&](std::uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFFu));
    b.push_back(static_cast<char>(v >> 8));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  b += "RIFF";
  // This size leaves out the first 8 bytes of the file: 36 remaining header bytes plus the data,
  // so 3 samples give 42.
  u32(36 + dataBytes);
  b += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  b += "data";
  u32(dataBytes);
  for (float s : samples) {
    const float c = std::clamp(s, -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends within 16 bits; -1 becomes -32767, stored as the bytes 01
    // 80.
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
  }
  return b;
}

}  // namespace synth
