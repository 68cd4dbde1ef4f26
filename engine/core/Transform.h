#pragma once
// Position, rotation and scale of a GameObject in its parent's space, and the ordered children.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    // Setting the value a transform already has is no change: what was worked out from the
    // pose still holds (an object that keeps facing its target keeps its cached volumes).
    void SetLocalPosition(Vector3 p) {
        if (Same(p, localPosition_)) return;
        localPosition_ = p;
        MarkChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        if (Same(q, localRotation_)) return;
        localRotation_ = q;
        MarkChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (Same(s, localScale_)) return;
        localScale_ = s;
        MarkChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the scales up the chain (rotation ignored), what colliders size by.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 euler) { SetLocalRotation(localRotation_ * Quaternion::Euler(euler)); }

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as re-parenting does in the editor.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    // Slash-separated path of child names below this transform.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Change stamps, so that what is worked out from a pose can be kept while it holds: each
    // change of this transform's own pose or parent takes the next stamp of the process. A world
    // pose has changed since stamp S when this transform or one above it has a stamp above S.
    uint64_t changeStamp() const { return changeStamp_; }
    bool ChangedSince(uint64_t stamp) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changeStamp_ > stamp) return true;
        return false;
    }
    static uint64_t LastChangeStamp() { return lastChangeStamp_; }
    // The same for the parents alone: this transform or one above it got another parent since
    // stamp S (what a test of one object being inside another's hierarchy depends on).
    bool ParentChangedSince(uint64_t stamp) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->parentStamp_ > stamp) return true;
        return false;
    }
    // For owners of other things that such results depend on (the object's layer).
    void MarkChanged() { changeStamp_ = ++lastChangeStamp_; }

  private:
    friend class World;
    // Bit for bit, so that even -0 and 0 or two NaNs count as different.
    template <class V>
    static bool Same(const V& a, const V& b) {
        return std::memcmp(&a, &b, sizeof(V)) == 0;
    }
    void Detach();
    std::vector<Transform*>& SiblingList();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    uint64_t changeStamp_ = ++lastChangeStamp_;
    uint64_t parentStamp_ = 0;
    // Main thread only, as every scene object.
    static inline uint64_t lastChangeStamp_ = 0;
};

}  // namespace engine
