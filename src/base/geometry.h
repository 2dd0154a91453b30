#pragma once

namespace curio {

using Seconds = double;

inline constexpr double kPi = 3.14159265358979323846;

constexpr double Radians(double degrees) { return degrees * kPi / 180; }

// A point, an offset or a pair of factors. x grows to the right and y downwards.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr bool operator==(const Vec2&) const = default;
};

double Distance(Vec2 a, Vec2 b);

struct Size {
  double w = 0;
  double h = 0;

  constexpr Vec2 Center() const { return {w / 2, h / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

// (x, y) is the top-left corner. All but Normalized expect a size that is not negative.
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  static constexpr Rect Centered(Size size, Vec2 center = {}) {
    return {center.x - size.w / 2, center.y - size.h / 2, size.w, size.h};
  }

  constexpr double Right() const { return x + w; }
  constexpr double Bottom() const { return y + h; }
  constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
  constexpr bool operator==(const Rect&) const = default;

  // The same area, with a negative size turned into a positive one.
  Rect Normalized() const;
  // Empty when the two do not overlap.
  Rect Intersection(const Rect& other) const;
  bool Intersects(const Rect& other) const { return !Intersection(other).IsEmpty(); }
};

// Channels from 0 to 1. White, the default, leaves what it tints unchanged.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;

  static constexpr Color Grey(double level) { return {level, level, level}; }

  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace curio
