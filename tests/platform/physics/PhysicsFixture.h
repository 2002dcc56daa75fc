#pragma once
// A headless game with physics components registered, builders for small scenes of boxes, and a
// log of every contact call.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/TestGame.h"

namespace physicstest {

using namespace engine;

inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Writes every contact call as "<receiver><label> <hook> <other object>".
class ContactLog : public Component {
 public:
  std::string label;
  Vector2 lastNormal;
  int lastContactCount = 0;

  void OnCollisionEnter2D(Collision2D& c) override { NoteCollision("CollisionEnter", c); }
  void OnCollisionStay2D(Collision2D& c) override { NoteCollision("CollisionStay", c); }
  void OnCollisionExit2D(Collision2D& c) override { NoteCollision("CollisionExit", c); }
  void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }

 protected:
  void NoteCollision(const char* hook, Collision2D& c) {
    lastContactCount = c.contactCount();
    if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
    Note(hook, c.collider());
  }
  void Note(const char* hook, Collider2D* other) {
    Log().push_back(gameObject()->name + label + " " + hook + " " + (other ? other->gameObject()->name : "?"));
  }
};

// Names parameterised cases after their `name` field.
struct ByName {
  template <class T>
  std::string operator()(const testing::TestParamInfo<T>& p) const {
    return p.param.name;
  }
};

class PhysicsTest : public support::GameTest {
 protected:
  PhysicsTest() {
    RegisterPhysicsComponents();
    Log().clear();
  }
  ~PhysicsTest() override {
    Log().clear();
    Layers::Reset();
  }

  GameObject* Make(const std::string& name, Vector2 pos, Transform* parent = nullptr) {
    GameObject* go = MakeObject(name, parent);
    go->transform()->SetPosition({pos.x, pos.y, 0.0f});
    return go;
  }

  // A box collider; with a body of `type`, or static without one.
  GameObject* Box(const std::string& name, Vector2 pos, Vector2 size = {1.0f, 1.0f},
                  std::optional<RigidbodyType2D> type = RigidbodyType2D::Dynamic, Transform* parent = nullptr) {
    GameObject* go = Make(name, pos, parent);
    go->AddComponent<BoxCollider2D>()->size = size;
    if (type) go->AddComponent<Rigidbody2D>()->bodyType = *type;
    return go;
  }

  // Static ground whose top is at y = 0.
  GameObject* Ground(const std::string& name = "Ground", float width = 40.0f) {
    return Box(name, {0.0f, -0.5f}, {width, 1.0f}, std::nullopt);
  }

  // Frames at 1/60 s until `steps` more physics steps have run.
  void PhysicsSteps(int steps) {
    const double end = engine.time().fixedTime + steps * 0.02 - 1e-6;
    while (engine.time().fixedTime < end) Step();
  }

  static std::vector<std::string> TakeLog() {
    std::vector<std::string> out = Log();
    Log().clear();
    return out;
  }
  static long Count(const std::vector<std::string>& log, const std::string& line) {
    return std::count(log.begin(), log.end(), line);
  }

  // The component, which the test has put there (a failed test, not a crash, when it has not).
  template <class T>
  static T& Get(GameObject* go) {
    T* c = go->GetComponent<T>();
    if (!c) throw std::logic_error("'" + go->name + "' lacks a component the test relies on");
    return *c;
  }
  static Rigidbody2D* Body(GameObject* go) { return &Get<Rigidbody2D>(go); }
  static Vector2 Pos(GameObject* go) { return go->transform()->position(); }
  static PhysicsWorld& World() { return PhysicsWorld::Get(); }
};

}  // namespace physicstest
