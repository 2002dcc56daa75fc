#include "world/WorldComponents.h"

#include "platform/engine/Registry.h"
#include "world/GameController.h"

void RegisterWorldComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<GameController>("GameController");
}
