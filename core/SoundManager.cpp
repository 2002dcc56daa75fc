/*
 * Ties the stored sound flags to what a scene shows and plays. Start publishes the component
 * through Instance, then brings the menu music and the buttons into line with the flags. The
 * button handlers store the new flag first and then update the buttons and, for music, the
 * playback. Area music is handed to the BGSounds player, which also lends its clip to the menu
 * source.
 */
#include "core/SoundManager.h"

#include "core/BGSounds.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/SoundBase.h"
#include "platform/engine/Debug.h"

void SoundManager::ResetStatics() { Instance.Reset(); }

void SoundManager::Fields(engine::FieldVisitor& f) {
  f("btnOnSound", btnOnSound);
  f("btnOffSound", btnOffSound);
  f("btnOnEffect", btnOnEffect);
  f("btnOffEffect", btnOffEffect);
  f("audioSource", audioSource);
}

void SoundManager::Show(const engine::Handle<engine::GameObject>& button, bool on) {
  if (engine::GameObject* go = button.Get()) go->SetActive(on);
}

void SoundManager::Start() {
  // The manager that started last takes over, so SoundBase reaches the source of the current
  // scene.
  Instance = this;
  audio = GetComponent<engine::AudioSource>();
  const float sound = SoundBase::GetSound();
  if (sound == 0.0f && audioSource) PlaySoundMainMenu();
  // A pair is touched only when both buttons exist and the flag is exactly 0 or 1; otherwise the
  // buttons stay as the scene set them.
  if (btnOnSound && btnOffSound) {
    if (sound == 0.0f) {
      Show(btnOnSound, true);
      Show(btnOffSound, false);
    } else if (sound == 1.0f) {
      Show(btnOnSound, false);
      Show(btnOffSound, true);
    }
  }
  if (btnOnEffect && btnOffEffect) {
    const float effect = SoundBase::GetEffect();
    if (effect == 0.0f) {
      Show(btnOnEffect, true);
      Show(btnOffEffect, false);
    } else if (effect == 1.0f) {
      Show(btnOnEffect, false);
      Show(btnOffEffect, true);
    }
  }
}

void SoundManager::OnSound() {
  SoundBase::SetSound(0);
  Show(btnOnSound, true);
  Show(btnOffSound, false);
  // In a level the music comes back at the next music change.
  if (audioSource) PlaySoundMainMenu();
}

void SoundManager::OffSound() {
  SoundBase::SetSound(1);
  Show(btnOffSound, true);
  Show(btnOnSound, false);
  PauseSoundMainMenu();
}

// No playback call is needed here or in OffEffect, since SoundBase reads the flag each time it is
// asked to play.
void SoundManager::OnEffect() {
  SoundBase::SetEffect(0);
  Show(btnOnEffect, true);
  Show(btnOffEffect, false);
}

void SoundManager::OffEffect() {
  SoundBase::SetEffect(1);
  Show(btnOnEffect, false);
  Show(btnOffEffect, true);
}

void SoundManager::PlaySoundMainMenu() {
  engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  if (BGSounds* music = BGSounds::Instance.Get()) {
    source->clip = music->underground_bonus;
  } else {
    // The music player comes from an earlier scene; without it the source keeps its own clip.
    engine::Debug::LogWarning("no music player for the menu music; playing the menu source's own clip");
  }
  source->loop = true;
  source->Play();
}

void SoundManager::PauseSoundMainMenu() {
  // The menu source comes first: where it exists, the music player is not stopped.
  if (engine::AudioSource* source = audioSource.Get()) {
    source->Pause();
  } else if (BGSounds* music = BGSounds::Instance.Get()) {
    music->Stop();
  }
}

void SoundManager::SetSoundBGType() {
  BGSounds* music = BGSounds::Instance.Get();
  if (!music) return;
  // A secret area decides alone and returns before the map checks. In a SKY_MAP area of a boss map
  // the clouds music plays; a call after inSecretMap is cleared brings the castle music.
  if (GameData::inSecretMap) {
    switch (GameData::typeUnderMap) {
      case Constants::UNDER_WATER_MAP:
        music->PlayMusic(music->water_bonus);
        engine::Debug::Log("mussic water ");
        break;
      case Constants::SKY_MAP:
        music->PlayMusic(music->clouds_bonus);
        break;
      case Constants::HIDDEN_MAP:
        music->PlayMusic(music->underground_bonus);
        break;
      default:
        break;  // other kinds keep the music that plays
    }
    return;
  }
  // The boss test precedes the seasonal one, so a boss map keeps its castle music while isNoel is
  // set.
  if (GameData::typeMap == Constants::BOSS_MAP) {
    music->PlayMusic(music->castle_music);
  } else if (GameData::isNoel) {
    music->PlayMusic(music->noel_music);
  } else {
    music->PlayMusic(music->world1_music);
  }
}
