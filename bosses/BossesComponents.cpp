#include "bosses/BossesComponents.h"

#include "bosses/Boss.h"
#include "bosses/BossBase.h"
#include "bosses/BossGiantSnail.h"
#include "bosses/BossHand.h"
#include "bosses/BossHead.h"
#include "bosses/BossRHINO.h"
#include "bosses/BossStoneTrigger.h"
#include "bosses/BossYeti.h"
#include "bosses/Penguin.h"
#include "bosses/SnowKing.h"
#include "bosses/SnowMan.h"
#include "platform/engine/Registry.h"

void RegisterBossesComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<Boss>("Boss");
  registry.Register<BossBase>("BossBase");
  registry.Register<BossYeti>("BossYeti");
  registry.Register<SnowKing>("SnowKing");
  registry.Register<BossStoneTrigger>("BossStoneTrigger");
  registry.Register<BossRHINO>("BossRHINO");
  registry.Register<BossHand>("BossHand");
  registry.Register<BossHead>("BossHead");
  registry.Register<BossGiantSnail>("BossGiantSnail");
  registry.Register<Penguin>("Penguin");
  registry.Register<SnowMan>("SnowMan");
}
