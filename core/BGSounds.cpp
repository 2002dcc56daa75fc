/*
 * Plays one music clip at a time through the AudioSource that Start finds on the same object.
 * PlayMusicClip forwards to the registered instance, and PlayMusic applies the level and sound
 * conditions before touching the source.
 */
#include "core/BGSounds.h"

#include "core/GameData.h"
#include "core/KeepFirstInstance.h"
#include "core/SoundBase.h"
#include "platform/engine/GameObject.h"

void BGSounds::ResetStatics() { Instance.Reset(); }

void BGSounds::Fields(engine::FieldVisitor& f) {
  f("castle_music", castle_music);
  f("clouds_bonus", clouds_bonus);
  f("underground_bonus", underground_bonus);
  f("water_bonus", water_bonus);
  f("world1_music", world1_music);
  f("boss_music", boss_music);
  f("levelclear", levelclear);
  f("noel_music", noel_music);
  f("starBonus", starBonus);
}

void BGSounds::Start() {
  KeepFirstInstance(Instance, this);
  audioSource = GetComponent<engine::AudioSource>();
}

void BGSounds::PlayMusicClip(engine::AudioClip BGSounds::*clip) {
  if (BGSounds* bg = Instance.Get()) bg->PlayMusic(bg->*clip);
}

void BGSounds::PlayMusic(const engine::AudioClip& clip) {
  if (GameData::level == 0 || SoundBase::GetSound() == 1.0f) return;
  // Stored before the source check, so the clip is remembered even when there is no source to play
  // it.
  if (clip != starBonus) curClip = clip;
  engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  // Set before the clips are compared, so requesting the current clip again still updates its
  // volume without restarting it.
  source->SetVolume(GameData::GetSound(true));
  // Handing a source another clip stops what it played, so the new clip starts over.
  if (source->clip != clip) {
    source->clip = clip;
    source->Play();
  } else if (!source->isPlaying()) {
    source->Play();
  }
}

void BGSounds::Stop() {
  if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}
