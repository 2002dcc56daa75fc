#pragma once
// The sound part of each scene: the music and effects on/off buttons, the main-menu music, and
// the choice of the area music after the level start and moves into secret areas.
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class SoundManager final : public engine::Component {
 public:
  static inline engine::Handle<SoundManager> Instance;

  // The four toggle buttons; any may be absent.
  engine::Handle<engine::GameObject> btnOnSound;
  engine::Handle<engine::GameObject> btnOffSound;
  engine::Handle<engine::GameObject> btnOnEffect;
  engine::Handle<engine::GameObject> btnOffEffect;
  // The main-menu music source, only in scenes that play menu music.
  engine::Handle<engine::AudioSource> audioSource;
  // The source on this object: loops and sounds without a source of their own.
  engine::Handle<engine::AudioSource> audio;

  static void ResetStatics();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;

  // Bound to the buttons.
  void OnSound();
  void OffSound();
  void OnEffect();
  void OffEffect();

  // The music player's underground clip, looping on the menu source.
  void PlaySoundMainMenu();
  // Pauses the menu source, or stops the music player where there is none.
  void PauseSoundMainMenu();
  // The music of where the hero is: the secret area's kind, else the boss, Christmas or world music.
  void SetSoundBGType();

 private:
  static void Show(const engine::Handle<engine::GameObject>& button, bool on);
};
