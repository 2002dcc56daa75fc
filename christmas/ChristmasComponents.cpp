/*
 * Binds the event's component classes to their name strings in the engine's shared component
 * registry.
 */
#include "christmas/ChristmasComponents.h"

#include "christmas/LevelIdPeice.h"
#include "christmas/NoelUIMainGame.h"
#include "platform/engine/Registry.h"

void RegisterChristmasComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<LevelIdPeice>("LevelIdPeice");
  registry.Register<NoelUIMainGame>("NoelUIMainGame");
}
