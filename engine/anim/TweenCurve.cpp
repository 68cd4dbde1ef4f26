/*
 * Stores keys and samples the cubic between the two that surround a time. Construction goes
 * through AddKey, which keeps the keys sorted with one per time; Evaluate needs that order for its
 * search and the distinct times for its division.
 */
#include "engine/anim/TweenCurve.h"

#include <algorithm>

namespace engine {

TweenCurve::TweenCurve(std::vector<Key> keys) {
    for (const Key& k : keys) AddKey(k);
}

TweenCurve TweenCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return TweenCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

TweenCurve TweenCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return TweenCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void TweenCurve::AddKey(Key key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Key& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time)
        *it = key;
    else
        keys_.insert(it, key);
}

float TweenCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // For a time strictly between the end keys, hi is the first key after it and has a
    // predecessor. With keys at 0, 1 and 2, time 1.5 gives a at 1, b at 2 and s = 0.5.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    const Key& b = *hi;
    const Key& a = *(hi - 1);
    float dt = b.time - a.time;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
