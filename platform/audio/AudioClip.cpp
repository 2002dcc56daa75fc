/*
 * Finds a clip's length through the AudioSystem and converts clips to and from scene JSON, where
 * an empty name is written as null.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioSystem.h"

namespace engine {

float AudioClip::length() const {
  // AudioSystem::Get goes through the engine, so with no current engine the length is 0.
  if (name.empty() || !Engine::Current()) return 0.0f;
  const AudioClipData* data = AudioSystem::Get().Clip(name);
  return data ? data->length : 0.0f;
}

bool FieldCodec<AudioClip>::Read(const nlohmann::json& j, AudioClip& value, LoadContext& ctx) {
  if (j.is_null()) {
    value = AudioClip{};
    return true;
  }
  if (!j.is_string()) return fielddetail::TypeError(ctx, "a sound name or null", j);
  value = AudioClip{j.get<std::string>()};
  return true;
}

nlohmann::json FieldCodec<AudioClip>::Write(const AudioClip& value, WriteContext&) {
  return value.empty() ? nlohmann::json() : nlohmann::json(value.name);
}

}  // namespace engine
