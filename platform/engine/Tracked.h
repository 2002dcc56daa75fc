#pragma once
// A component field that tells its owner when game code gives it a new value, so a system can
// look only at what changed instead of reading every component every frame:
//
//   Tracked<Vector2, Collider2D> size{this, {1.0f, 1.0f}};   // calls owner->FieldChanged()
//
// Reads work as with the plain type (implicit conversion, `->`, `.x` and `.y` of a Vector2);
// writes go through whole values (`box->size = {2, 1};`). Writing a part (`box->size.x = 2;`) does
// not compile, so no change can slip past the owner. A copy of the field is a plain value that
// tells nobody. Writes are kept out of line: inlined through a handle's `->`, g++ 12 takes the
// handle's possible null for a real one (-Wnull-dereference).
#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/engine/Math.h"

namespace engine {

namespace trackeddetail {
template <class T>
bool Same(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, Vector2>) {
    return a.x == b.x && a.y == b.y;  // exact: Vector2's == has a tolerance
  } else if constexpr (requires { a == b; }) {
    return a == b;
  } else {
    return false;
  }
}
}  // namespace trackeddetail

template <class T, class Owner>
class Tracked {
 public:
  Tracked(Owner* owner, T value = T{}) : value_(std::move(value)), owner_(owner) {}  // NOLINT
  Tracked(const Tracked& other) : value_(other.value_) {}
  Tracked& operator=(const Tracked& other) { return *this = other.value_; }
  [[gnu::noinline]] Tracked& operator=(const T& value) {
    if (trackeddetail::Same(value_, value)) return *this;
    value_ = value;
    if (owner_) owner_->FieldChanged();
    return *this;
  }

  operator const T&() const { return value_; }  // NOLINT: reads as the plain type
  const T& get() const { return value_; }
  auto operator->() const {
    if constexpr (requires { value_.operator->(); }) {
      return value_.operator->();
    } else {
      return &value_;
    }
  }

  // Containers read as containers.
  auto begin() const requires requires(const T& v) { v.begin(); } { return value_.begin(); }
  auto end() const requires requires(const T& v) { v.end(); } { return value_.end(); }
  auto size() const requires requires(const T& v) { v.size(); } { return value_.size(); }
  bool empty() const requires requires(const T& v) { v.empty(); } { return value_.empty(); }
  decltype(auto) operator[](std::size_t i) const requires requires(const T& v) { v[std::size_t{}]; } { return value_[i]; }

  friend bool operator==(const Tracked& a, const Tracked& b) { return a.value_ == b.value_; }
  template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Tracked> && requires(const T& t, const U& u) { t == u; })
  friend bool operator==(const Tracked& a, const U& b) {
    return a.value_ == b;
  }

 private:
  T value_;
  Owner* owner_ = nullptr;
};

// A part of a tracked vector: reads as a float; only the whole vector is written.
class TrackedPart {
 public:
  operator float() const { return v_; }  // NOLINT
  TrackedPart(const TrackedPart&) = default;

 private:
  template <class T, class Owner>
  friend class Tracked;
  explicit TrackedPart(float v) : v_(v) {}
  TrackedPart& operator=(const TrackedPart&) = default;
  float v_;
};

// A Vector2 whose parts read as floats but are written only as a whole.
template <class Owner>
class Tracked<Vector2, Owner> {
 public:
  Tracked(Owner* owner, Vector2 value = {}) : x(value.x), y(value.y), owner_(owner) {}  // NOLINT
  Tracked(const Tracked& other) : x(other.x), y(other.y) {}
  Tracked& operator=(const Tracked& other) { return *this = other.get(); }
  [[gnu::noinline]] Tracked& operator=(Vector2 value) {
    if (x.v_ == value.x && y.v_ == value.y) return *this;
    x.v_ = value.x;
    y.v_ = value.y;
    if (owner_) owner_->FieldChanged();
    return *this;
  }

  operator Vector2() const { return {x.v_, y.v_}; }  // NOLINT
  Vector2 get() const { return {x.v_, y.v_}; }
  float magnitude() const { return get().magnitude(); }
  float sqrMagnitude() const { return get().sqrMagnitude(); }
  Vector2 normalized() const { return get().normalized(); }

  friend bool operator==(const Tracked& a, const Tracked& b) { return a.get() == b.get(); }
  friend bool operator==(const Tracked& a, Vector2 b) { return a.get() == b; }

  TrackedPart x;
  TrackedPart y;

 private:
  Owner* owner_ = nullptr;
};

// The same for a Vector3, which is also moved by steps (`t->localPosition += step;`).
template <class Owner>
class Tracked<Vector3, Owner> {
 public:
  Tracked(Owner* owner, Vector3 value = {}) : x(value.x), y(value.y), z(value.z), owner_(owner) {}  // NOLINT
  Tracked(const Tracked& other) : x(other.x), y(other.y), z(other.z) {}
  Tracked& operator=(const Tracked& other) { return *this = other.get(); }
  [[gnu::noinline]] Tracked& operator=(Vector3 value) {
    if (x.v_ == value.x && y.v_ == value.y && z.v_ == value.z) return *this;
    x.v_ = value.x;
    y.v_ = value.y;
    z.v_ = value.z;
    if (owner_) owner_->FieldChanged();
    return *this;
  }
  Tracked& operator+=(Vector3 step) { return *this = get() + step; }
  Tracked& operator-=(Vector3 step) { return *this = get() - step; }
  Tracked& operator*=(float s) { return *this = get() * s; }
  // One part changed, the others kept.
  Tracked& SetX(float v) { return *this = Vector3{v, y.v_, z.v_}; }
  Tracked& SetY(float v) { return *this = Vector3{x.v_, v, z.v_}; }
  Tracked& SetZ(float v) { return *this = Vector3{x.v_, y.v_, v}; }

  operator Vector3() const { return {x.v_, y.v_, z.v_}; }  // NOLINT
  operator Vector2() const { return {x.v_, y.v_}; }        // NOLINT: as a Vector3 reads
  Vector3 get() const { return {x.v_, y.v_, z.v_}; }
  float magnitude() const { return get().magnitude(); }
  float sqrMagnitude() const { return get().sqrMagnitude(); }
  Vector3 normalized() const { return get().normalized(); }

  friend bool operator==(const Tracked& a, const Tracked& b) { return a.get() == b.get(); }
  friend bool operator==(const Tracked& a, Vector3 b) { return a.get() == b; }

  TrackedPart x;
  TrackedPart y;
  TrackedPart z;

 private:
  Owner* owner_ = nullptr;
};

}  // namespace engine
