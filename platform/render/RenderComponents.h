#pragma once

namespace engine {

// Registers the drawing components by the names scene data uses: SpriteRenderer, Camera,
// WorldText. Safe to call more than once.
void RegisterRenderComponents();

}  // namespace engine
