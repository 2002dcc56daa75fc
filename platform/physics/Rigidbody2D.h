#pragma once
// A 2D body: moves its object under gravity, forces and contacts.
//
// The fields are read at the start of every physics step and velocity is written back after it,
// so game code reads and writes them directly (`rb->velocity.x = speed;`). A body's object is
// its position; moving the transform teleports the body at the next step.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/physics/PhysicsMaterial2D.h"

namespace engine {

namespace physics {
struct BodyState;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Force: acts for one physics step (call it every step for a lasting push). Impulse: changes the
// velocity at once by impulse / mass.
enum class ForceMode2D { Force = 0, Impulse = 1 };

template <>
struct EnumNames<RigidbodyType2D> {
  static const std::vector<std::pair<std::string_view, RigidbodyType2D>>& Table();
};
template <>
struct EnumNames<RigidbodyConstraints2D> {
  static const std::vector<std::pair<std::string_view, RigidbodyConstraints2D>>& Table();
};

class Rigidbody2D final : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  Vector2 velocity;
  float angularVelocity = 0.0f;  // degrees per second, counter-clockwise
  float gravityScale = 1.0f;
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
  // Worn by the body's colliders that have no material of their own.
  std::shared_ptr<PhysicsMaterial2D> sharedMaterial;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  // Kinematic, or back to dynamic.
  void SetKinematic(bool on) { bodyType = on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

  // Where the simulation has the body (the transform until the body exists).
  Vector2 position() const;
  float rotation() const;  // degrees

  // Dynamic bodies only; a kinematic or static body ignores forces.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body there during the next step, pushing what is in the way (for kinematic bodies).
  void MovePosition(Vector2 target);
  void MoveRotation(float angleDegrees);

  bool IsAwake() const;
  void WakeUp();
  void Sleep();

  void Fields(FieldVisitor& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static constexpr const char* kTypeName = "Rigidbody2D";

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  std::unique_ptr<physics::BodyState> physics_;
};

}  // namespace engine
