/*
 * Holds the longer quaternion routines: building a rotation from a direction, blending two
 * rotations and reading angles back. They return unit quaternions or degrees, and fall back to
 * fixed results where a length is too small to divide by.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m <= Mathf::Epsilon) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // Forward is parallel to up, so their cross product vanished. The z axis is tried instead, and
    // if forward lies along z as well, the x axis is used.
    if (r == Vector3::zero()) {
        // Looking straight along up: any right vector works; keep it stable.
        r = Vector3::Cross(Vector3::forward(), f).normalized();
        if (r == Vector3::zero()) r = Vector3::right();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root of a sum that is large for its case, so the division by s stays
    // stable. Turning to face (0,0,-1) gives diagonal -1, 1, -1 and trace -1; the m11 branch gets
    // s = 4 and yields (0,1,0,0), half a turn about y.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosom = Dot(a, b);
    // q and -q are the same rotation; flipping one when the dot product is negative takes the
    // shorter way round.
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0, s1;
    // For nearly equal rotations sinom approaches zero, so plain linear weights are used. This
    // also keeps a dot product rounded above 1 away from acos.
    if (1.0f - cosom > 1e-6f) {
        float omega = std::acos(cosom), sinom = std::sin(omega);
        s0 = std::sin((1.0f - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    } else {
        s0 = 1.0f - t;
        s1 = t;
    }
    return Quaternion{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z,
                      s0 * a.w + s1 * b.w}
        .normalized();
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): x from the pitch term, then y and z.
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can push sinx slightly past 1, where asin returns NaN, so the pitch is pinned to 90
    // degrees with the sign kept.
    float ex = std::fabs(sinx) >= 1.0f ? std::copysign(Mathf::PI / 2, sinx) : std::asin(sinx);
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    // Negative angles gain a full turn, so -90 is reported as 270.
    auto wrap = [](float d) { return d < 0 ? d + 360.0f : d; };
    return {wrap(ex * Mathf::Rad2Deg), wrap(ey * Mathf::Rad2Deg), wrap(ez * Mathf::Rad2Deg)};
}

}  // namespace engine
