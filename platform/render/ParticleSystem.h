#pragma once
// A simple particle emitter: particles leave the object at a rate and in bursts, fly in a cone
// with gravity, grow or shrink and fade between two colours over their life, and are drawn as
// small quads (flat, or a sprite by name). It plays at creation unless told otherwise; a looping
// emitter goes on until stopped, a one-shot one emits for `duration` and then ends once its
// particles are gone. Switching it off clears it. Its randomness is its own (seeded), so effects
// never change the game's random draws.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/AnimationEvents.h"
#include "platform/render/AnimationSystem.h"
#include "platform/render/Renderer.h"

namespace engine {

class ParticleSystem final : public Renderer, public Animated {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 1.0f;       // seconds of one emission cycle
  float rateOverTime = 10.0f;  // particles a second while emitting
  int burstCount = 0;          // particles at the start of each cycle
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  float startSize = 0.2f;
  float endSize = 0.2f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  float direction = 90.0f;  // degrees, 90 = up (in the object's rotation)
  float spread = 360.0f;    // degrees of the cone, centred on the direction
  float gravity = 0.0f;     // downward acceleration, units / s^2
  float radius = 0.0f;      // particles start within this distance of the object
  int maxParticles = 100;
  bool emissionEnabled = true;
  bool worldSpace = true;  // emitted particles stay where the object left them
  bool unscaledTime = false;
  std::string sprite;  // "" draws flat quads
  std::uint32_t randomSeed = 1;

  // Starts (or resumes) emitting; children's emitters too unless told otherwise.
  void Play(bool withChildren = true);
  // Stops emitting; particles in the air live on unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits `count` particles at once, playing or not.
  void Emit(int count);

  // Emitting, or particles still alive after a stop.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_ && emissionEnabled && !paused_; }
  bool isPaused() const { return paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  // Animation events: "PlayParticles" and "EmitParticles" (intParameter, else burstCount).
  void PlayEvent() { Play(); }
  void EmitEvent(const AnimationEvent& e) { Emit(e.intParameter > 0 ? e.intParameter : burstCount); }

  // Moves on by `dt` seconds; the animation pass calls it with the frame time.
  void Simulate(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void AnimationStep() override;
  Bounds bounds() const override;
  void Render(RenderContext& context) override;
  void Fields(FieldVisitor& f) override;

  struct Particle {
    Vector3 position;  // world, or local with worldSpace off
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
  };
  const std::vector<Particle>& Particles() const { return particles_; }

 private:
  float NextUnit();  // [0, 1)
  void Spawn();
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float cycleTime_ = 0.0f;
  double emitDebt_ = 0.0;
  bool burstDue_ = false;
  std::uint32_t rng_ = 1;
};

}  // namespace engine
