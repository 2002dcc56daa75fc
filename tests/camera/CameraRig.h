#pragma once
// A play-scene camera in small: the main camera with the follow camera and its two border boxes
// as children, and a hero stand-in with his controller and death handler.
#include "camera/CameraFollow.h"
#include "hero/BrumoPlayerController.h"
#include "hero/PlayerDie.h"
#include "platform/engine/GameObject.h"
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

  // For tables that build a rig per case: the next one must become the camera instance.
  void DestroyRig(Rig& r) {
    engine::Component::DestroyImmediate(r.camera);
    engine::Component::DestroyImmediate(r.hero);
    r = Rig{};
  }
};

}  // namespace cameratest
