/*
 * Plays effect clips on the source of this object, on the scene's SoundManager source or on one
 * the caller passes in. The static shorthands look up Instance and forward to the play methods.
 * Each play method reads the stored effect flag first, so a changed flag counts from the next call
 * and does not stop a sound already playing. Start fetches the object's own source; until then the
 * methods that depend on it do nothing.
 */
#include "core/SoundBase.h"

#include "core/GameData.h"
#include "core/KeepFirstInstance.h"
#include "core/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

constexpr std::string_view kSound = "sound";
constexpr std::string_view kEffect = "effect";

// Looked up again on each call because every SoundManager that starts replaces Instance. Null when
// there is no manager or it has no source.
engine::AudioSource* SceneSource() {
  SoundManager* manager = SoundManager::Instance.Get();
  return manager ? manager->audio.Get() : nullptr;
}

}  // namespace

void SoundBase::ResetStatics() { Instance.Reset(); }

void SoundBase::Fields(engine::FieldVisitor& f) {
  // The texts are the keys that scene data uses for the clips, so renaming one cuts existing data
  // off from its field.
  f("acButtonClick", acButtonClick);
  f("acCoin", acCoin);
  f("acPlayerJump", acPlayerJump);
  f("acEatMush", acEatMush);
  f("acEatDiamond", acEatDiamond);
  f("mushroom_appear", mushroom_appear);
  f("gameover", gameover);
  f("high_score", high_score);
  f("killed_by_bullet", killed_by_bullet);
  f("jump", jump);
  f("bird_stone", bird_stone);
  f("shot", shot);
  f("trampoline_jump", trampoline_jump);
  f("pipe_enter", pipe_enter);
  f("player_decrease", player_decrease);
  f("block_destroyed", block_destroyed);
  f("explosion", explosion);
  f("enemy_killed", enemy_killed);
  f("hit_block", hit_block);
  f("giant_snail_Shoot", giant_snail_Shoot);
  f("giant_snail_Laze", giant_snail_Laze);
  f("giant_snail_Hurt", giant_snail_Hurt);
  f("giant_snail_Die", giant_snail_Die);
  f("ballon", ballon);
  f("die_player", die_player);
  f("cheer", cheer);
  f("loop_countDown", loop_countDown);
  f("shield_impact", shield_impact);
  f("shield", shield);
  f("claim_item", claim_item);
  f("purchase", purchase);
  f("iron_block_impact", iron_block_impact);
}

void SoundBase::Start() {
  KeepFirstInstance(Instance, this);
  audioSource = GetComponent<engine::AudioSource>();
}

// The exact float comparison holds because SetEffect converts from int and 1 is exact in a float.
// A key never stored reads as 0, so effects start switched on.
bool SoundBase::EffectsOff() { return GetEffect() == 1.0f; }

void SoundBase::PlaySound(const engine::AudioClip& clip) {
  engine::AudioSource* source = audioSource.Get();
  if (EffectsOff() || !source) return;
  source->loop = false;
  source->SetVolume(GameData::volumeMusic);
  source->clip = clip;
  source->Play();
}

void SoundBase::PlaySoundEffect(const engine::AudioClip& clip) {
  engine::AudioSource* source = audioSource.Get();
  if (GameData::level == 0 || EffectsOff() || !source) return;
  source->SetVolume(GameData::volumeMusic);
  // A clip asked for while the source is busy is dropped, not queued.
  if (!source->isPlaying()) source->PlayOneShot(clip);
}

void SoundBase::PlaySoundLoop(const engine::AudioClip& clip) {
  engine::AudioSource* source = SceneSource();
  if (EffectsOff() || !source) return;
  source->loop = true;
  source->clip = clip;
  source->Play();
}

// The clip comes as a member pointer, so a caller needs no instance to name it:
// PlayClip(&SoundBase::jump) picks jump from the current Instance.
void SoundBase::PlayClip(engine::AudioClip SoundBase::*clip) {
  if (SoundBase* sb = Instance.Get()) sb->PlaySound(sb->*clip);
}

void SoundBase::PlayEffectClip(engine::AudioClip SoundBase::*clip) {
  if (SoundBase* sb = Instance.Get()) sb->PlaySoundEffect(sb->*clip);
}

void SoundBase::PlayOwnClip(const engine::Component& owner) {
  auto* source = owner.GetComponent<engine::AudioSource>();
  SoundBase* sb = Instance.Get();
  // The owner's source already holds this clip, so the assignment in PlaySoundOnWake changes
  // nothing. Without a sound object the owner stays silent too.
  if (source && sb) sb->PlaySoundOnWake(source->clip, source);
}

void SoundBase::PlaySoundOnWake(const engine::AudioClip& clip, engine::AudioSource* source) {
  if (EffectsOff()) return;
  if (!source) source = SceneSource();
  if (!source) return;
  // PlaySoundLoop leaves loop set on the manager's source; without this line a single sound played
  // there afterwards would repeat.
  source->loop = false;
  source->clip = clip;
  source->Play();
}

void SoundBase::PauseAudio() {
  if (engine::AudioSource* source = audioSource.Get()) source->Pause();
}

// The value is an off flag: 0 means on, 1 means off. This only stores it; starting or pausing the
// music is left to the caller.
void SoundBase::SetSound(int value) { PlayerPrefs::SetFloat(kSound, static_cast<float>(value)); }

void SoundBase::SetEffect(int value) { PlayerPrefs::SetFloat(kEffect, static_cast<float>(value)); }

float SoundBase::GetSound() { return PlayerPrefs::GetFloat(kSound, 0.0f); }

float SoundBase::GetEffect() { return PlayerPrefs::GetFloat(kEffect, 0.0f); }
