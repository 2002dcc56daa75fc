/*
 * Enters the hero's components in the engine's registry under string names, and the methods that
 * UI events and animation events call by name in two further tables. Each component string repeats
 * its class name exactly, unusual spellings included. The compiler does not compare the strings
 * with the classes, so a new component needs both its include and a matching line here.
 */
#include "hero/HeroComponents.h"

#include "hero/BrumoControllMove.h"
#include "hero/BrumoPlayerController.h"
#include "hero/BtnAction.h"
#include "hero/Bullet.h"
#include "hero/BrumoAction.h"
#include "hero/CheckGround.h"
#include "hero/Flag.h"
#include "hero/CloundMap.h"
#include "hero/DestroyBullet.h"
#include "hero/DoubleTapControll.h"
#include "hero/FunctionItem.h"
#include "hero/HeroTestSetup.h"
#include "hero/MapHidden.h"
#include "hero/PlayerAnim.h"
#include "hero/PlayerAnimatiorController.h"
#include "hero/PlayerDie.h"
#include "hero/PlayerMovement.h"
#include "hero/ScoreObject.h"
#include "hero/TestControllEditor.h"
#include "hero/WaterZone.h"
#include "platform/engine/Registry.h"
#include "platform/render/AnimationEvents.h"
#include "platform/ui/UiEvent.h"

void RegisterHeroComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<BrumoPlayerController>("BrumoPlayerController");
  registry.Register<FunctionItem>("FunctionItem");
  registry.Register<PlayerDie>("PlayerDie");
  registry.Register<TestControllEditor>("TestControllEditor");
  registry.Register<PlayerAnimatiorController>("PlayerAnimatiorController");
  registry.Register<PlayerAnim>("PlayerAnim");
  registry.Register<ScoreObject>("ScoreObject");
  registry.Register<MapHidden>("MapHidden");
  registry.Register<CloundMap>("CloundMap");
  registry.Register<CheckGround>("CheckGround");
  registry.Register<BrumoAction>("BrumoAction");
  registry.Register<Flag>("Flag");
  registry.Register<Bullet>("Bullet");
  registry.Register<DestroyBullet>("DestroyBullet");
  registry.Register<WaterZone>("WaterZone");
  registry.Register<HeroTestSetup>("HeroTestSetup");
  // HurtZone is declared in hero/HeroTestSetup.h, which is why it has no include of its own.
  registry.Register<HurtZone>("HurtZone");
  // After the hero: a held move button sets the run speed again once the jump lift has set it.
  registry.Register<BrumoControllMove>("BrumoControllMove", 10);
  // From here on the default order applies again; the 10 above is the only explicit one in this
  // list.
  registry.Register<BtnAction>("BtnAction");
  registry.Register<DoubleTapControll>("DoubleTapControll");
  registry.Register<PlayerMovement>("PlayerMovement");

  // The initializer of a static local runs on the first call only, so the method names are entered
  // once even if this function is called again. The component registrations above run on every
  // call. The lambda returns true just to give the static a value.
  static const bool kMethods = [] {
    engine::EventMethods::Register<BrumoControllMove>("Move", &BrumoControllMove::Move);
    engine::EventMethods::Register<BrumoControllMove>("Exit", &BrumoControllMove::Exit);
    engine::EventMethods::Register<BtnAction>("OnTouchDown", &BtnAction::OnTouchDown);
    engine::EventMethods::Register<BtnAction>("OnTouchStay", &BtnAction::OnTouchStay);
    engine::EventMethods::Register<BtnAction>("OnTouchUp", &BtnAction::OnTouchUp);
    // This one goes into the animation event table, not the UI one: it is meant to be called from
    // a clip, so a UI event cannot find it through this line.
    engine::AnimationEvents::Register<PlayerAnim>("ResumeGame", &PlayerAnim::ResumeGame);
    return true;
  }();
  (void)kMethods;
}
