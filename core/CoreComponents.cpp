/*
 * Binds nine component classes to text names in the shared registry. Each name is a literal of its
 * own, so renaming a class must leave its text alone for existing scene data to match.
 * Registration has to come before any lookup by these names.
 */
#include "core/CoreComponents.h"

#include "core/BGSounds.h"
#include "core/CountDownTimer.h"
#include "core/DateTimeUtils.h"
#include "core/EventDispatcher.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/MrRenkoDebug.h"
#include "core/SoundBase.h"
#include "core/SoundManager.h"
#include "platform/engine/Registry.h"

void RegisterCoreComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<GameData>("GameData");
  registry.Register<EventDispatcher>("EventDispatcher");
  registry.Register<GameDataController>("GameDataController");
  registry.Register<SoundBase>("SoundBase");
  registry.Register<BGSounds>("BGSounds");
  registry.Register<SoundManager>("SoundManager");
  registry.Register<DateTimeUtils>("DateTimeUtils");
  registry.Register<MrRenkoDebug>("MrRenkoDebug");
  registry.Register<CountDownTimer>("CountDownTimer");
}
