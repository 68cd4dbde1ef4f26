/*
 * Adds a range, a value and a direction to the press and selection handling of Selectable. The
 * setters end in Set or UpdateVisuals, which keep the value within its limits and the two
 * rectangles in step with it. Pointer input joins the same path through UpdateDrag.
 */
#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle and a handle, set by
// pressing or dragging along it.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); raises onValueChanged when it changes.
    void SetValue(float v);
    // Limits and redraws just as SetValue does, but does not raise the event.
    void SetValueWithoutNotify(float v);
    // From 0 to 1 between the limits, and 0 when they are equal.
    float normalizedValue() const;
    // Clamps to 0..1 first. With limits 10 and 20, 0.25 gives 12.5, or 13 with whole numbers.
    void SetNormalizedValue(float v);
    Event<float>& onValueChanged() { return onValueChanged_; }

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* rt);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rt);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

  private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    // True when the value grows towards the left or the bottom, where fractions are flipped.
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    // 0 slides along x, 1 along y.
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    // Either rectangle may be unset; the slider then works with what remains.
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    Event<float> onValueChanged_;
};

}  // namespace engine
