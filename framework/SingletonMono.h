#pragma once
// Base of scene singletons that are found or made on demand: later copies destroy themselves.
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/SingletonRegistry.h"
#include "framework/TypeName.h"

namespace ramparion {

// Use as `class SummonUnitInvoker : public SingletonMono<SummonUnitInvoker>`. A derived Awake
// calls SingletonMono<T>::Awake() first and returns when IsDestroyPending(): it was a copy.
template <class T>
class SingletonMono : public engine::Component {
  public:
    // The registered component, else the first active T in the scene, else a new object "[T]".
    static T& Instance() {
        if (!instance)
            instance = engine::Ref<T>(engine::Application::Current().world().FindFirst<T>());
        if (!instance) {
            engine::GameObject* go = engine::GameObject::Create("[" + TypeName::Short<T>() + "]");
            // Awake runs inside AddComponent and registers it.
            T* made = go->template AddComponent<T>();
            if (!instance) instance = engine::Ref<T>(made);
        }
        return *instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(instance); }

    static void ResetForTest() { instance.reset(); }

  protected:
    void Awake() override {
        if (!instance) {
            instance = engine::Ref<T>(static_cast<T*>(this));
            SingletonRegistry::Add(&SingletonMono::ResetForTest);
        } else if (instance.get() != this) {
            engine::Destroy(gameObject());
            return;
        }
        gameObject()->DontDestroyOnLoad();
    }

  private:
    static inline engine::Ref<T> instance;
};

}  // namespace ramparion
