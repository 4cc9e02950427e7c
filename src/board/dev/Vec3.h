#pragma once

#include <algorithm>
#include <cmath>

namespace simmer {

/// A point or a direction in space: the world's plane and a depth.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return a + b * -1; }
  friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

  float Length() const { return std::hypot(x, y, z); }
  Vec3 Normalized() const { return Length() == 0 ? *this : *this * (1 / Length()); }
  /// In radians, between two unit vectors.
  float AngleTo(Vec3 other) const { return std::acos(std::clamp(Dot(*this, other), -1.f, 1.f)); }

  /// This unit vector turned towards another, by at most `radians`.
  Vec3 TurnedTowards(Vec3 wanted, float radians) const {
    if (AngleTo(wanted) <= radians) return wanted;
    Vec3 side = wanted - *this * Dot(*this, wanted);
    // Straight behind, any way round will do.
    if (side.Length() == 0) side = x == 0 && y == 0 ? Vec3{0, 1, 0} : Vec3{-y, x, 0};
    return (*this * std::cos(radians) + side.Normalized() * std::sin(radians)).Normalized();
  }
};

}  // namespace simmer
