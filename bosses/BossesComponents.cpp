/*
 * Fills the component registry with the boss types under their string names, and ties four
 * animation event names to methods of Boss. It has to run before anything looks these names up.
 */
#include "bosses/BossesComponents.h"

#include "bosses/Boss.h"
#include "bosses/BossBase.h"
#include "bosses/BossDeepFire.h"
#include "bosses/BossDracula.h"
#include "bosses/BossCake.h"
#include "bosses/BossGiantSnail.h"
#include "bosses/BossHand.h"
#include "bosses/BossHead.h"
#include "bosses/BossRHINO.h"
#include "bosses/BossStone.h"
#include "bosses/BossStoneTrigger.h"
#include "bosses/Stone.h"
#include "bosses/TrapBossStone.h"
#include "bosses/BossYeti.h"
#include "bosses/BulletBossCake.h"
#include "bosses/Penguin.h"
#include "bosses/SnowKing.h"
#include "bosses/SnowMan.h"
#include "platform/engine/Registry.h"
#include "platform/render/AnimationEvents.h"

void RegisterBossesComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<Boss>("Boss");
  // The event string is a key separate from the method name. Renaming the method in C++ is
  // harmless, but a changed string no longer matches clips that carry the old one.
  engine::AnimationEvents::Register<Boss>("InitBoneBullet", &Boss::InitBoneBullet);
  engine::AnimationEvents::Register<Boss>("ResetTimeAttack", &Boss::ResetTimeAttack);
  engine::AnimationEvents::Register<Boss>("ANIMSnowManAttak", &Boss::ANIMSnowManAttak);
  engine::AnimationEvents::Register<Boss>("Blink", &Boss::Blink);
  // Base and derived bosses are registered one by one, since each name stands for one concrete
  // type. A new component needs its own line here to be found by name.
  registry.Register<BossBase>("BossBase");
  registry.Register<BossDeepFire>("BossDeepFire");
  registry.Register<BossDracula>("BossDracula");
  registry.Register<BossCake>("BossCake");
  registry.Register<BulletBossCake>("BulletBossCake");
  registry.Register<BossYeti>("BossYeti");
  registry.Register<SnowKing>("SnowKing");
  registry.Register<BossStoneTrigger>("BossStoneTrigger");
  registry.Register<BossStone>("BossStone");
  registry.Register<Stone>("Stone");
  registry.Register<TrapBossStone>("TrapBossStone");
  registry.Register<BossRHINO>("BossRHINO");
  registry.Register<BossHand>("BossHand");
  registry.Register<BossHead>("BossHead");
  registry.Register<BossGiantSnail>("BossGiantSnail");
  registry.Register<Penguin>("Penguin");
  registry.Register<SnowMan>("SnowMan");
}
