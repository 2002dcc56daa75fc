/*
 * Spawns, moves and draws short-lived particles. While enabled the component is registered with
 * the animation system, whose AnimationStep leads to Simulate: it ages the living particles, then
 * emits new ones through Emit and Spawn. Play, Stop, Pause and Clear just change flags and the
 * particle list. The system counts as playing until emission has ended and the last particle is
 * gone.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderContext.h"

namespace engine {

void ParticleSystem::Fields(FieldVisitor& f) {
  Renderer::Fields(f);
  f("playOnAwake", playOnAwake);
  f("looping", looping);
  f("duration", duration);
  f("rateOverTime", rateOverTime);
  f("burstCount", burstCount);
  f("startLifetime", startLifetime);
  f("startSpeed", startSpeed);
  f("startSize", startSize);
  f("endSize", endSize);
  f("startColor", startColor);
  f("endColor", endColor);
  f("direction", direction);
  f("spread", spread);
  f("gravity", gravity);
  f("radius", radius);
  f("maxParticles", maxParticles);
  f("emissionEnabled", emissionEnabled);
  f("worldSpace", worldSpace);
  f("unscaledTime", unscaledTime);
  f("sprite", sprite);
  f("randomSeed", randomSeed);
}

void ParticleSystem::Awake() {
  Renderer::Awake();
  // A xorshift state of zero stays zero for ever, so seed 0 is replaced by 1. The seed is read
  // here alone; changing it later has no effect on the running sequence.
  rng_ = randomSeed == 0 ? 1u : randomSeed;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  AnimationSystem::Get().Add(this, this);
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop(false, true);
  // The current engine may already be gone during shutdown, so removal is skipped without one.
  if (Engine* e = Engine::Current()) e->Service<AnimationSystem>().Remove(this);
}

void ParticleSystem::OnDestroy() {
  Renderer::OnDestroy();
  if (Engine* e = Engine::Current()) e->Service<AnimationSystem>().Remove(this);
}

namespace {
template <class F>
void ForEach(ParticleSystem* self, bool withChildren, F&& f) {
  if (!withChildren) {
    f(*self);
    return;
  }
  for (ParticleSystem* p : self->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}
}  // namespace

// A paused system resumes where it was and an emitting one is left alone. One that has stopped
// emitting starts a new cycle, while particles still alive carry on.
void ParticleSystem::Play(bool withChildren) {
  ForEach(this, withChildren, [](ParticleSystem& p) {
    if (p.paused_) {
      p.paused_ = false;
      return;
    }
    if (p.playing_ && p.emitting_) return;
    p.playing_ = true;
    p.emitting_ = true;
    p.cycleTime_ = 0.0f;
    p.emitDebt_ = 0.0;
    p.burstDue_ = true;
  });
}

// Without clear, living particles play out and Simulate drops the playing flag after the last.
// Pause is lifted as well, since a paused system would keep them frozen.
void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForEach(this, withChildren, [clear](ParticleSystem& p) {
    p.emitting_ = false;
    p.paused_ = false;
    if (clear) p.particles_.clear();
    if (p.particles_.empty()) p.playing_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(this, withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

// A system that is still emitting keeps playing and fills up again.
void ParticleSystem::Clear(bool withChildren) {
  ForEach(this, withChildren, [](ParticleSystem& p) {
    p.particles_.clear();
    if (!p.emitting_) p.playing_ = false;
  });
}

// Works while stopped too, because Simulate ages particles whatever the playing flag says. Zero or
// negative counts do nothing.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

float ParticleSystem::NextUnit() {
  // xorshift32: small and the same everywhere
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at least 0
  // and below 1.
  return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::Spawn() {
  // Checked before any random draw, so refused particles do not advance the sequence. The order of
  // the three draws below also decides what a given seed produces.
  if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
  Particle p;
  // The spread is the full angle, centred on the direction: direction 90 with spread 30 gives 75
  // up to 105 degrees.
  const float angle = (direction + (NextUnit() - 0.5f) * spread) * Mathf::Deg2Rad;
  Vector3 dir{std::cos(angle), std::sin(angle), 0.0f};
  // The square root spreads particles evenly over the disc's area; a plain fraction would crowd
  // them at the centre.
  const float r = radius * std::sqrt(NextUnit());
  const float a = NextUnit() * 2.0f * Mathf::PI;
  Vector3 offset{std::cos(a) * r, std::sin(a) * r, 0.0f};
  // World particles take the object's place and rotation once, at birth, and do not follow it
  // later. Local ones stay in its space and are transformed when drawn.
  if (worldSpace) {
    dir = transform()->TransformDirection(dir);
    p.position = transform()->TransformPoint(offset);
  } else {
    p.position = offset;
  }
  p.velocity = dir * startSpeed;
  // The minimum keeps the division by lifetime in Render valid.
  p.lifetime = std::max(0.01f, startLifetime);
  particles_.push_back(p);
}

void ParticleSystem::AnimationStep() { Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt < 0.0f) return;
  // Age and move what is there, then add what this step emits.
  for (Particle& p : particles_) {
    p.age += dt;
    // Gravity changes the velocity before the move, so it already counts in this step. New
    // particles are added further down and first move in the next step.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      particles_.end());
  if (playing_ && emitting_) {
    if (burstDue_) {
      // Cleared even when emission is disabled, so a burst that falls due then is dropped, not
      // saved up.
      burstDue_ = false;
      if (emissionEnabled) Emit(burstCount);
    }
    const float cycle = std::max(0.001f, duration);
    float step = dt;
    // A one-shot system emits just for the time left: with duration 1, cycle time 0.95 and dt 0.1,
    // the step is 0.05.
    if (!looping) step = std::min(dt, std::max(0.0f, cycle - cycleTime_));
    if (emissionEnabled) {
      // Fractions of a particle carry over between steps. Rate 10 at 0.016 s adds 0.16 each time,
      // so the seventh step reaches 1.12, emits one and keeps 0.12.
      emitDebt_ += static_cast<double>(rateOverTime) * step;
      const int n = static_cast<int>(emitDebt_);
      emitDebt_ -= n;
      Emit(n);
    }
    cycleTime_ += dt;
    if (cycleTime_ >= cycle) {
      if (looping) {
        // The remainder is kept so cycles do not drift. The next burst comes in the following
        // step, and a step spanning several cycles still earns one burst: cycle 1 at 0.9 plus 2.3
        // leaves 0.2.
        cycleTime_ = std::fmod(cycleTime_, cycle);
        burstDue_ = true;
      } else {
        cycleTime_ = cycle;
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::bounds() const {
  // Starts at the object's position, so without particles the bounds are a point there.
  Bounds b(transform()->position(), {0, 0, 0});
  for (const Particle& p : particles_) b.Encapsulate(worldSpace ? p.position : transform()->TransformPoint(p.position));
  return b;
}

void ParticleSystem::Render(RenderContext& context) {
  if (particles_.empty()) return;
  const Matrix4x4 local = transform()->localToWorldMatrix();
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Size and colour follow the share of life spent: at age 0.5 of 2 the share is 0.25, so sizes
    // 1 to 0 give 0.75. The object's scale moves local particles but does not resize them.
    const float s = startSize + (endSize - startSize) * t;
    const Color c = Color::Lerp(startColor, endColor, t);
    const Vector3 at = worldSpace ? p.position : local.MultiplyPoint(p.position);
    if (sprite.empty()) {
      const float h = s * 0.5f;
      const Vector3 corners[4] = {{at.x - h, at.y - h, at.z},
                                  {at.x + h, at.y - h, at.z},
                                  {at.x + h, at.y + h, at.z},
                                  {at.x - h, at.y + h, at.z}};
      context.DrawQuad(corners, c);
    } else {
      context.DrawSprite(sprite, Matrix4x4::TRS(at, Quaternion::identity(), {s, s, 1}), c, false, false, {1, 1});
    }
  }
}

}  // namespace engine
