/*
 * Does the rotation and matrix arithmetic as pure functions with no shared state. Angles in
 * degrees become half-angle quaternions in AngleAxis, and products chain them with the right-hand
 * factor acting first. TRS turns such a rotation into matrix columns, matrix products chain in the
 * same order, and inverse undoes an affine matrix. Rotations are expected to have unit length.
 */
#include "platform/engine/Math.h"

#include <algorithm>

namespace engine {

namespace {
// fmod keeps the sign of its input, so -30 becomes 330 by the added turn. Results within 1e-4 of a
// full turn snap to 0, which also catches a tiny negative that rounds up to 360.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f - 1e-4f) r = 0.0f;
  return r;
}
}  // namespace

Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expands q into its rotation matrix and multiplies v by it. This form assumes a unit quaternion;
// other lengths distort the result.
Vector3 operator*(Quaternion q, Vector3 v) {
  float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.normalized();
  // A quaternion stores half the angle: 90 degrees about z gives roughly {0, 0, 0.7071, 0.7071}.
  float h = deg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
  Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
  Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
  // The rightmost factor acts first, hence z, x, y. eulerAngles relies on this exact order.
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  // rRC is row R, column C of the rotation matrix. For the y * x * z order r12 is -sin(x), and the
  // other four terms share a factor cos(x) that cancels inside atan2.
  float r12 = 2 * (y * z - x * w);
  float r02 = 2 * (x * z + y * w);
  float r22 = 1 - 2 * (x * x + y * y);
  float r10 = 2 * (x * y + z * w);
  float r11 = 1 - 2 * (x * x + z * z);
  // Rounding can push r12 slightly past 1, where asin would return NaN.
  float ex = std::asin(std::clamp(-r12, -1.0f, 1.0f));
  float ey = 0.0f;
  float ez = 0.0f;
  // Within about 0.8 degrees of x = ±90, cos(x) is too small for the ratios below to be
  // meaningful.
  if (std::fabs(r12) < 0.9999f) {
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  } else {
    // Gimbal lock: fold the whole turn into y.
    float r00 = 1 - 2 * (y * y + z * z);
    float r20 = 2 * (x * z - y * w);
    ey = std::atan2(-r20, r00);
  }
  return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping b takes the shorter arc.
  if (cosom < 0.0f) {
    cosom = -cosom;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  float k0 = 1.0f - t;
  float k1 = t;
  // Nearly parallel inputs would divide by a sine close to zero, so they keep the linear weights
  // and rely on the normalisation below.
  if (cosom < 0.9995f) {
    float omega = std::acos(cosom);
    float sinom = std::sin(omega);
    k0 = std::sin((1.0f - t) * omega) / sinom;
    k1 = std::sin(t * omega) / sinom;
  }
  Quaternion r{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1};
  float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  return n > 0.0f ? Quaternion{r.x / n, r.y / n, r.z / n, r.w / n} : identity();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  // The cutoff equals about 0.16 degrees, so smaller differences read as 0.
  if (d > 1.0f - 1e-6f) return 0.0f;  // float noise near identical rotations
  return std::acos(std::min(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
  Matrix4x4 out;
  // Each column is the image of one axis, so a point is scaled, then rotated, then moved.
  Vector3 cx = r * Vector3{1, 0, 0} * s.x;
  Vector3 cy = r * Vector3{0, 1, 0} * s.y;
  Vector3 cz = r * Vector3{0, 0, 1} * s.z;
  out.m[0] = cx.x; out.m[1] = cx.y; out.m[2] = cx.z; out.m[3] = 0;
  out.m[4] = cy.x; out.m[5] = cy.y; out.m[6] = cy.z; out.m[7] = 0;
  out.m[8] = cz.x; out.m[9] = cz.y; out.m[10] = cz.z; out.m[11] = 0;
  out.m[12] = t.x; out.m[13] = t.y; out.m[14] = t.z; out.m[15] = 1;
  return out;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      // Element (row, column) sits at m[column * 4 + row]. The product applies b first, then a.
      for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[c * 4 + k];
      r.m[c * 4 + row] = sum;
    }
  }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  // Affine inverse: invert the 3x3 part, then the translation.
  const float* a = m;
  float det = a[0] * (a[5] * a[10] - a[9] * a[6]) - a[4] * (a[1] * a[10] - a[9] * a[2]) +
              a[8] * (a[1] * a[6] - a[5] * a[2]);
  Matrix4x4 r;
  // The determinant is the product of the scales, so a uniform scale below 0.0001 already lands
  // here. r is still the identity apart from the translation.
  if (std::fabs(det) < 1e-12f) {
    // A zero scale has no inverse; keep the translation part so points still map somewhere sane.
    r.m[12] = -a[12]; r.m[13] = -a[13]; r.m[14] = -a[14];
    return r;
  }
  float id = 1.0f / det;
  r.m[0] = (a[5] * a[10] - a[9] * a[6]) * id;
  r.m[4] = -(a[4] * a[10] - a[8] * a[6]) * id;
  r.m[8] = (a[4] * a[9] - a[8] * a[5]) * id;
  r.m[1] = -(a[1] * a[10] - a[9] * a[2]) * id;
  r.m[5] = (a[0] * a[10] - a[8] * a[2]) * id;
  r.m[9] = -(a[0] * a[9] - a[8] * a[1]) * id;
  r.m[2] = (a[1] * a[6] - a[5] * a[2]) * id;
  r.m[6] = -(a[0] * a[6] - a[4] * a[2]) * id;
  r.m[10] = (a[0] * a[5] - a[4] * a[1]) * id;
  r.m[3] = r.m[7] = r.m[11] = 0;
  r.m[15] = 1;
  Vector3 t{a[12], a[13], a[14]};
  // From p' = A * p + t follows p = A⁻¹ * p' - A⁻¹ * t, so the translation needs the finished 3x3
  // part.
  Vector3 it = r.MultiplyVector(t);
  r.m[12] = -it.x; r.m[13] = -it.y; r.m[14] = -it.z;
  return r;
}

}  // namespace engine
