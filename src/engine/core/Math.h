#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace simmer {

/// A point or a size. Everywhere in the game x points right and y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  float Length() const { return std::sqrt(x * x + y * y); }
  Vec2 Normalized() const { return *this == Vec2{} ? Vec2{} : *this / Length(); }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// The unit vector `degrees` anticlockwise from the x axis.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  friend constexpr bool operator==(Rect, Rect) = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(Rect o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  constexpr Rect Intersection(Rect o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
};

/// Distances from the four edges, written in content as "left top right bottom".
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  friend constexpr bool operator==(Insets, Insets) = default;
};

/// Straight (not premultiplied) colour with channels from 0 to 1; white unless said otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// Maps points of one space into another: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  /// Scales, then turns anticlockwise, then moves.
  static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 d = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {d * scale.x, Vec2{-d.y, d.x} * scale.y, position};
  }

  constexpr Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  constexpr Vec2 operator*(Vec2 point) const { return Vector(point) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), *this * inner.origin};
  }

  /// The smallest upright box around the mapped rectangle.
  constexpr Rect Bounds(Rect r) const {
    const Vec2 first = *this * r.min;
    return Rect{first, first}
        .Including(*this * r.max)
        .Including(*this * Vec2{r.min.x, r.max.y})
        .Including(*this * Vec2{r.max.x, r.min.y});
  }

  /// A map that has collapsed to a line or a point has no inverse, and sends everything to the origin.
  constexpr Affine Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
};

}  // namespace simmer
