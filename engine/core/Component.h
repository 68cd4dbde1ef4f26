#pragma once
// Behaviour attached to a GameObject, driven by the frame loop through its life-cycle hooks.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Rank in the world's creation order (0 until added to an object).
    uint64_t creationSeq() const { return creationSeq_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine now up to its first wait; it then resumes in the frame loop until it
    // ends, is stopped, or this component's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Life cycle, in the order the frame loop calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class World;
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    uint64_t creationSeq_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable yet
};

}  // namespace engine

// GameObject completes the templates declared above.
#include "engine/core/GameObject.h"
