/*
 * Turns the look calls of the enemy logic into clips on track 0 of a skeleton, and the sound
 * events inside clips into sound effects. Start hooks up the sounds and makes the skeleton opaque.
 * Fade runs as a coroutine that changes alpha alone, so it can go on while clips play.
 */
#include "enemies/EnemySkeletonAnimation.h"

#include "core/SoundBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/render/SkeletonAnimation.h"

void PlayEnemySound(const std::string& clip) {
  // Without a SoundBase instance the sound is dropped silently.
  if (SoundBase* sound = SoundBase::Instance.Get()) sound->PlaySoundEffect(engine::AudioClip(clip));
}

void PlaySkeletonSounds(engine::SkeletonAnimation& skeleton) {
  // The handler captures nothing, so it does not depend on the component that installed it staying
  // alive.
  skeleton.state().Event = [](engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
    if (e.functionName == "PlaySound" && !e.stringParameter.empty()) PlayEnemySound(e.stringParameter);
  };
}

void EnemySkeletonAnimation::Fields(engine::FieldVisitor& f) {
  f("appear", appear);
  f("idle", idle);
  f("die", die);
  f("skeletonAnimation", skeletonAnimation);
}

void EnemySkeletonAnimation::Start() {
  if (engine::SkeletonAnimation* skel = skeletonAnimation.Get()) {
    PlaySkeletonSounds(*skel);
    engine::Color c = skel->skeleton().color;
    c.a = 1.0f;
    skel->skeleton().SetColor(c);
  }
}

void EnemySkeletonAnimation::PlayIdle(bool addelseset) {
  engine::SkeletonAnimation* skel = skeletonAnimation.Get();
  if (!skel || idle.empty()) return;
  if (addelseset) {
    // Queued behind the current clip, so an appear clip can finish before the looping idle takes
    // over.
    skel->state().AddAnimation(0, idle, true, 0.0f);
  } else {
    skel->state().SetAnimation(0, idle, true);
  }
}

void EnemySkeletonAnimation::PlayDie() {
  engine::SkeletonAnimation* skel = skeletonAnimation.Get();
  if (skel && !die.empty()) skel->state().SetAnimation(0, die, false);
}

void EnemySkeletonAnimation::PlayAppear() {
  engine::SkeletonAnimation* skel = skeletonAnimation.Get();
  if (skel && !appear.empty()) skel->state().SetAnimation(0, appear, false);
}

void EnemySkeletonAnimation::Fade(float aValue, float aTime) { StartCoroutine(FadeRoutine(aValue, aTime)); }

engine::Coroutine EnemySkeletonAnimation::FadeRoutine(float aValue, float aTime) {
  engine::SkeletonAnimation* skel = skeletonAnimation.Get();
  if (!skel) co_return;
  // Read once, so the fade is straight: from 1 to 0 over 1 s, alpha is 0.75 after 0.25 s.
  const float from = skel->skeleton().color.a;
  float elapsed = 0.0f;
  while (elapsed < aTime) {
    co_await engine::WaitForFixedUpdate();
    elapsed += engine::Time::deltaTime();
    // The skeleton may go away during the wait, so the handle is asked again after each one.
    skel = skeletonAnimation.Get();
    if (!skel) co_return;
    engine::Color c = skel->skeleton().color;
    c.a = engine::Mathf::Lerp(from, aValue, aTime > 0.0f ? elapsed / aTime : 1.0f);
    skel->skeleton().SetColor(c);
  }
  // The last step can overshoot `aTime`, so the exact target is written here. With `aTime` of 0
  // the loop is skipped and this sets the alpha at once.
  if ((skel = skeletonAnimation.Get())) {
    engine::Color c = skel->skeleton().color;
    c.a = aValue;
    skel->skeleton().SetColor(c);
  }
}
