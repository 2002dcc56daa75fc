#include "world/Gun.h"

#include "core/SoundBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"

void Gun::Fields(engine::FieldVisitor& f) { f("dir", dir); }

void Gun::Start() {
  angle = dir == Direction::UP ? -90.0f : 90.0f;
  transform()->localRotation = engine::Quaternion::Euler(0.0f, 0.0f, angle);
  if (engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr) {
    gFireParticle = first->gameObject()->GetComponent<engine::ParticleSystem>();
  }
  // No flame in the first second, and its hit box must not wait there either.
  SetFlame(false);
}

void Gun::Update() {
  time2Shoot += engine::Time::deltaTime();
  if (time2Shoot >= 2.0f) {
    // The flame object carries the hazard trigger: stopping the particles alone would leave the
    // jet deadly for good after its first burn.
    SetFlame(false);
    time2Shoot = 0.0f;
  } else if (time2Shoot >= 1.0f) {
    SetFlame(true);
  }
}

void Gun::SetFlame(bool on) {
  engine::ParticleSystem* flame = gFireParticle.Get();
  if (!flame) return;
  if (on == burning_ && flame->gameObject()->activeSelf() == on) return;
  burning_ = on;
  if (on) {
    flame->gameObject()->SetActive(true);
    flame->Play();
    SoundBase::PlayOwnClip(*this);
  } else {
    flame->Stop(true, true);
    flame->gameObject()->SetActive(false);
  }
}
