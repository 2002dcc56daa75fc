/*
 * Binds the enemy component classes to string names in the one shared component registry, so that
 * a component can be asked for by name. It has to run before anything looks these names up.
 */
#include "enemies/EnemiesComponents.h"

#include "enemies/Bird.h"
#include "enemies/BodyMimic.h"
#include "enemies/Boxer_Hand.h"
#include "enemies/BulletCake.h"
#include "enemies/CakeSplat.h"
#include "enemies/CatapultCake.h"
#include "enemies/CheckMoveBack.h"
#include "enemies/Crab.h"
#include "enemies/EBoxer.h"
#include "enemies/EBomb.h"
#include "enemies/ECactus.h"
#include "enemies/EDestroy.h"
#include "enemies/EFlower.h"
#include "enemies/EStoneFly.h"
#include "enemies/EWormCopy.h"
#include "enemies/FlyTurtle.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "enemies/Ghost.h"
#include "enemies/Head.h"
#include "enemies/Mimic.h"
#include "enemies/NBat.h"
#include "enemies/SeaBoom.h"
#include "enemies/SkeletonEnemyChangeColor.h"
#include "enemies/Snail.h"
#include "enemies/SnailNew.h"
#include "enemies/Spider.h"
#include "enemies/VBird.h"
#include "platform/engine/Registry.h"

void RegisterEnemiesComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The string is the lookup key and here equals the class name in each row. It is plain text, so
  // renaming a class does not change it, and changing the string breaks data that still uses the
  // old name. A new component needs two edits in this file: its header included above, since the
  // template is given the class itself, and a row here. Leaving out the row still compiles, but
  // the name stays unregistered.
  registry.Register<Enemy>("Enemy");
  registry.Register<Head>("Head");
  registry.Register<Snail>("Snail");
  registry.Register<Bird>("Bird");
  registry.Register<Crab>("Crab");
  registry.Register<VBird>("VBird");
  registry.Register<CheckMoveBack>("CheckMoveBack");
  registry.Register<EWormCopy>("EWormCopy");
  registry.Register<FlyTurtle>("FlyTurtle");
  registry.Register<EnemyBase>("EnemyBase");
  registry.Register<EDestroy>("EDestroy");
  registry.Register<Ghost>("Ghost");
  registry.Register<SeaBoom>("SeaBoom");
  registry.Register<SnailNew>("SnailNew");
  registry.Register<Spider>("Spider");
  registry.Register<Mimic>("Mimic");
  registry.Register<NBat>("NBat");
  registry.Register<CatapultCake>("CatapultCake");
  registry.Register<BulletCake>("BulletCake");
  registry.Register<CakeSplat>("CakeSplat");
  registry.Register<BodyMimic>("BodyMimic");
  registry.Register<EnemySkeletonAnimation>("EnemySkeletonAnimation");
  registry.Register<SkeletonEnemyChangeColor>("SkeletonEnemyChangeColor");
  registry.Register<EStoneFly>("EStoneFly");
  registry.Register<EBoxer>("EBoxer");
  registry.Register<Boxer_Hand>("Boxer_Hand");
  registry.Register<EBomb>("EBomb");
  registry.Register<ECactus>("ECactus");
  registry.Register<EFlower>("EFlower");
}
