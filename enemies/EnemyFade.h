#pragma once
// The fade of a dead desert enemy: its skeleton heads for kFadeTarget alpha, and once it passes
// kGoneAlpha the enemy is switched off, sounds its death and pays its score.
#include <string_view>

namespace engine {
class Component;
class SkeletonAnimation;
}  // namespace engine

namespace enemyfade {

constexpr float kFadeTarget = 0.2f;
constexpr float kGoneAlpha = 0.5f;

// One frame of the fade; `goneEvent` is traced with the name and score when the enemy goes.
void Step(engine::Component& enemy, engine::SkeletonAnimation* skeleton, float score, std::string_view goneEvent);

}  // namespace enemyfade
