/*
 * Scrolls a content rectangle inside a viewport by dragging, inertia, elastic return or a
 * normalized position. Bounds and velocity are in world units; moves are divided by the scale of
 * the content's parent before they reach the anchored position. The drag handlers place the
 * content, while LateUpdate measures its velocity during a drag and spends it after release.
 * NotifyIfMoved then compares the rectangles with the last recorded ones, raises the change event
 * and stores the position from which the next velocity is measured.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Turns a pull past the edge into a smaller visible one that approaches the view size but never
// reaches it: 100 past the edge of a 200 view shows about 43. The sign is kept, and an empty view
// gives 0 instead of a division by zero.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}

// A damped spring step toward `target`. `velocity` is carried from call to call, so the caller
// must keep it between frames; `exp` approximates the exponential decay, and the floor on
// `smoothTime` avoids dividing by zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step went past the target: from 0 toward 10, a result of 10.2 becomes 10 and
    // the velocity is dropped.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

float& Axis(Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}
}  // namespace

void ScrollRect::Awake() {
    RectTransform::Of(gameObject());
}

// Drops the drag and the speed, so the content does not glide on when enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

RectTransform* ScrollRect::content() const {
    return content_.get();
}
void ScrollRect::SetContent(RectTransform* rt) {
    content_ = Ref<RectTransform>(rt);
    // The next NotifyIfMoved only records the new content's position, without raising an event.
    havePrev_ = false;
}
RectTransform* ScrollRect::viewport() const {
    RectTransform* v = viewport_.get();
    return v ? v : RectTransform::Of(gameObject());
}
void ScrollRect::SetViewport(RectTransform* rt) {
    viewport_ = Ref<RectTransform>(rt);
}

// The parent's x scale serves both axes; zero becomes 1 because callers divide by the result.
float ScrollRect::ContentScale() const {
    RectTransform* c = content_.get();
    if (!c || !c->gameObject()->parent()) return 1.0f;
    float s = c->gameObject()->parent()->transform().lossyScale().x;
    return s == 0 ? 1.0f : s;
}

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    Bounds b;
    b.view = viewport()->WorldRect();
    RectTransform* c = content_.get();
    if (!c) {
        b.content = b.view;
        return b;
    }
    b.content = c->WorldRect();
    Vector2 pivot = c->pivot();
    // Content smaller than the view is widened to the view's size, shared out by its pivot, so the
    // edge tests hold it in place. With a view of 300, content 100 high and pivot y 1, the bottom
    // drops by 200 and the top stays, which makes the content rest at the top.
    if (b.content.width < b.view.width) {
        float diff = b.view.width - b.content.width;
        b.content.x -= diff * pivot.x;
        b.content.width = b.view.width;
    }
    if (b.content.height < b.view.height) {
        float diff = b.view.height - b.content.height;
        b.content.y -= diff * pivot.y;
        b.content.height = b.view.height;
    }
    return b;
}

// Returns the correction that brings the content back to the edge after `delta`. For a view 0 to
// 300 and content -50 to 350, a delta of 80 leaves a gap of 30 on the left, so x is -30.
// CurrentBounds makes the content at least as large as the view, so at most one side per axis can
// show a gap.
Vector2 ScrollRect::CalculateOffset(const Bounds& b, Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    float minX = b.content.xMin() + delta.x, maxX = b.content.xMax() + delta.x;
    float minY = b.content.yMin() + delta.y, maxY = b.content.yMax() + delta.y;
    if (horizontal_) {
        if (minX > b.view.xMin())
            offset.x = b.view.xMin() - minX;
        else if (maxX < b.view.xMax())
            offset.x = b.view.xMax() - maxX;
    }
    if (vertical_) {
        if (minY > b.view.yMin())
            offset.y = b.view.yMin() - minY;
        else if (maxY < b.view.yMax())
            offset.y = b.view.yMax() - maxY;
    }
    return offset;
}

// 0 means the lower or left edges meet, 1 the upper or right ones: content starting 100 before the
// view with 400 hidden gives 0.25. Overstretched content gives values outside 0 to 1. With nothing
// hidden the division is skipped and the result is 0 or 1.
float ScrollRect::NormalizedOnAxis(const Bounds& b, int axis) const {
    float viewMin = axis == 0 ? b.view.xMin() : b.view.yMin();
    float contentMin = axis == 0 ? b.content.xMin() : b.content.yMin();
    float hidden = axis == 0 ? b.content.width - b.view.width : b.content.height - b.view.height;
    if (std::fabs(hidden) < 1e-4f) return viewMin > contentMin + 1e-4f ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds b = CurrentBounds();
    return {NormalizedOnAxis(b, 0), NormalizedOnAxis(b, 1)};
}

// The inverse of NormalizedOnAxis: 0.25 with 400 hidden puts the content's edge 100 before the
// view's. `value` is not clamped, and a move stops the velocity on both axes.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    Bounds b = CurrentBounds();
    float hidden = axis == 0 ? b.content.width - b.view.width : b.content.height - b.view.height;
    float viewMin = axis == 0 ? b.view.xMin() : b.view.yMin();
    float contentMin = axis == 0 ? b.content.xMin() : b.content.yMin();
    float desiredMin = viewMin - value * hidden;
    float delta = desiredMin - contentMin;
    if (std::fabs(delta) < 1e-4f) return;
    Vector2 p = c->anchoredPosition();
    Axis(p, axis) += delta / ContentScale();
    c->SetAnchoredPosition(p);
    velocity_ = {};
    NotifyIfMoved();
}

// Each axis moves and notifies by itself, so a change on both can raise the event twice.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOnAxis(p.x, 0);
    SetNormalizedOnAxis(p.y, 1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedOnAxis(v, 0);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedOnAxis(v, 1);
}

void ScrollRect::MoveContent(Vector2 screenDelta) {
    RectTransform* c = content_.get();
    if (!c) return;
    if (!horizontal_) screenDelta.x = 0;
    if (!vertical_) screenDelta.y = 0;
    if (screenDelta.x == 0 && screenDelta.y == 0) return;
    c->SetAnchoredPosition(c->anchoredPosition() + screenDelta / ContentScale());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // A press halts content that is still gliding, even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_)
        return;
    // From the press, so the content stays under the finger once the drag threshold is crossed.
    pointerStart_ = e.pressPosition;
    Rect r = content_->WorldRect();
    contentStart_ = {r.x, r.y};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !content_) return;
    Bounds b = CurrentBounds();
    // The raw rectangle, not the widened bounds, because contentStart_ was taken from it.
    Rect now = content_->WorldRect();
    // Measured from the start of the drag rather than the last event, so movement held back at an
    // edge does not build up as drift.
    Vector2 target = contentStart_ + (e.position - pointerStart_);
    Vector2 delta = target - Vector2{now.x, now.y};
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    Vector2 offset = CalculateOffset(b, delta);
    for (int a = 0; a < 2; ++a) {
        float o = Axis(offset, a);
        if (o == 0) continue;
        if (movement_ == MovementType::Clamped)
            Axis(delta, a) += o;
        else if (movement_ == MovementType::Elastic)
            Axis(delta, a) += o - RubberDelta(o, a == 0 ? b.view.width : b.view.height);
    }
    MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // The velocity is kept, so LateUpdate can carry the motion on.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    float dt = Application::Current().time().unscaledDeltaTime();
    Bounds b = CurrentBounds();
    Vector2 offset = CalculateOffset(b, {});
    Vector2 pos{b.content.x, b.content.y};
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        Vector2 move;
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(velocity_, a);
            float o = Axis(offset, a);
            // Past an edge the spring replaces inertia but continues with the same velocity, so a
            // fling runs smoothly into the return.
            if (movement_ == MovementType::Elastic && o != 0) {
                float cur = Axis(pos, a);
                float next = SmoothDamp(cur, cur + o, v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(move, a) = next - cur;
            } else if (inertia_) {
                // The power of `dt` makes the decay independent of the frame rate: a rate of 0.25
                // halves the speed in half a second. Speeds below 1 are cut to zero so the glide
                // ends.
                v *= std::pow(deceleration_, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(move, a) = v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == MovementType::Clamped) {
            // Trims the step so that a fling stops at the edge.
            Vector2 o = CalculateOffset(b, move);
            move += o;
        }
        MoveContent(move);
    }
    // Must come before NotifyIfMoved, which overwrites prevContentPos_. Blending by `dt * 10`
    // smooths uneven pointer input: a frame of 0.02 seconds takes 20% of the new speed.
    if (dragging_ && inertia_ && dt > 0) {
        Rect r = c->WorldRect();
        Vector2 newVelocity = (Vector2{r.x, r.y} - prevContentPos_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content_.get();
    if (!c) return;
    Rect content = c->WorldRect();
    Rect view = viewport()->WorldRect();
    bool moved = !havePrev_ || !(content == prevContent_) || !(view == prevView_);
    prevContentPos_ = {content.x, content.y};
    prevContent_ = content;
    prevView_ = view;
    bool first = !havePrev_;
    havePrev_ = true;
    // Invoked after the new state is stored, so a listener that scrolls again is compared with
    // current values.
    if (moved && !first) onValueChanged_.Invoke(normalizedPosition());
}

}  // namespace engine
