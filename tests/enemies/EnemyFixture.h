#pragma once
// Small worlds for the enemy tests: ground and walls on the "Map" layer, a stand-in hero on
// layer 8 and enemies copied from the game's own templates under Prefabs/Enemies.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "app/GameSetup.h"
#include "core/GameData.h"
#include "enemies/Enemy.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/PlayerDie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/TestGame.h"

namespace enemytest {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class EnemyTest : public support::GameTest {
 protected:
  EnemyTest() { app::RegisterGameComponents(); }
  ~EnemyTest() override { engine::Layers::Reset(); }

  // Steps frames until `done` holds (or the frames run out); true when it held.
  bool StepFramesUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }
  // A fire bomb from its template, placed at `at`.
  engine::GameObject* Bomb(engine::Vector2 at) {
    engine::GameObject* bomb = Instantiate("Prefabs/Hero/FireBomb");
    Ref(bomb).transform()->SetPosition({at.x, at.y, 0.0f});
    return bomb;
  }
  static float X(engine::Component* c) { return c->transform()->position().x; }
  static float Y(engine::Component* c) { return c->transform()->position().y; }

  static int Layer(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    if (layer < 0) throw std::logic_error(std::string("no layer named ") + name);
    return layer;
  }

  // A static block on the map layer, by its centre and size.
  GameObject* Block(const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* go = MakeObject(name);
    go->layer = Layer("Map");
    go->tag = "TiledPhysic";
    go->transform()->SetPosition({centre.x, centre.y, 0.0f});
    go->AddComponent<engine::BoxCollider2D>()->size = size;
    return go;
  }
  // Ground from `left` to `right` whose top is at `top`.
  GameObject* Floor(float top = 0.0f, float left = -40.0f, float right = 40.0f) {
    return Block("Floor", {(left + right) / 2.0f, top - 0.5f}, {right - left, 1.0f});
  }

  // A hero that stands still: a kinematic body (vertical velocity exactly 0) with its feet at
  // `feet`. `grounded` also gives him ground casts that find the map.
  BrumoPlayerController* Hero(Vector2 feet, bool grounded = true) {
    GameObject* go = MakeObject("BrumoPlayer");
    go->tag = "BrumoPlayer";
    go->layer = 8;
    go->transform()->SetPosition({feet.x, feet.y + 0.4f, 0.0f});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    go->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.8f};
    PlayerDie* death = go->AddComponent<PlayerDie>();
    FunctionItem* item = go->AddComponent<FunctionItem>();
    auto* hero = go->AddComponent<BrumoPlayerController>();
    // The controller makes the body dynamic when it is created; this one stands still.
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    hero->rig2d = body;
    hero->playerDie = death;
    hero->item = item;
    hero->lmPlatform = grounded ? engine::LayerMask(1 << Layer("Map")) : engine::LayerMask(0);
    hero->grounded = grounded;
    return hero;
  }

  // A copy of "Prefabs/Enemies/<name>" standing with its centre at `at`.
  Enemy* Spawn(const std::string& name, Vector2 at) {
    GameObject* go = Instantiate("Prefabs/Enemies/" + name);
    if (!go) throw std::logic_error("no enemy template " + name);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    Enemy* enemy = go->GetComponent<Enemy>();
    if (!enemy) throw std::logic_error(name + " has no Enemy");
    return enemy;
  }

  // What the test relies on being there: a failed test, not a crash, when it is not.
  template <class T>
  static T& Ref(T* p) {
    if (!p) throw std::logic_error("something the test relies on is missing");
    return *p;
  }
  template <class T>
  static T& Ref(const engine::Handle<T>& h) {
    return Ref(h.Get());
  }
  template <class T>
  static T& Need(GameObject* go) {
    return Ref(go->GetComponent<T>());
  }

  static engine::Rigidbody2D& Body(Enemy* e) {
    if (!e->rig) throw std::logic_error("enemy without body");
    return *e->rig;
  }
  static float X(Enemy* e) { return e->transform()->position().x; }
  static bool Dead(Enemy* e) { return e->enemyState == Enemy::ENEMY_STATE::DIE; }
  static bool HeroDied(BrumoPlayerController* hero) { return hero->playerDie && hero->playerDie->die; }
};

}  // namespace enemytest
