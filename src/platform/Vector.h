/*
 * Plain value types for positions, sizes and colours, whose operators return new values and leave
 * their operands alone. Equality is exact, component by component, with no tolerance for rounding.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0;
  float y = 0;

  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vector2 a, Vector2 b) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vector3 a, Vector3 b) = default;
  // Drops z, for callers that place a world position on the flat screen.
  Vector2 xy() const { return {x, y}; }
};

// A colour with channels from 0 to 1.
struct Color {
  // A default colour is opaque white, while the vectors default to zero.
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
  // Channels on a 0 to 255 scale.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    // The float divisor keeps the fraction: 128 gives about 0.502, where integer division would
    // give 0. Values outside 0 to 255 are not clamped.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  friend bool operator==(Color, Color) = default;
};

}  // namespace engine
