/*
 * Blends a value of type T from the one read at the start to a target and hands the result to a
 * setter. Begin fixes the two ends, then Apply computes a value from them for the given progress
 * and loop. The arithmetic goes through TweenTraits, so a new type needs a specialization with
 * Lerp, Add and Sub.
 */
#pragma once
// A tween of one value reached through a getter and a setter: floats, vectors, colours and
// rotations. The start value is read when the delay is over.
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// How a tweened type is blended; eases that overshoot need the unclamped forms.
template <class T>
struct TweenTraits;

// Lerp does not clamp t: from 0 to 10, t = 1.1 gives 11.
template <>
struct TweenTraits<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
};

template <>
struct TweenTraits<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
};

template <>
struct TweenTraits<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
};

// Channels are not clamped either, so an overshooting ease or a relative end can leave the 0 to 1
// range.
template <>
struct TweenTraits<Color> {
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
};

template <>
struct TweenTraits<Quaternion> {
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    // Order matters for rotations. Sub(a, b) is the turn that, applied on the right of b, gives a,
    // so Add(b, Sub(a, b)) returns to a.
    static Quaternion Add(Quaternion a, Quaternion b) { return a * b; }
    static Quaternion Sub(Quaternion a, Quaternion b) { return Quaternion::Inverse(b) * a; }
};

template <class T>
class TweenValue : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // target_ starts as the given end, so endValue() has a value before Begin has run.
    TweenValue(Getter getter, Setter setter, T end, float duration)
        : Tween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          target_(end) {}

    const T& startValue() const { return start_; }
    const T& endValue() const { return target_; }

  protected:
    void Begin() override {
        start_ = getter_();
        // A relative end is an offset: start 2 and end 3 give the target 5.
        target_ = relative() ? TweenTraits<T>::Add(start_, end_) : end_;
    }
    // For an incremental float from 0 to 10, loop 2 at eased 0.5 has change 10 and from 20, and
    // sets 25.
    void Apply(float eased, int loop) override {
        T from = start_;
        if (loop > 0 && loopMode() == LoopType::Incremental) {
            // Each loop adds the whole change once more.
            T change = TweenTraits<T>::Sub(target_, start_);
            // Rotations are composed one loop at a time, so the cost grows with the loop number.
            if constexpr (std::is_same_v<T, Quaternion>) {
                for (int i = 0; i < loop; ++i) from = TweenTraits<T>::Add(from, change);
            } else {
                // Multiplies the change by the loop count using the traits alone: change minus
                // itself is zero, and an unclamped Lerp from zero at t = loop gives change * loop.
                from = TweenTraits<T>::Add(
                    from, TweenTraits<T>::Lerp(TweenTraits<T>::Sub(change, change), change,
                                               static_cast<float>(loop)));
            }
            setter_(TweenTraits<T>::Lerp(from, TweenTraits<T>::Add(from, change), eased));
            return;
        }
        setter_(TweenTraits<T>::Lerp(from, target_, eased));
    }

  private:
    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T target_;
};

}  // namespace engine
