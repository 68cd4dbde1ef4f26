#pragma once
// A keyed curve (Hermite segments between keys), evaluated at a fraction 0-1 to give an eased
// fraction: custom eases for tweens and the spin curves of wheels.
#include <vector>

namespace engine {

class TweenCurve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    TweenCurve() = default;
    // Keys in any order; they are kept sorted by time (a later key at the same time wins).
    explicit TweenCurve(std::vector<Key> keys);

    // Straight line, and an S-curve with flat ends, between two keys.
    static TweenCurve Linear(float t0, float v0, float t1, float v1);
    static TweenCurve EaseInOut(float t0, float v0, float t1, float v1);

    void AddKey(Key key);
    void AddKey(float time, float value) { AddKey(Key{time, value, 0, 0}); }
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // Holds the first and last values outside the keyed range; 0 with no keys.
    float Evaluate(float time) const;

  private:
    std::vector<Key> keys_;
};

}  // namespace engine
