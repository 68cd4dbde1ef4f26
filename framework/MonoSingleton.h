#pragma once
// Base of scene singletons that only a scene places: later copies are destroyed at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/IApplicationState.h"
#include "framework/NullReferenceException.h"
#include "framework/SingletonRegistry.h"
#include "framework/TypeName.h"

namespace ramparion {

// Use as `class AudioManager : public MonoSingleton<AudioManager>`. A derived Awake calls
// MonoSingleton<T>::Awake() first and returns when IsDestroyPending(): it was a copy.
template <class T>
class MonoSingleton : public engine::Component {
  public:
    // Never creates one: throws NullReferenceException "Get Instance Of T is null.", or
    // "Get Instance Of T when application quitting." during shutdown.
    static T& Instance() {
        if (T* alive = _instance.get()) return *alive;
        const std::string name = TypeName::Short<T>();
        if (IApplicationState::ApplicationQuitting())
            throw NullReferenceException("Get Instance Of " + name + " when application quitting.");
        throw NullReferenceException("Get Instance Of " + name + " is null.");
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }

    // Test-only: forgets the registered component (the scene keeps it).
    static void ResetForTest() { _instance.reset(); }

  protected:
    void Awake() override {
        if (_instance && _instance.get() != this) {
            // Gone before any other of its callbacks runs.
            engine::DestroyImmediate(gameObject());
            return;
        }
        _instance = engine::Ref<T>(static_cast<T*>(this));
        SingletonRegistry::Add(&MonoSingleton::ResetForTest);
        gameObject()->DontDestroyOnLoad();
    }

  private:
    static inline engine::Ref<T> _instance;
};

}  // namespace ramparion
