#include "hero/HeroComponents.h"

#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/MapHidden.h"
#include "hero/PlayerAnimatiorController.h"
#include "hero/PlayerDie.h"
#include "hero/ScoreObject.h"
#include "hero/TestControllEditor.h"
#include "platform/engine/Registry.h"

void RegisterHeroComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<BrumoPlayerController>("BrumoPlayerController");
  registry.Register<FunctionItem>("FunctionItem");
  registry.Register<PlayerDie>("PlayerDie");
  registry.Register<TestControllEditor>("TestControllEditor");
  registry.Register<PlayerAnimatiorController>("PlayerAnimatiorController");
  registry.Register<ScoreObject>("ScoreObject");
  registry.Register<MapHidden>("MapHidden");
}
