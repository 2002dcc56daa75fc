#include "services/ServicesComponents.h"

#include "platform/engine/Registry.h"

void RegisterServicesComponents() {
  [[maybe_unused]] auto& registry = engine::ComponentRegistry::Instance();
  // The services so far are static classes; the start-up component registers here when it lands.
}
