#pragma once
// Sounds from text: effects as timed tones and noise bursts (*.sfx), music as note lists (*.mus).
//
// Effect:                                   Music:
//   tone 0 0.12 square 330 660 0.5 0.1        tempo 150
//   noise 0.05 0.2 0.4 0                      voice lead square 0.16
//   (start, seconds, wave, from Hz, to Hz,    voice bass triangle 0.3
//    from volume, to volume; noise has no Hz) lead: E5/8 G5/8 C6/4. R/8 C#5/16
//   arpeggio 0 0.3 square 0.3 0 C5 E5 G5      bass: C3/4 G2/4
//
// Waves: square, pulse (a quarter on), triangle, sine, saw, noise. Notes: letter, optional # or b,
// octave, "/" length (1 whole, 4 a beat, 16 ...), "." adds half; R is a rest. Every voice runs
// to the end of the longest, so the piece loops cleanly. Output: 22050 Hz mono 16-bit WAV.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

inline constexpr int kRate = 22050;

// nullopt with a message naming the line on a bad source.
std::optional<std::vector<float>> RenderEffect(std::string_view source, std::string_view label, std::string* error);
std::optional<std::vector<float>> RenderMusic(std::string_view source, std::string_view label, std::string* error);
// Frequency of a note name such as "A4" (440) or "C#5"; nullopt when it is not one.
std::optional<float> NoteFrequency(std::string_view note);
// The samples (clipped to -1..1) as a WAV file.
std::string WavBytes(const std::vector<float>& samples);

}  // namespace synth
