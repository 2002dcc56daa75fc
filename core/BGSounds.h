#pragma once
// The music player: one object kept across scenes that holds the music of the level areas. The
// music plays at the stored "Pelto2.Sound" volume, read at each change, only in a level and only
// while the stored "sound" is not 1.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class BGSounds final : public engine::Component {
 public:
  static inline engine::Handle<BGSounds> Instance;

  // Music clips, set in the scene.
  engine::AudioClip castle_music;
  engine::AudioClip clouds_bonus;
  engine::AudioClip underground_bonus;
  engine::AudioClip water_bonus;
  engine::AudioClip world1_music;
  engine::AudioClip boss_music;
  engine::AudioClip levelclear;
  engine::AudioClip noel_music;
  engine::AudioClip starBonus;

  // The music source, on this object.
  engine::Handle<engine::AudioSource> audioSource;
  // The last clip played other than the star's, so the music can come back when the star ends.
  engine::AudioClip curClip;

  static void ResetStatics();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;

  // The clip that is already playing goes on; another starts from its beginning.
  void PlayMusic(const engine::AudioClip& clip);
  // The scene's music object plays one of its clips (nothing without one).
  static void PlayMusicClip(engine::AudioClip BGSounds::*clip);
  void Stop();
};
