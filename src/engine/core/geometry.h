#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace patience {

/// Points, sizes and offsets. Depth is never a coordinate: draw order decides what is in front.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Linear interpolation; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Equality within the rounding error of single precision.
inline bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f);
}

/// An axis-aligned rectangle from its smallest corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 center, Vec2 size) {
    return Between(center - size / 2.f, center + size / 2.f);
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  Rect Intersection(const Rect& other) const {
    return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  /// Overlaps or touches: a rectangle of no width on another's edge meets it.
  bool Meets(const Rect& other) const {
    return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height &&
           other.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float value) { return {value, value, value, value}; }
  bool operator==(const Insets&) const = default;
};

/// A map of the plane: where it takes the two axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator()(Vec2 point) const { return origin + Vector(point); }
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), (*this)(inner.origin)};
  }
  float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

  /// A map that flattens the plane has no inverse; it answers one that takes all to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    const float k = determinant == 0 ? 0 : 1 / determinant;
    Affine inverse{Vec2{yAxis.y, -xAxis.y} * k, Vec2{-yAxis.x, xAxis.x} * k, {0, 0}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// The smallest upright rectangle that holds the mapped `rect`.
  Rect Bounds(const Rect& rect) const {
    return Rect::Around((*this)(rect.Center()),
                        glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
  }
};

/// A colour with straight alpha; each channel runs from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace patience
