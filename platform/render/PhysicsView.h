#pragma once
// What drawing takes from the physics world: collider and trigger outlines in the debug view, and
// the collider's size for placeholder sprites without sprite data.

namespace engine {

// Installs both; the render system calls it when it starts. Safe to call again.
void ConnectPhysicsView();

}  // namespace engine
