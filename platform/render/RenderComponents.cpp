/*
 * Enters the drawing component types in the shared ComponentRegistry, each under a fixed string
 * that must keep matching the names used in scene data.
 */
#include "platform/render/RenderComponents.h"

#include "platform/engine/Registry.h"
#include "platform/render/Backdrop.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace engine {

void RegisterRenderComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<SpriteRenderer>("SpriteRenderer");
  r.Register<Backdrop>("Backdrop");
  r.Register<Camera>("Camera");
  r.Register<WorldText>("WorldText");
}

}  // namespace engine
