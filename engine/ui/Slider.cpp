/*
 * Turns pointer positions into values and values into anchors. A press or drag goes through
 * UpdateDrag, which finds a fraction from 0 to 1 along the track, then through SetNormalizedValue
 * to Set. Set is the one place that writes value_: it limits the value, redraws and then notifies.
 * UpdateVisuals takes the opposite path, from value_ back to a fraction that places the fill and
 * the handle.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float v) {
    min_ = v;
    // Runs the current value through the new limit: raising the minimum from 0 to 5 with the value
    // at 3 moves it to 5 and notifies listeners.
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (max_ == min_) return 0;
    return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(v)));
}

void Slider::Set(float v, bool notify) {
    // The limits may be given in either order, so they are sorted before clamping.
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    float nv = Mathf::Clamp(v, lo, hi);
    if (whole_) nv = std::round(nv);
    bool changed = nv != value_;
    value_ = nv;
    // Redrawn before the event, so a listener finds value_ and the rectangles already up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::SetFillRect(RectTransform* rt) {
    fill_ = Ref<RectTransform>(rt);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    handle_ = Ref<RectTransform>(rt);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* f = fill_.get()) {
        // Starts from the full parent and changes one edge on the sliding axis. At 0.25 the fill
        // spans 0 to 0.25, or 0.75 to 1 when reversed.
        Vector2 amin{0, 0}, amax{1, 1};
        if (reversed())
            (a == 0 ? amin.x : amin.y) = 1 - n;
        else
            (a == 0 ? amax.x : amax.y) = n;
        f->SetAnchors(amin, amax);
    }
    if (RectTransform* h = handle_.get()) {
        // Both anchors get the same position on the sliding axis, so the handle sits at a point
        // there and stretches across the other axis.
        Vector2 amin{0, 0}, amax{1, 1};
        float pos = reversed() ? 1 - n : n;
        (a == 0 ? amin.x : amin.y) = pos;
        (a == 0 ? amax.x : amax.y) = pos;
        h->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The pointer is read against the area the fill or the handle moves in.
    RectTransform* area = nullptr;
    // The handle's parent comes first, then the fill's, then the slider's own rectangle.
    if (RectTransform* h = handle_.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fill_.get()) area = f->parentRect();
    if (!area) area = gameObject()->GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->WorldRect();
    float size = axis() == 0 ? r.width : r.height;
    // An area with no extent gives no fraction, so the value stays as it is.
    if (size <= 0) return;
    float t = axis() == 0 ? (e.position.x - r.x) / size : (e.position.y - r.y) / size;
    t = Mathf::Clamp01(t);
    // Undoes the flip made in UpdateVisuals, so the handle lands under the pointer.
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base runs first, so the pressed state and selection are handled before the value
    // changes.
    Selectable::OnPointerDown(e);
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // Lets a drag begin at once, without first travelling the threshold distance.
    e.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !IsInteractable())
        return;
    UpdateDrag(e);
}

RectTransform* Slider::fillRect() const {
    return fill_.get();
}

RectTransform* Slider::handleRect() const {
    return handle_.get();
}

}  // namespace engine
