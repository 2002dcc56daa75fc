#pragma once

namespace engine {

// Registers the moving parts of the picture by the names scene data uses: Animator,
// SkeletonAnimation, ParticleSystem, LineRenderer, TweenPlayer; and the animation events
// "PlayParticles" and "EmitParticles" (intParameter particles, else the burst count) that
// clips can call on an emitter of their object. Safe to call more than once.
void RegisterAnimationComponents();

}  // namespace engine
