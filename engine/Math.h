#pragma once
// Small value types shared by the scene, the screen and the tweens.

#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

/// A rotation as a unit quaternion; the default is the identity.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
};

/// Colour with components in 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

/// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
