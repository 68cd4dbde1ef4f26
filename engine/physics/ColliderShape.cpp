/*
 * Builds world volumes with their bounds and decides whether two of them overlap. Spheres and
 * capsules are both a segment with a radius, which leaves three cases: box with box by separating
 * axes, segment with box by a search along the segment, and segment with segment in closed form.
 * Overlaps rejects on the bounds first, so a shape needs the bounds that the factory functions
 * fill in. Touching surfaces count as overlapping.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Squared distance between segments p1..q1 and p2..q2 (closest points of two segments).
float SegmentSegmentSqr(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    constexpr float kTiny = 1e-12f;
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) return r.sqrMagnitude();
    if (a <= kTiny) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float bb = Vector3::Dot(d1, d2);
            float denom = a * e - bb * bb;
            // Parallel segments give a denominator near zero; s = 0 will do there, since t and the
            // clamping below settle the rest.
            s = denom > kTiny ? Mathf::Clamp01((bb * f - c * e) / denom) : 0.0f;
            t = (bb * s + f) / e;
            // Clamping t moves the nearest point, so s is worked out again for that end. From
            // (0,0,0)-(4,0,0) to (1,2,0)-(4,5,0), s is first 0 and t is -0.5; t becomes 0, s
            // becomes 4/16 = 0.25, and the squared distance is 4.
            if (t < 0) {
                t = 0;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Mathf::Clamp01((bb - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

// Squared distance from a point to the box [-h, h] in the box's own space.
float PointBoxSqr(Vector3 p, Vector3 h) {
    float dx = std::max(std::fabs(p.x) - h.x, 0.0f);
    float dy = std::max(std::fabs(p.y) - h.y, 0.0f);
    float dz = std::max(std::fabs(p.z) - h.z, 0.0f);
    return dx * dx + dy * dy + dz * dz;
}

// The squared distance to a convex box along a segment is convex in the segment parameter, so a
// golden-section search finds its minimum; exactness to 1e-6 of the length is plenty here.
float SegmentBoxSqr(Vector3 a, Vector3 b, Vector3 h) {
    Vector3 d = b - a;
    if (d.sqrMagnitude() < 1e-12f) return PointBoxSqr(a, h);
    constexpr float kRatio = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
    float f1 = PointBoxSqr(a + d * x1, h), f2 = PointBoxSqr(a + d * x2, h);
    // A probe inside the box has distance 0, which nothing can beat, so the search stops early.
    for (int i = 0; i < 40 && f1 > 0 && f2 > 0; ++i) {
        if (f1 < f2) {
            // The golden ratio places the surviving probe exactly where the narrower interval
            // needs one, so each step costs a single new distance.
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = PointBoxSqr(a + d * x1, h);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = PointBoxSqr(a + d * x2, h);
        }
    }
    // The search never probes the segment's ends themselves, yet the minimum may lie there.
    return std::min({f1, f2, PointBoxSqr(a, h), PointBoxSqr(b, h)});
}

bool BoxBox(const ColliderShape& p, const ColliderShape& q) {
    Vector3 ax[3] = {p.rotation * Vector3::right(), p.rotation * Vector3::up(),
                     p.rotation * Vector3::forward()};
    Vector3 bx[3] = {q.rotation * Vector3::right(), q.rotation * Vector3::up(),
                     q.rotation * Vector3::forward()};
    float ha[3] = {p.halfExtents.x, p.halfExtents.y, p.halfExtents.z};
    float hb[3] = {q.halfExtents.x, q.halfExtents.y, q.halfExtents.z};
    Vector3 t = q.center - p.center;
    // The axis needs no normalising: its length scales both sides of the comparison alike.
    auto separated = [&](Vector3 axis) {
        if (axis.sqrMagnitude() < 1e-10f) return false;  // parallel edges: covered by face axes
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += ha[i] * std::fabs(Vector3::Dot(ax[i], axis));
            rb += hb[i] * std::fabs(Vector3::Dot(bx[i], axis));
        }
        return std::fabs(Vector3::Dot(t, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(ax[i]) || separated(bx[i])) return false;
    // Two boxes can pass each other edge to edge with no face axis between them, so the nine edge
    // cross products are tested too.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(ax[i], bx[j]))) return false;
    return true;
}

bool SweptBox(const ColliderShape& swept, const ColliderShape& box) {
    // In the box's own frame it is axis-aligned around the origin, as SegmentBoxSqr expects.
    Quaternion inv = Quaternion::Inverse(box.rotation);
    Vector3 a = inv * (swept.a - box.center), b = inv * (swept.b - box.center);
    return SegmentBoxSqr(a, b, box.halfExtents) <= swept.radius * swept.radius;
}

}  // namespace

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
    return Capsule(center, center, radius);
}

ColliderShape ColliderShape::Capsule(Vector3 a, Vector3 b, float radius) {
    ColliderShape s;
    s.kind = a == b ? Kind::Sphere : Kind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = std::fabs(radius);
    s.center = (a + b) * 0.5f;
    Vector3 r{s.radius, s.radius, s.radius};
    s.min = Vector3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - r;
    s.max = Vector3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + r;
    return s;
}

ColliderShape ColliderShape::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = center;
    // A mirrored object has a negative scale; negative half extents would turn the bounds inside
    // out and spoil the projected radii in BoxBox.
    s.halfExtents = Abs(halfExtents);
    s.rotation = rotation;
    s.a = s.b = center;
    // Extent of the rotated box along each world axis.
    Vector3 ex = Abs(rotation * Vector3{s.halfExtents.x, 0, 0});
    Vector3 ey = Abs(rotation * Vector3{0, s.halfExtents.y, 0});
    Vector3 ez = Abs(rotation * Vector3{0, 0, s.halfExtents.z});
    // Half extents (1,2,3) turned 90 degrees about y give (0,0,1) + (0,2,0) + (3,0,0) = (3,2,1).
    Vector3 e = ex + ey + ez;
    s.min = center - e;
    s.max = center + e;
    return s;
}

bool ColliderShape::Overlaps(const ColliderShape& o) const {
    if (!BoundsOverlap(o)) return false;
    bool boxA = kind == Kind::Box, boxB = o.kind == Kind::Box;
    if (boxA && boxB) return BoxBox(*this, o);
    // SweptBox takes the swept shape first, so the two sides trade places here.
    if (boxA) return SweptBox(o, *this);
    if (boxB) return SweptBox(*this, o);
    float r = radius + o.radius;
    return SegmentSegmentSqr(a, b, o.a, o.b) <= r * r;
}

bool ColliderShape::OverlapsSphere(Vector3 c, float r) const {
    return Overlaps(Sphere(c, r));
}

}  // namespace engine
