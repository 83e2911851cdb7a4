// SPDX-License-Identifier: MIT
#pragma once
// Small value types shared by the whole engine: vectors, rotations, affine maps, colours,
// rectangles.
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    Vec3 Normalized() const {
        float l = Length();
        return l > 0 ? *this / l : Vec3{};
    }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Rotation as a unit quaternion.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quat Identity() { return {}; }
    // Degrees, applied z then x then y, as scene editors usually show them.
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat AngleAxis(float deg, Vec3 axis);
    friend constexpr bool operator==(Quat a, Quat b) = default;
    Quat Inverse() const { return {-x, -y, -z, w}; }
};

inline Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline Vec3 operator*(Quat q, Vec3 v) {
    Vec3 u{q.x, q.y, q.z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vec3::Cross(u, t);
}

inline Quat Quat::AngleAxis(float deg, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float half = deg * kPi / 360.0f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

inline Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

// An affine map p -> linear * p + origin in three dimensions, the linear part kept as the
// images of the three unit axes: composes turns, offsets and scales, non-uniform scale
// under a turn included.
struct Affine {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    Vec3 origin;

    // Scale first, then the turn, then the offset.
    static Affine Pose(Vec3 position, Quat rotation, Vec3 scale);
    // The map that undoes Pose; an axis scaled to nothing maps to zero along it.
    static Affine InversePose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 ApplyLinear(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Apply(Vec3 p) const { return origin + ApplyLinear(p); }
    // Applies `b` first, then `a`.
    friend Affine operator*(const Affine& a, const Affine& b) {
        return {a.ApplyLinear(b.x), a.ApplyLinear(b.y), a.ApplyLinear(b.z), a.Apply(b.origin)};
    }
};

// The images of the unit axes under a rotation (the same values as q * axis, with fewer steps).
inline Affine RotationAxes(Quat q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)},
            {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)},
            {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)},
            {}};
}

inline Affine Affine::Pose(Vec3 position, Quat rotation, Vec3 scale) {
    Affine m = RotationAxes(rotation);
    m.x = m.x * scale.x;
    m.y = m.y * scale.y;
    m.z = m.z * scale.z;
    m.origin = position;
    return m;
}

inline Affine Affine::InversePose(Vec3 position, Quat rotation, Vec3 scale) {
    const auto inv = [](float s) { return s != 0 ? 1 / s : 0.0f; };
    const Vec3 k{inv(scale.x), inv(scale.y), inv(scale.z)};
    const auto unscale = [k](Vec3 v) { return Vec3{v.x * k.x, v.y * k.y, v.z * k.z}; };
    Affine m = RotationAxes(rotation.Inverse());
    m.x = unscale(m.x);
    m.y = unscale(m.y);
    m.z = unscale(m.z);
    m.origin = -m.ApplyLinear(position);
    return m;
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend constexpr bool operator==(Color, Color) = default;
    static Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine
