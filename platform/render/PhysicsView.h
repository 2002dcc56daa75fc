#pragma once
// What drawing takes from the physics world: collider and trigger outlines in the debug view, and
// the collider's size for placeholder sprites without sprite data.

#include <optional>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// The size of the object's first enabled box or circle collider, if it has one.
std::optional<Vector2> ColliderSizeOf(const GameObject& go);

// Installs both; the render system calls it when it starts. Safe to call again.
void ConnectPhysicsView();

}  // namespace engine
