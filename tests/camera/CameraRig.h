#pragma once
// A play-scene camera in small: the main camera with the follow camera and its two border boxes
// as children, and a hero stand-in with his controller and death handler. For what needs the real
// hero on his own controls, the camera demo scene is loaded instead.
#include "app/GameSetup.h"
#include "camera/CameraFollow.h"
#include "hero/BrumoPlayerController.h"
#include "hero/PlayerDie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tests/support/TestGame.h"

namespace cameratest {

struct Rig {
  engine::GameObject* camera = nullptr;
  engine::Camera* cam = nullptr;
  CameraFollow* follow = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;
  engine::GameObject* hero = nullptr;
  BrumoPlayerController* controller = nullptr;
  PlayerDie* death = nullptr;
};

class CameraRigTest : public support::GameTest {
 protected:
  ~CameraRigTest() override { engine::Screen::Reset(); }

  Rig Build(engine::Vector3 cameraPos, engine::Vector3 heroPos, bool withHero = true) {
    Rig r;
    engine.BeginBatch();
    r.hero = MakeObject("BrumoPlayer");
    r.hero->tag = "BrumoPlayer";
    r.hero->transform()->SetPosition(heroPos);
    if (withHero) {
      r.controller = Add<BrumoPlayerController>(r.hero);
      r.death = Add<PlayerDie>(r.hero);
      r.controller->playerDie = r.death;
    }
    r.camera = MakeObject("Main Camera");
    r.camera->tag = "MainCamera";
    r.camera->transform()->SetPosition(cameraPos);
    r.cam = Add<engine::Camera>(r.camera);
    r.left = MakeObject("BoxLeft", r.camera->transform());
    r.left->tag = "CameraBorder";
    Add<engine::BoxCollider2D>(r.left)->size = {1.0f, 20.0f};
    r.right = MakeObject("BoxRight", r.camera->transform());
    r.right->tag = "CameraBorder";
    auto* rightBox = Add<engine::BoxCollider2D>(r.right);
    rightBox->size = {1.0f, 20.0f};
    rightBox->isTrigger = true;
    r.follow = Add<CameraFollow>(r.camera);
    r.follow->boxLeft = r.left->transform();
    r.follow->boxRight = r.right->transform();
    r.follow->player = r.hero->transform();
    r.follow->AddCameraTarget(r.hero->transform());
    engine.EndBatch();
    return r;
  }

  // The camera demo scene with the real hero, the on-screen controls and the level controller.
  // Its rig holds the camera, its boxes and the hero; false when the scene does not load.
  bool LoadDemoScene(Rig& r) {
    static const bool registered = [] {
      app::RegisterGameComponents();
      return true;
    }();
    (void)registered;
    engine::RegisterSceneFile("CameraTest");
    if (!LoadScene("CameraTest")) return false;
    r = Rig{};
    r.follow = CameraFollow::Instance.Get();
    r.controller = BrumoPlayerController::Instance.Get();
    if (!r.follow || !r.controller) return false;
    r.camera = r.follow->gameObject();
    r.cam = engine::Camera::main();
    r.left = r.follow->boxLeft ? r.follow->boxLeft->gameObject() : nullptr;
    r.right = r.follow->boxRight ? r.follow->boxRight->gameObject() : nullptr;
    r.hero = r.controller->gameObject();
    r.death = r.controller->playerDie.Get();
    return r.cam && r.left && r.right && r.death;
  }

  // For tables that build a rig per case: the next one must become the camera instance.
  void DestroyRig(Rig& r) {
    engine::Component::DestroyImmediate(r.camera);
    engine::Component::DestroyImmediate(r.hero);
    r = Rig{};
  }
};

}  // namespace cameratest
