/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle measured from the pivot,
 * and keeps the object's Transform in step with it. Sizes are computed on demand by recursing up
 * the parents; only the parent lookup is cached. Setters first fold any direct Transform move into
 * the anchored position, then store the new value and write the resulting local position. World
 * queries sync the ancestors first, because they read the Transform.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutDirty.h"

namespace engine {

RectTransform* RectTransform::Of(GameObject* go) {
    if (auto* rt = FindCachedComponent<RectTransform>(*go)) return rt;
    return go->AddComponent<RectTransform>();
}

// A parent without a RectTransform is cached too, as null, so the lookup repeats only when the
// parent or its component version changes.
RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject()->parent();
    if (!p) return nullptr;
    if (p != parentSeen_ || p->componentsVersion() != parentVersion_) {
        parentRect_ = FindCachedComponent<RectTransform>(*p);
        parentSeen_ = p;
        parentVersion_ = p->componentsVersion();
    }
    return parentRect_;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2{};
}

// With a parent 400 wide, anchors 0 to 1 and a size delta of -20, the width is 380; pivot 0.5 then
// puts the left edge at -190. Without a parent rectangle the size is the size delta alone.
Rect RectTransform::rect() const {
    Vector2 ps = ParentSize();
    float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The reference point lies between the anchors at the pivot's fraction. In a parent spanning -200
// to 200, anchors 0 to 0.5 and pivot 0.5 give 0.25, so x is -100 plus the anchored position.
Vector2 RectTransform::LocalPivotPosition() const {
    RectTransform* p = parentRect();
    if (!p) return anchoredPosition_;
    Rect pr = p->rect();
    Vector2 ref{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return Vector2{pr.x + pr.width * ref.x, pr.y + pr.height * ref.y} + anchoredPosition_;
}

void RectTransform::SyncTransform() const {
    Transform& t = gameObject()->transform();
    Vector3 lp = t.localPosition();
    // Before the first write there is nothing to compare with, so the x and y already in the
    // Transform are overwritten; z is passed through.
    if (written_) {
        Vector2 moved = Vector2{lp.x, lp.y} - lastWritten_;
        if (moved.x != 0.0f || moved.y != 0.0f) anchoredPosition_ += moved;
    }
    Vector2 p = LocalPivotPosition();
    t.SetLocalPosition({p.x, p.y, lp.z});
    lastWritten_ = p;
    written_ = true;
}

// Goes up to the topmost consecutive RectTransform and syncs on the way back, parents before
// children.
void RectTransform::SyncChain() const {
    if (RectTransform* p = parentRect()) p->SyncChain();
    SyncTransform();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SyncTransform();
    SetLayoutValue(*this, anchorMin_, min);
    SetLayoutValue(*this, anchorMax_, max);
    SyncTransform();
}
void RectTransform::SetPivot(Vector2 v) {
    SyncTransform();
    SetLayoutValue(*this, pivot_, v);
    SyncTransform();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Absorbs a pending direct move now; otherwise the closing sync would add it on top of `v`.
    SyncTransform();
    SetLayoutValue(*this, anchoredPosition_, v);
    SyncTransform();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    SyncTransform();
    SetLayoutValue(*this, sizeDelta_, v);
    SyncTransform();
}

void RectTransform::Stretch() {
    SyncTransform();
    SetLayoutValue(*this, anchorMin_, Vector2{0, 0});
    SetLayoutValue(*this, anchorMax_, Vector2{1, 1});
    SetLayoutValue(*this, sizeDelta_, Vector2{0, 0});
    SetLayoutValue(*this, anchoredPosition_, Vector2{0, 0});
    SyncTransform();
}

// Solves rect() for the size delta: size 150 over half of a 400 parent stores -50. A later parent
// resize therefore still changes the size.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 ps = ParentSize();
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal)
        d.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}
// Keeps the upper-right corner fixed. With size delta 100, pivot 0.5 and anchored position 10, the
// offsets are -40 and 60; setting the lower one to -20 gives size delta 80 and position 20, so the
// upper stays 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    SetLayoutValue(*this, sizeDelta_, sizeDelta_ - offset);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_));
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    SetLayoutValue(*this, sizeDelta_, sizeDelta_ + offset);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(offset, pivot_));
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncChain();
    Rect r = rect();
    const Transform& t = gameObject()->transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    // Rotation or negative scale can make any corner the lowest, so all four are compared.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    SyncChain();
    Vector3 local = gameObject()->transform().InverseTransformPoint(world);
    Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
