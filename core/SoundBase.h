#pragma once
// The effects player: one object kept across scenes that holds the effect clips. Others reach it
// through `Instance` and name the clip by its field (SoundBase::Instance->jump). Effects play at
// the run-state volume GameData::volumeMusic and stay silent while the stored "effect" is 1.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class SoundBase final : public engine::Component {
 public:
  static inline engine::Handle<SoundBase> Instance;

  // Effect clips, set in the scene (a clip names a file under Sounds/; a missing one is silent).
  engine::AudioClip acButtonClick;
  engine::AudioClip acCoin;
  engine::AudioClip acPlayerJump;
  engine::AudioClip acEatMush;
  engine::AudioClip acEatDiamond;
  engine::AudioClip mushroom_appear;
  engine::AudioClip gameover;
  engine::AudioClip high_score;
  engine::AudioClip killed_by_bullet;
  engine::AudioClip jump;
  engine::AudioClip bird_stone;
  engine::AudioClip shot;
  engine::AudioClip trampoline_jump;
  engine::AudioClip pipe_enter;
  engine::AudioClip player_decrease;
  engine::AudioClip block_destroyed;
  engine::AudioClip explosion;
  engine::AudioClip enemy_killed;
  engine::AudioClip hit_block;
  engine::AudioClip giant_snail_Shoot;
  engine::AudioClip giant_snail_Laze;
  engine::AudioClip giant_snail_Hurt;
  engine::AudioClip giant_snail_Die;
  engine::AudioClip ballon;
  engine::AudioClip die_player;
  engine::AudioClip cheer;
  engine::AudioClip loop_countDown;
  engine::AudioClip shield_impact;
  engine::AudioClip shield;
  engine::AudioClip claim_item;
  engine::AudioClip purchase;
  engine::AudioClip iron_block_impact;

  // The effects source, on this object.
  engine::Handle<engine::AudioSource> audioSource;

  static void ResetStatics();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;

  // From the start on the effects source, replacing what it played.
  void PlaySound(const engine::AudioClip& clip);
  // Layered once over the effects source, only in a level and only while that source is quiet.
  void PlaySoundEffect(const engine::AudioClip& clip);
  // Looping on the scene's SoundManager source.
  void PlaySoundLoop(const engine::AudioClip& clip);
  // Once on `source`, or on the scene's SoundManager source when none is given.
  void PlaySoundOnWake(const engine::AudioClip& clip, engine::AudioSource* source = nullptr);
  void PauseAudio();

  // Shorthands for game code: the scene's sound object plays one of its clips (nothing without
  // one), or an object's own source plays its clip once.
  static void PlayClip(engine::AudioClip SoundBase::*clip);        // as PlaySound
  static void PlayEffectClip(engine::AudioClip SoundBase::*clip);  // as PlaySoundEffect
  static void PlayOwnClip(const engine::Component& owner);

  // The stored off flags, floats: "sound" for the music, "effect" for the effects; off only when
  // exactly 1.
  static void SetSound(int value);
  static void SetEffect(int value);
  static float GetSound();
  static float GetEffect();

 private:
  static bool EffectsOff();
};
