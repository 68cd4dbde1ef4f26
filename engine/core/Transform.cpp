/*
 * Converts poses between local and world space by walking the parent chain, and keeps the
 * hierarchy's links in order. Only local values are stored; world setters translate into the
 * parent's space and go through the local setters, which stamp real changes. A transform sits in
 * one sibling list, either its parent's children or the world's roots, and parent_ decides which,
 * so link and list must change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    // Undoes the parent's world rotation on the left, since rotation() multiplies it in on that
    // side.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (5,0,0), the point
    // (1,0,0) becomes (7,0,0).
    Vector3 p = localRotation_ * Vector3::Scale(local, localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The outermost ancestor is undone first, the reverse of the order in TransformPoint.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 r = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    // An axis scaled to zero cannot be inverted; it yields 0 rather than infinity or NaN.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z)};
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    SetRotation(Quaternion::LookRotation(worldTarget - position(), up));
}

// Returns the live list selected by the current parent_: call it before changing parent_ for the
// old list, after for the new one.
std::vector<Transform*>& Transform::SiblingList() {
    return parent_ ? parent_->children_ : owner_->world().roots_;
}

// Leaves the transform in no list at all, so the caller must file it again, as SetParent does, or
// be destroying it.
void Transform::Detach() {
    if (parent_) parent_->owner_->MarkLayoutDirty();
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_ = nullptr;
    MarkChanged();
    parentStamp_ = changeStamp_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(this))) return;  // would make a cycle
    // World pose and active state have to be read while the old parent is still linked.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    Detach();
    parent_ = parent;
    MarkChanged();
    parentStamp_ = changeStamp_;
    SiblingList().push_back(this);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // Under a parent scaled 4, a world scale of 2 becomes a local 0.5. A zero parent axis
        // keeps the world value as the local one.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        // Written without MarkChanged, as the stamp taken above for the new parent already covers
        // this move.
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
    owner_->MarkLayoutDirty();
    // Last, because it can run component callbacks, which should see the final links and pose.
    owner_->world().OnHierarchyActiveChanged(owner_, wasActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// An empty path returns this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        }
        // The first child with a matching name is final: a later sibling of the same name is not
        // tried when the rest of the path fails.
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself, which SetParent's cycle check and other callers must
// allow for.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    owner_->MarkLayoutDirty();
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C.
    // SetAsLastSibling passes 3 there, clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

}  // namespace engine
