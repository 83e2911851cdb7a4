// SPDX-License-Identifier: MIT
#include "engine/physics/ColliderSlot.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Tests placed shapes for overlap with each other and for the point where a ray enters them.
// Spheres and capsules are handled as a point or segment with a radius, boxes as a centre, a
// rotation and half edge lengths, which leaves only box against capsule to Bullet's solver. The
// functions read the slots and keep no state. Ray directions must have unit length; a ray that
// starts inside a shape does not hit it, and a miss leaves t and n as they were.
btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }

// Closest points between segments p1q1 and p2q2 (either may be a point); returns the squared
// distance.
float SegmentSegmentDistance2(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vec3::Dot(d1, d1), e = Vec3::Dot(d2, d2), f = Vec3::Dot(d2, r);
    constexpr float kEps = 1e-12f;
    float s = 0, t = 0;
    if (a <= kEps && e <= kEps) {
        // both points
    } else if (a <= kEps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vec3::Dot(d1, r);
        if (e <= kEps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vec3::Dot(d1, d2);
            // Zero for parallel segments, where many pairs are equally close; s = 0 is then taken
            // and t fitted to it.
            const float denom = a * e - b * b;
            s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // The best t for this s. When it falls outside 0..1 it is clamped and s is worked out
            // again for that end. Example: (0,0,0)-(4,0,0) and (1,3,0)-(1,1,0) give s = 0.25 and t
            // = 1.5; t becomes 1, s stays 0.25, and the squared distance is 1.
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return Vec3::Dot(diff, diff);
}

// Separating-axis test of two oriented boxes; touching counts as overlapping.
bool BoxBox(const ColliderSlot& a, const ColliderSlot& b) {
    const Vec3 A[3] = {a.rotation * Vec3{1, 0, 0}, a.rotation * Vec3{0, 1, 0}, a.rotation * Vec3{0, 0, 1}};
    const Vec3 B[3] = {b.rotation * Vec3{1, 0, 0}, b.rotation * Vec3{0, 1, 0}, b.rotation * Vec3{0, 0, 1}};
    const float* ea = a.dims;
    const float* eb = b.dims;
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vec3::Dot(A[i], B[j]);
            // Both sides of the edge test are then near 0, and rounding alone could report a gap;
            // the small addition tips it to overlap.
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;  // parallel edges give a zero cross
        }
    const Vec3 tw = b.position - a.position;
    const float t[3] = {Vec3::Dot(tw, A[0]), Vec3::Dot(tw, A[1]), Vec3::Dot(tw, A[2])};
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        // One axis with a gap proves the boxes apart. Two unturned boxes with half edges of 1 and
        // centres 2 apart give 2 against just over 2, so they overlap.
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        // R turns the centre offset from a's axes into b's.
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + eb[j]) return false;
    }
    // Boxes can be apart edge to edge with no face axis showing it, so the cross products of their
    // edges are tested as well.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            const float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// Solves t² + 2bt + cc = 0 and takes the smaller root, the entry. From (-3,0,0) along +x at a unit
// sphere in the origin: cc = 8, b = -3, h = 1, so t = 2 and n = (-1,0,0).
bool RaySphere(Vec3 c, float r, Vec3 o, Vec3 d, float& t, Vec3& n) {
    const Vec3 oc = o - c;
    const float cc = Vec3::Dot(oc, oc) - r * r;
    if (cc <= 0) return false;  // starts inside
    const float b = Vec3::Dot(oc, d);
    if (b >= 0) return false;  // pointing away
    const float h = b * b - cc;
    if (h < 0) return false;
    t = -b - std::sqrt(h);
    n = (o + d * t - c).Normalized();
    return true;
}

bool RayCapsule(Vec3 pa, Vec3 pb, float r, Vec3 o, Vec3 d, float& t, Vec3& n) {
    const Vec3 ba = pb - pa;
    const float baba = Vec3::Dot(ba, ba);
    // The ray's start is passed as a segment of no length.
    if (SegmentSegmentDistance2(o, o, pa, pb) <= r * r) return false;  // starts inside
    float best = -1;
    Vec3 bestN;
    if (baba > 1e-12f) {
        const Vec3 oa = o - pa;
        const float bard = Vec3::Dot(ba, d), baoa = Vec3::Dot(ba, oa);
        const float rdoa = Vec3::Dot(d, oa), oaoa = Vec3::Dot(oa, oa);
        // Near zero when the ray runs along the axis; it can then enter only through an end cap.
        const float a = baba - bard * bard;
        const float b = baba * rdoa - baoa * bard;
        const float c = baba * oaoa - baoa * baoa - r * r * baba;
        const float h = b * b - a * c;
        if (a > 1e-12f && h >= 0) {
            const float tc = (-b - std::sqrt(h)) / a;
            // Position along the axis, scaled so that 0 is pa and baba is pb. Outside that range
            // the hit lies on the endless cylinder but not on the capsule, and the caps decide.
            const float y = baoa + tc * bard;
            if (tc >= 0 && y > 0 && y < baba) {
                best = tc;
                const Vec3 p = o + d * tc;
                bestN = (p - (pa + ba * (y / baba))).Normalized();
            }
        }
    }
    for (Vec3 cap : {pa, pb}) {
        float tc;
        Vec3 nc;
        if (RaySphere(cap, r, o, d, tc, nc) && (best < 0 || tc < best)) {
            best = tc;
            bestN = nc;
        }
    }
    if (best < 0) return false;
    t = best;
    n = bestN;
    return true;
}

// Works in the box's own axes. Turning keeps lengths, so t holds in world space as well. The ray
// is inside the box from the last slab it enters to the first it leaves.
bool RayBox(const ColliderSlot& s, Vec3 o, Vec3 d, float& t, Vec3& n) {
    const Quat inv = s.rotation.Inverse();
    const Vec3 lo = inv * (o - s.position);
    const Vec3 ld = inv * d;
    const float lov[3] = {lo.x, lo.y, lo.z}, ldv[3] = {ld.x, ld.y, ld.z};
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    bool inside = true;
    for (int k = 0; k < 3; ++k) {
        const float h = s.dims[k];
        if (std::fabs(lov[k]) > h) inside = false;
        // Parallel to this pair of faces: either it misses for good or the pair sets no limit.
        if (std::fabs(ldv[k]) < 1e-12f) {
            if (std::fabs(lov[k]) > h) return false;
            continue;
        }
        float t1 = (-h - lov[k]) / ldv[k], t2 = (h - lov[k]) / ldv[k];
        float enterSign = -1;
        // A ray running towards negative values meets the +h face first, so the normal flips with
        // the swap. With h = 1, a start at 3 and direction -1, entry is at 2 and exit at 4.
        if (t1 > t2) {
            std::swap(t1, t2);
            enterSign = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = k;
            sign = enterSign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    // A negative tNear means the box lies behind the start.
    if (inside || axis < 0 || tNear < 0) return false;
    t = tNear;
    Vec3 ln{};
    if (axis == 0) ln.x = sign;
    if (axis == 1) ln.y = sign;
    if (axis == 2) ln.z = sign;
    n = s.rotation * ln;
    return true;
}

}  // namespace

bool ShapesOverlap(const ColliderSlot& a, const ColliderSlot& b) {
    using S = ColliderShape;
    const bool aRound = a.kind != S::Box, bRound = b.kind != S::Box;
    if (aRound && bRound) {
        // A sphere gets a zero half segment, so one distance test serves every round pair.
        const Vec3 ha = a.kind == S::Capsule ? a.SegmentHalf() : Vec3{};
        const Vec3 hb = b.kind == S::Capsule ? b.SegmentHalf() : Vec3{};
        const float r = a.dims[0] + b.dims[0];
        return SegmentSegmentDistance2(a.position - ha, a.position + ha, b.position - hb, b.position + hb) <= r * r;
    }
    if (a.kind == S::Box && b.kind == S::Box) return BoxBox(a, b);
    if (a.kind == S::Sphere || b.kind == S::Sphere) {
        const ColliderSlot& box = a.kind == S::Box ? a : b;
        const ColliderSlot& sphere = a.kind == S::Box ? b : a;
        const Vec3 d = box.rotation.Inverse() * (sphere.position - box.position);
        // The box's nearest point to the sphere's centre. With half edges of 1 and the centre at
        // (3,0,0) it is (1,0,0), so a radius of 2 or more overlaps.
        const Vec3 clamped{std::clamp(d.x, -box.dims[0], box.dims[0]), std::clamp(d.y, -box.dims[1], box.dims[1]),
                           std::clamp(d.z, -box.dims[2], box.dims[2])};
        const Vec3 gap = d - clamped;
        return Vec3::Dot(gap, gap) <= sphere.dims[0] * sphere.dims[0];
    }
    btGjkEpaSolver2::sResults result;
    btVector3 guess = ToBt(b.position - a.position);
    // Coinciding centres give the solver no direction to start from, so any fixed one is used.
    if (guess.fuzzyZero()) guess.setValue(1, 0, 0);
    const bool apart =
        btGjkEpaSolver2::Distance(a.shape.get(), a.BulletPose(), b.shape.get(), b.BulletPose(), guess, result);
    if (!apart) return true;  // the cores overlap (or the solver gave up on touching shapes)
    // The distance is measured between the shapes without their margins, so they meet once it is
    // down to the sum of both.
    return result.distance <= a.shape->getMargin() + b.shape->getMargin();
}

bool RayHitsShape(const ColliderSlot& s, Vec3 o, Vec3 d, float& t, Vec3& n) {
    switch (s.kind) {
        case ColliderShape::Sphere: return RaySphere(s.position, s.dims[0], o, d, t, n);
        case ColliderShape::Capsule:
            return RayCapsule(s.position - s.SegmentHalf(), s.position + s.SegmentHalf(), s.dims[0], o, d, t, n);
        case ColliderShape::Box: return RayBox(s, o, d, t, n);
    }
    return false;
}

// Half size of the upright box around the turned one: the absolute parts of its three turned half
// edges added up. Half edges 2, 1, 1 turned 90 degrees about z give 1, 2, 1.
Vec3 TurnedBoxExtents(const ColliderSlot& s) {
    Vec3 extent{};
    for (int k = 0; k < 3; ++k) {
        const Vec3 edge = s.rotation * (AxisVector(k) * s.dims[k]);
        extent = extent + Vec3{std::fabs(edge.x), std::fabs(edge.y), std::fabs(edge.z)};
    }
    return extent;
}

}  // namespace engine
