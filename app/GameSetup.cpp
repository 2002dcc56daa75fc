/*
 * Fills the engine's registries with what a run needs before its first scene loads: component
 * types by name, and scenes found as JSON files on disk. The scene order matters to the caller,
 * which starts with the first name returned when neither a scene nor a level was chosen.
 */
#include "app/GameSetup.h"

#include <algorithm>
#include <system_error>

#include "ads/AdsComponents.h"
#include "bosses/BossesComponents.h"
#include "camera/CameraComponents.h"
#include "christmas/ChristmasComponents.h"
#include "core/CoreComponents.h"
#include "enemies/EnemiesComponents.h"
#include "hero/HeroComponents.h"
#include "screens/ScreensComponents.h"
#include "world/WorldComponents.h"
#include "economy/ItemInfo.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneData.h"
#include "platform/audio/AudioComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/AnimationComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"
#include "services/ServicesComponents.h"

namespace app {

void RegisterGameComponents() {
  engine::RegisterRenderComponents();
  engine::RegisterUiComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterAnimationComponents();
  engine::RegisterAudioComponents();
  RegisterServicesComponents();
  RegisterCoreComponents();
  // ItemInfo is registered directly by its name, while the other components come in through their
  // group's function.
  engine::ComponentRegistry::Instance().Register<ItemInfo>("ItemInfo");
  RegisterHeroComponents();
  RegisterWorldComponents();
  RegisterCameraComponents();
  RegisterEnemiesComponents();
  RegisterBossesComponents();
  RegisterScreensComponents();
  RegisterChristmasComponents();
  RegisterAdsComponents();
}

const std::vector<std::string>& GameSceneOrder() {
  static const std::vector<std::string> order{"Splash", "mainMenu", "DrawDemo", "MotionDemo", "EngineDemo"};
  return order;
}

std::vector<std::string> RegisterGameScenes(const std::filesystem::path& assetsDir) {
  std::vector<std::string> found;
  std::error_code ec;
  // Errors go to `ec` instead of being thrown, so a missing Scenes folder simply gives an empty
  // list, and the caller reports it.
  for (std::filesystem::directory_iterator it(assetsDir / "Scenes", ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& p = it->path();
    if (p.extension() == ".json" && it->is_regular_file(ec)) found.push_back(p.stem().string());
  }
  // Directory order is unspecified; sorting makes the result the same on every machine. The
  // comparison is by character code, so capitals come before small letters.
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (const std::string& n : GameSceneOrder()) {
    if (std::find(found.begin(), found.end(), n) != found.end()) names.push_back(n);
  }
  // Appends what the fixed order didn't name. Files Alpha, Splash and mainMenu come out as Splash,
  // mainMenu, Alpha.
  for (const std::string& n : found) {
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  }
  for (const std::string& n : names) engine::RegisterSceneFile(n, "Scenes/" + n);
  return names;
}

}  // namespace app
