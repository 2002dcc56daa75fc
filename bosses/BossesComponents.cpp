#include "bosses/BossesComponents.h"

#include "platform/engine/Registry.h"

void RegisterBossesComponents() {
  // Types register here as they land.
  (void)engine::ComponentRegistry::Instance();
}
