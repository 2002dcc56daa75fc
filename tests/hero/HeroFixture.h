#pragma once
// The hero's tests play in the test level: the hero template, the on-screen controls, the level
// controller and the interface, as the HeroTest scene holds them (without its start-up powers,
// so each test sets the powers it needs before the scene is built).
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSetup.h"
#include "core/GameData.h"
#include "hero/BrumoControllMove.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/GameAnalytics.h"
#include "tests/services/ServicesTestSupport.h"
#include "world/GameController.h"

namespace support {

class HeroFixture : public ServicesTest {
 protected:
  HeroFixture() {
    GameAnalytics::isFirebaseInitialized(true);
    app::RegisterGameComponents();
  }

  // Builds the test level and lets the hero settle on the ground. `withInterface` false leaves
  // the in-level interface out.
  void LoadLevel(bool withInterface = true) {
    std::ifstream in(std::string(BRUMO_ASSETS_DIR) + "/Scenes/HeroTest.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    nlohmann::json objects = nlohmann::json::array();
    for (auto& node : scene["objects"]) {
      if (node.value("name", "") == "HeroTestSetup") continue;
      if (!withInterface && node.value("name", "") == "GameController") {
        node["components"].erase(1);  // the UIGameController entry
      }
      objects.push_back(node);
    }
    engine.RegisterScene("HeroFixture", [objects] { engine::BuildObjects(objects, "HeroFixture"); });
    ASSERT_TRUE(LoadScene("HeroFixture"));
    Step(40);
    hero_ = BrumoPlayerController::Instance.Get();
    ASSERT_NE(hero_, nullptr);
    body_ = hero_->rig2d.Get();
    ASSERT_NE(body_, nullptr);
    ASSERT_TRUE(hero_->grounded) << "the hero stands on the test level's ground";
  }

  // Set by LoadLevel.
  BrumoPlayerController* hero() const { return hero_; }
  engine::Rigidbody2D* body() const { return body_; }
  static GameController& level() { return On(GameController::Instance); }

  // The object behind a handle, or a failed test. Out of line: g++ 12 at -O3 sees null paths in
  // inlined handle reads that are not there.
  template <class T>
  [[gnu::noinline]] static T& On(const engine::Handle<T>& handle) {
    T* object = handle.Get();
    if (object == nullptr) throw std::runtime_error("a handle the test relies on is empty");
    return *object;
  }
  float X() const { return hero_->playerPosition().x; }
  float Y() const { return hero_->playerPosition().y; }

  // Frames until the hero stands again, at most `limit`.
  void StepUntilGrounded(int limit = 240) {
    for (int i = 0; i < limit && !(hero_->grounded && body_->velocity.y == 0.0f); ++i) Step();
  }

 private:
  BrumoPlayerController* hero_ = nullptr;
  engine::Rigidbody2D* body_ = nullptr;
};

}  // namespace support
