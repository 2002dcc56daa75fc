/*
 * Ties AudioSource to its scene-data name and the event "PlaySound" to
 * AudioSource::PlaySoundEvent.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/render/AnimationEvents.h"

namespace engine {

void RegisterAudioComponents() {
  ComponentRegistry::Instance().Register<AudioSource>("AudioSource");
  AnimationEvents::Register<AudioSource>("PlaySound", &AudioSource::PlaySoundEvent);
}

}  // namespace engine
