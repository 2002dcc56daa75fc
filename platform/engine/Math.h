/*
 * Provides small value types whose operations return new values, apart from the compound
 * assignments. Interpolation in the vector, colour and quaternion types goes through
 * Mathf::Clamp01, so it stops at its end points. Vector2 and Vector3 convert into each other
 * implicitly, and their equality is tolerant rather than exact. Quaternions hold rotations and
 * Matrix4x4 combines them with scale and translation; the longer operations of both are defined in
 * Math.cpp.
 */
#pragma once
// Small vector, rotation and colour types in single precision, with the engine's conventions:
// Euler angles in degrees, rotations applied about z, then x, then y.
#include <cmath>
#include <cstdint>

namespace engine {

struct Mathf final {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 57.29578f;
  // The smallest positive single-precision value, a denormal. It is far too small to serve as a
  // general comparison tolerance; see Approximately.
  static constexpr float Epsilon = 1.401298e-45f;
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  // t is clamped, so Lerp(0, 10, 1.5) is 10 where LerpUnclamped gives 15.
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Lands exactly on the target once it is within maxDelta: from 3 towards 10 by 5 gives 8, then
  // 10. A negative maxDelta moves away from the target.
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
  // Zero counts as positive and gives 1, not 0.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Abs(float v) { return std::fabs(v); }
  // The tolerance grows with the larger operand: at 1000 it is 0.001. The Epsilon term is a floor
  // that makes 0 equal 0 under the strict comparison, yet 0 and 1e-7 still differ.
  static bool Approximately(float a, float b) {
    float m = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * m, Epsilon * 8.0f);
  }
  // floor makes negative input wrap upwards: Repeat(-1, 3) is 2. The clamp absorbs rounding at the
  // ends. length must be positive, since it is a divisor and the upper bound.
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  // Folds a sawtooth of twice the length into a triangle wave: with length 3, t = 4 gives 3 - |4 -
  // 3| = 2.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
  }
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. As
  // in the two conversions below, the value must fit an int, or the cast is undefined.
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
  // Rounds towards negative infinity, so -0.5 gives -1 where a plain cast would give 0.
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
};

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
  float sqrMagnitude() const { return x * x + y * y; }
  // Vectors no longer than 1e-5 give zero instead of a division by almost nothing, so callers
  // can't count on a unit result.
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d{target.x - current.x, target.y - current.y};
    float m = d.magnitude();
    // The zero test matters when maxDelta is negative: without it, coinciding points would divide
    // 0 by 0. A normal step from (0, 0) towards (3, 4) by 1 gives (0.6, 0.8).
    if (m <= maxDelta || m == 0.0f) return target;
    return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta};
  }
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Equality with the engine's tolerance, as game code compares positions with ==.
  friend bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Widening sets z to 0, so a round trip through Vector2 loses the depth.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the engine's
  // Drops z silently: a Vector3 passed to a Vector2 function, such as Vector2::Distance, is
  // measured in the xy plane.
  constexpr operator Vector2() const { return {x, y}; }      // NOLINT
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static float Distance(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude(); }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, as swapping the arguments negates the result. right() crossed with up() gives
  // forward().
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
    float m = d.magnitude();
    if (m <= maxDelta || m == 0.0f) return target;
    return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta, current.z + d.z / m * maxDelta};
  }
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // True for points less than 1e-5 apart. Such equality isn't transitive, so it doesn't suit
  // hashing or sorting keys.
  friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

// The default value is the identity rotation. Members are stored as given, without normalisation,
// so code that fills them directly must keep the length at 1.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;
  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  // Degrees, applied about z, then x, then y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  // The axis may have a length other than 1, as it is normalised first.
  static Quaternion AngleAxis(float deg, Vector3 axis);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // This is the conjugate, which equals the inverse only for a unit quaternion.
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // Degrees from 0 to 180, ignoring the direction of the turn.
  static float Angle(Quaternion a, Quaternion b);
  Vector3 eulerAngles() const;  // each in [0, 360)
  friend Quaternion operator*(Quaternion a, Quaternion b);
  friend Vector3 operator*(Quaternion q, Vector3 v);
};

// Channels are floats with 1 as full intensity, and nothing clamps them. The default is opaque
// black, unlike clear(), whose alpha is 0.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // A slightly warm yellow, 235/255 green and 4/255 blue, so it doesn't equal {1, 1, 0, 1}.
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  // Alpha is blended like the other channels, without premultiplying: halfway from clear() to
  // white() is half-transparent grey, not white.
  static Color Lerp(Color x, Color y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  friend bool operator==(Color p, Color q) {
    return std::fabs(p.r - q.r) < 1e-5f && std::fabs(p.g - q.g) < 1e-5f && std::fabs(p.b - q.b) < 1e-5f &&
           std::fabs(p.a - q.a) < 1e-5f;
  }
};

// Column-major 4x4 affine matrix for composing transforms.
struct Matrix4x4 {
  // Starts as the identity. Elements 0-2, 4-6 and 8-10 are the axis columns and 12-14 the
  // translation. The bottom row must stay 0, 0, 0, 1, because the multiply functions don't read it
  // and inverse assumes it.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  Matrix4x4 inverse() const;
  // For positions: the translation is added. MultiplyVector leaves it out, which suits directions
  // and offsets, but still applies scale.
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace engine
