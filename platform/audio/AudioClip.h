#pragma once
// A sound by name: the file "Sounds/<name>.wav" or ".ogg" under the assets folder, loaded on
// first play. In scene data a clip is its name (or null for none). A name with no file is a
// silent clip (logged once).
#include <string>
#include <string_view>

#include "platform/engine/Fields.h"

namespace engine {

struct AudioClip {
  std::string name;

  AudioClip() = default;
  AudioClip(std::string clipName) : name(std::move(clipName)) {}  // NOLINT: clips read as names
  AudioClip(const char* clipName) : name(clipName) {}             // NOLINT

  bool empty() const { return name.empty(); }
  explicit operator bool() const { return !name.empty(); }
  // Seconds; 0 for no clip or a silent one.
  float length() const;
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

template <>
struct FieldCodec<AudioClip> {
  static bool Read(const nlohmann::json& j, AudioClip& value, LoadContext& ctx);
  static nlohmann::json Write(const AudioClip& value, WriteContext& ctx);
};

}  // namespace engine
