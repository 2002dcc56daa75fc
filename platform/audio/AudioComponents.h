#pragma once

namespace engine {

// Registers AudioSource by the name scene data uses, and the animation event "PlaySound".
// Safe to call more than once.
void RegisterAudioComponents();

}  // namespace engine
