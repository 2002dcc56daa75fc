
/*
 * Ties the names of the world's components, and of the methods that events call, to their C++
 * types, in one function that keeps no state of its own. First it enters the components in the
 * registry, then the methods that events reach by name, and last those reached from animation
 * clips. It has to run before one of these names is looked up. Each string repeats the class or
 * method name exactly, case included, as in pHorizontal. The full headers are needed, since a
 * forward declaration is not enough to take a member's address.
 */
#include "hero/LoadRevivalPos.h"
#include "platform/engine/Registry.h"
#include "platform/render/AnimationEvents.h"
#include "platform/ui/UiEvent.h"
#include "world/Ball.h"
#include "world/Balloon.h"
#include "world/BonusBlock.h"
#include "world/Box.h"
#include "world/BrokenBlock.h"
#include "world/Canon.h"
#include "world/Chain.h"
#include "world/CheckPoint.h"
#include "world/CoinTest.h"
#include "world/Diamond.h"
#include "world/Collapsed.h"
#include "world/DestroyableBlock.h"
#include "world/DestroyableBlockParent.h"
#include "world/DestroyableObject.h"
#include "world/EnableEvent.h"
#include "world/ExplosiveBullet.h"
#include "world/FBlock.h"
#include "world/FireBall.h"
#include "world/GameController.h"
#include "world/GameLevel.h"
#include "world/GroundView.h"
#include "world/Gun.h"
#include "world/HiddenBlock.h"
#include "world/HiddenBonusLevel.h"
#include "world/InitObject.h"
#include "world/InterInGameController.h"
#include "world/ItemMoveUp.h"
#include "world/LimitPosX.h"
#include "world/LoadBonusBlocks.h"
#include "world/LoadingEnemy.h"
#include "world/LevelLoadController.h"
#include "world/LoadLevelObject.h"
#include "world/LoadTiledEnemy.h"
#include "world/MapLevel.h"
#include "world/MapObject.h"
#include "world/MapObjectActive.h"
#include "world/MotorNormal.h"
#include "world/MovingCanon.h"
#include "world/MovingPlatform.h"
#include "world/Mush.h"
#include "world/MyController.h"
#include "world/pHorizontal.h"
#include "world/PlatformMotor.h"
#include "world/PlatformMultiple.h"
#include "world/PlatformMutil.h"
#include "world/PrepareStart.h"
#include "world/RotateMotor.h"
#include "world/SetActiveObject.h"
#include "world/StandDestroyBlock.h"
#include "world/StarCollect.h"
#include "world/SwitchActiveObject.h"
#include "world/TestNextLevel.h"
#include "world/ThreeChain.h"
#include "world/Trampoline.h"
#include "world/LaserBeam.h"
#include "world/SawBlade.h"
#include "world/Trap.h"
#include "world/TrapFire.h"
#include "world/TrapIce.h"
#include "world/TrapIceBoss.h"
#include "world/TrapIceDrill.h"
#include "world/TrapIceParent.h"
#include "world/TrapLaserSwitch.h"
#include "world/TrapMoveRectangle.h"
#include "world/TrapThorn.h"
#include "world/TrapTrain.h"
#include "world/TrapTrainParent.h"
#include "world/TrapBulletNoel.h"
#include "world/TrapGun.h"
#include "world/WorldComponents.h"
#include "world/Zigzag.h"

void RegisterWorldComponents() {
  // A reference, so that the entries land in the shared registry; a copy would take them and be
  // dropped at the end of the function.
  auto& registry = engine::ComponentRegistry::Instance();
  // The level controller publishes itself before the level loader reads it at its own creation.
  registry.Register<GameController>("GameController", -100);
  registry.Register<GameLevel>("GameLevel");
  registry.Register<LevelLoadController>("LevelLoadController");
  // Its -50 falls after GameController's -100, so the controller is there first; the two numbers
  // have to keep that relation if either changes.
  registry.Register<LoadLevelObject>("LoadLevelObject", -50);
  registry.Register<MapLevel>("MapLevel");
  registry.Register<MapObject>("MapObject");
  registry.Register<MapObjectActive>("MapObjectActive");
  registry.Register<LoadBonusBlocks>("LoadBonusBlocks");
  registry.Register<LoadTiledEnemy>("LoadTiledEnemy");
  registry.Register<BonusBlock>("BonusBlock");
  registry.Register<DestroyableBlock>("DestroyableBlock");
  registry.Register<DestroyableBlockParent>("DestroyableBlockParent");
  registry.Register<StarCollect>("StarCollect");
  // Blocks and what they release.
  registry.Register<InitObject>("InitObject");
  registry.Register<HiddenBlock>("HiddenBlock");
  registry.Register<BrokenBlock>("BrokenBlock");
  registry.Register<Mush>("Mush");
  registry.Register<Diamond>("Diamond");
  registry.Register<ItemMoveUp>("ItemMoveUp");
  registry.Register<Balloon>("Balloon");
  registry.Register<HiddenBonusLevel>("HiddenBonusLevel");
  registry.Register<CheckPoint>("CheckPoint");
  registry.Register<PrepareStart>("PrepareStart");
  registry.Register<InterInGameController>("InterInGameController");
  registry.Register<LimitPosX>("LimitPosX");
  registry.Register<GroundView>("GroundView");
  // The revive-point marker of the level templates is built with the level.
  registry.Register<LoadRevivalPos>("LoadRevivalPos");
  // Platforms, turning things, blocks that react to the hero, and the small level pieces.
  registry.Register<Ball>("Ball");
  registry.Register<Box>("Box");
  registry.Register<Chain>("Chain");
  registry.Register<CoinTest>("CoinTest");
  registry.Register<Collapsed>("Collapsed");
  registry.Register<EnableEvent>("EnableEvent");
  registry.Register<FBlock>("FBlock");
  registry.Register<LoadingEnemy>("LoadingEnemy");
  registry.Register<MotorNormal>("MotorNormal");
  registry.Register<MovingPlatform>("MovingPlatform");
  registry.Register<MyController>("MyController");
  registry.Register<PlatformMotor>("PlatformMotor");
  registry.Register<PlatformMultiple>("PlatformMultiple");
  // PlatformMutil and PlatformMultiple are two classes whose names differ by a few letters;
  // correcting the spelling of one string would cut it off from whatever asks for it by name.
  registry.Register<PlatformMutil>("PlatformMutil");
  registry.Register<RotateMotor>("RotateMotor");
  registry.Register<SetActiveObject>("SetActiveObject");
  registry.Register<StandDestroyBlock>("StandDestroyBlock");
  registry.Register<SwitchActiveObject>("SwitchActiveObject");
  registry.Register<TestNextLevel>("TestNextLevel");
  registry.Register<ThreeChain>("ThreeChain");
  registry.Register<Trampoline>("Trampoline");
  // The level's hazards: traps, icicles, path movers, the train and the laser.
  registry.Register<Trap>("Trap");
  registry.Register<TrapFire>("TrapFire");
  // Looks for the object tagged finish once, in its Start; a finish created later would leave
  // envTrap false.
  registry.Register<TrapThorn>("TrapThorn");
  registry.Register<TrapIce>("TrapIce");
  // The icicle, its parent and the drill work through shared fields: the parent writes the id, the
  // icicle reads and clears the boss's fall flag, and the drill raises it. An icicle acts on its
  // id only when it lands, long after the parent's pick, so no order number is needed among them.
  registry.Register<TrapIceBoss>("TrapIceBoss");
  registry.Register<TrapIceParent>("TrapIceParent");
  registry.Register<TrapIceDrill>("TrapIceDrill");
  // TrapMoveRectangle and TrapTrain derive from TrapPath, which has no entry of its own here, as
  // it only supplies the shared path code.
  registry.Register<TrapMoveRectangle>("TrapMoveRectangle");
  registry.Register<SawBlade>("SawBlade");
  // The parent works out its spacing from car 1's sprite, not from the car's own minDistance, so
  // it does not matter whether the parent or the cars start first. Only the later Ride call needs
  // the cars to have started.
  registry.Register<TrapTrainParent>("TrapTrainParent");
  registry.Register<TrapTrain>("TrapTrain");
  registry.Register<LaserBeam>("LaserBeam");
  // The switch is a component apart from the beam it controls: it turns the beam's object off, and
  // the coroutine that turns it on again runs on the switch.
  registry.Register<TrapLaserSwitch>("TrapLaserSwitch");
  registry.Register<Zigzag>("Zigzag");
  registry.Register<pHorizontal>("pHorizontal");
  // Guns, cannons and the hazards' projectiles.
  registry.Register<Gun>("Gun");
  registry.Register<Canon>("Canon");
  registry.Register<MovingCanon>("MovingCanon");
  registry.Register<TrapGun>("TrapGun");
  registry.Register<TrapBulletNoel>("TrapBulletNoel");
  registry.Register<ExplosiveBullet>("ExplosiveBullet");
  registry.Register<FireBall>("FireBall");
  registry.Register<DestroyableObject>("DestroyableObject");

  using engine::EventMethods;
  // These pair a string with a member function pointer. Renaming a method breaks the build here,
  // but the string is not checked; keep it as it is and data that holds the old name still finds
  // the method.
  EventMethods::Register<GameController>("CallPauseEvent", &GameController::CallPauseEvent);
  EventMethods::Register<GameController>("CallResumeGame", &GameController::CallResumeGame);
  EventMethods::Register<GameController>("CallReStartGame", &GameController::CallReStartGame);
  EventMethods::Register<GameController>("CallShowMapMenu", &GameController::CallShowMapMenu);
  EventMethods::Register<GameController>("UseMush", &GameController::UseMush);
  EventMethods::Register<GameController>("UseBomb", &GameController::UseBomb);
  EventMethods::Register<GameController>("AddMoreCoin", &GameController::AddMoreCoin);
  EventMethods::Register<GameController>("CloseShopPanel", &GameController::CloseShopPanel);
  EventMethods::Register<GameController>("CallShowSetting", &GameController::CallShowSetting);
  EventMethods::Register<GameController>("CloseSetting", &GameController::CloseSetting);
  EventMethods::Register<GameController>("CallNextButton", &GameController::CallNextButton);
  // The extra int is the type of the argument that RateGame takes; the other entries register
  // methods without one.
  EventMethods::Register<GameController, int>("RateGame", &GameController::RateGame);
  EventMethods::Register<PrepareStart>("PrepareEnded", &PrepareStart::PrepareEnded);
  EventMethods::Register<TestNextLevel>("SetTestNextLevel", &TestNextLevel::SetTestNextLevel);
  // The trampoline's bounce animation launches the hero at its bounce moment.
  engine::AnimationEvents::Register<Trampoline>("PlayerJumpHeight", &Trampoline::PlayerJumpHeight);
  // The cannon's fire clip lets the shell out at its firing moment.
  engine::AnimationEvents::Register<Canon>("InitBullet", &Canon::InitBullet);
}
