/*
 * Enters the animation component types in the component registry, then binds two event names to
 * ParticleSystem methods so that AnimationEvents::Dispatch can call them on a clip's object.
 */
#include "platform/render/AnimationComponents.h"

#include "platform/engine/Registry.h"
#include "platform/render/AnimationEvents.h"
#include "platform/render/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/tween/TweenPlayer.h"

namespace engine {

void RegisterAnimationComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Register<Animator>("Animator");
  r.Register<SkeletonAnimation>("SkeletonAnimation");
  r.Register<ParticleSystem>("ParticleSystem");
  r.Register<LineRenderer>("LineRenderer");
  r.Register<TweenPlayer>("TweenPlayer");
  // Clips can start an effect on their own object without code of the game's.
  AnimationEvents::Register<ParticleSystem>("PlayParticles", &ParticleSystem::PlayEvent);
  // Registering a name again for the same type replaces its handler, so repeated calls leave one
  // entry.
  AnimationEvents::Register<ParticleSystem>("EmitParticles", &ParticleSystem::EmitEvent);
}

}  // namespace engine
