#include "enemies/EnemiesComponents.h"

#include "platform/engine/Registry.h"

void RegisterEnemiesComponents() {
  // Types register here as they land.
  (void)engine::ComponentRegistry::Instance();
}
