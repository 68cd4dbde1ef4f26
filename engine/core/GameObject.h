#pragma once
// A named node of the scene: layer, tag, active flag, a Transform and its components.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
  public:
    // Made in the current application's world; the world owns it until it is destroyed.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // Finds an active object by name, or by a path "Root/Child/Leaf", in hierarchy order.
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    int layer() const { return layer_; }
    // What the physics reads of a pose follows the layer too.
    void SetLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        transform_.MarkChanged();
    }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const {
        return transform_.parent() ? transform_.parent()->gameObject() : nullptr;
    }
    void SetParent(GameObject* parent, bool worldPositionStays = true) {
        transform_.SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
    }
    GameObject* FindChild(std::string_view path) const {
        Transform* t = transform_.Find(path);
        return t ? t->gameObject() : nullptr;
    }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), OverridesUpdate<T>(), OverridesLateUpdate<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroyPending())
                if (auto* t = CachedCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->IsDestroyPending())
                if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (auto* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent())
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component joins, leaves or is marked for destruction, for caches of what
    // the list holds. Versions are never reused, not even by another object: a cache keyed on an
    // object's address and its version cannot take a new object at that address for the old.
    uint64_t componentsVersion() const { return componentsVersion_; }

    // Whether T's Update (LateUpdate) is its own or an ancestor's rather than Component's empty
    // one, so the frame loop calls only those that do something. A hook redeclared out of reach
    // (protected, private) counts as its own.
    template <class T>
    static constexpr bool OverridesUpdate() {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else
            return true;
    }
    template <class T>
    static constexpr bool OverridesLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        else
            return true;
    }

    // What a UI layout pass reads of this object changed: its rectangle, a text, a layout setting,
    // its children, components or active flag. Every object above is marked too, so that a
    // canvas sees on its own object whether anything below it needs laying out again; the pass
    // clears the objects it lays out.
    void MarkLayoutDirty() {
        layoutDirty_ = true;
        // An object above a marked one is marked, unless it was just put under a clean parent.
        for (GameObject* g = parent(); g && !g->layoutDirty_; g = g->parent())
            g->layoutDirty_ = true;
    }
    bool layoutDirty() const { return layoutDirty_; }
    void ClearLayoutDirty() { layoutDirty_ = false; }

    // Kept when another scene loads (only for root objects, as in the editor).
    void DontDestroyOnLoad() { keptAcrossLoads_ = true; }
    bool keptAcrossLoads() const { return keptAcrossLoads_; }

  private:
    friend class World;
    friend class Component;
    GameObject(World& world, std::string name);
    void Attach(std::shared_ptr<Component> c, bool updates, bool lateUpdates);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children())
            c->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    World* world_;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    void ComponentsChanged() {
        componentsVersion_ = ++lastComponentsVersion_;
        MarkLayoutDirty();
    }
    static inline uint64_t lastComponentsVersion_ = 0;
    uint64_t componentsVersion_ = ++lastComponentsVersion_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool keptAcrossLoads_ = false;
    bool layoutDirty_ = true;
};

// Destroys at the end of the frame (or after `delay` seconds of scaled time).
void Destroy(Object* obj, float delay = 0.0f);
// Destroys now; for the few places that cannot wait for the frame's end.
void DestroyImmediate(Object* obj);

}  // namespace engine

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace engine
