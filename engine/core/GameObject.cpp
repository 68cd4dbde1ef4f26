/*
 * Implements the parts of a scene node that depend on its world: creation, lookup, activation,
 * attaching components and destruction. Static calls go to the current application's world, while
 * a living object uses the world it was built with. SetActive and Attach change local state first
 * and then inform that world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : Object(std::move(name)), world_(&world), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Application::Current().world().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& w = Application::Current().world();
    return nameOrPath.find('/') == std::string_view::npos ? w.FindByName(nameOrPath)
                                                          : w.FindByPath(nameOrPath);
}

bool GameObject::activeInHierarchy() const {
    // A destroyed object counts as inactive whatever its flags say; otherwise one inactive
    // ancestor is enough to make the answer false.
    if (IsDestroyed()) return false;
    for (const GameObject* g = this; g; g = g->parent())
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_ || IsDestroyed()) return;
    // Read before the flag changes, because the world is told the old effective state and it can't
    // be worked out afterwards.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    MarkLayoutDirty();
    world_->OnHierarchyActiveChanged(this, wasActive);
}

void GameObject::Attach(std::shared_ptr<Component> c, bool updates, bool lateUpdates) {
    Component* raw = c.get();
    // Set before Awake runs, since Component::GetComponent dereferences this pointer.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    ComponentsChanged();
    world_->RegisterComponent(raw, updates, lateUpdates);
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled the component, enabled it already, deactivated the object or
        // asked for destruction, so each condition is checked afresh after it returns.
        if (raw->enabled_ && !raw->enabledCalled_ && activeInHierarchy() &&
            !raw->IsDestroyPending())
            world_->OnComponentEnabledChanged(raw);
    }
}

void Destroy(Object* obj, float delay) {
    if (obj) Application::Current().world().Destroy(obj, delay);
}

void DestroyImmediate(Object* obj) {
    if (obj) Application::Current().world().DestroyImmediate(obj);
}

}  // namespace engine
