#pragma once
// Owns the scene's GameObjects and runs their life cycle: awake/enable on activation, start and
// update in creation order, deferred and timed destroys.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Scheduler;
class Time;
class Transform;

class World {
  public:
    World(Scheduler& scheduler, const Time& time) : scheduler_(scheduler), time_(time) {}
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject* CreateObject(std::string name, GameObject* parent);
    void Destroy(Object* obj, double delay);
    void DestroyImmediate(Object* obj);

    const std::vector<Transform*>& roots() const { return roots_; }
    size_t ObjectCount() const { return objects_.size(); }
    // Hierarchy order; inactive objects only when asked.
    GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
    GameObject* FindByPath(std::string_view path, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const;
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        auto all = FindAll<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Frame phases.
    void StartAndUpdate();
    void LateUpdate();
    void ProcessDestroys();
    void DispatchApplicationPause(bool paused);
    void DispatchApplicationFocus(bool focused);
    void DispatchApplicationQuit();
    // Destroys every root object that is not kept across loads (a scene change).
    void DestroySceneObjects();
    void DestroyAll();

    // Components in creation order, from the first made after the one of creation number
    // `seq` (0: all); lets a watcher see what is new without walking the scene.
    std::span<Component* const> ComponentsCreatedAfter(uint64_t seq) const;
    // Objects and components destroyed so far in this world; a cache of references holds as
    // long as this count has not moved.
    uint64_t destroyedCount() const { return destroyedCount_; }

    // Used by GameObject, Component and Transform.
    void RegisterComponent(Component* c, bool updates, bool lateUpdates);
    void OnHierarchyActiveChanged(GameObject* go, bool wasActive);
    void OnComponentEnabledChanged(Component* c);

  private:
    friend class Transform;
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void RunDestroy(GameObject* go);
    void RunDestroy(Component* c);
    void Compact();
    template <class F>
    void ForEachActiveComponent(F&& f);

    Scheduler& scheduler_;
    const Time& time_;
    std::unordered_map<const GameObject*, std::shared_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_;  // creation order; the destroyed leave at the frame's end
    // The same order, only those whose Update or LateUpdate is their own.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    uint64_t destroyedCount_ = 0;
    std::vector<Component*> toStart_;
    std::vector<std::weak_ptr<Object>> destroyQueue_;
    std::vector<std::shared_ptr<Object>> graveyard_;
    struct Timed {
        double due;
        uint64_t seq;
        std::weak_ptr<Object> obj;
    };
    std::vector<Timed> timedDestroys_;
    uint64_t nextSeq_ = 1;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
std::vector<T*> World::FindAll(bool includeInactive) const {
    std::vector<T*> out;
    for (Transform* r : roots_) {
        for (T* t : r->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}
}  // namespace engine
