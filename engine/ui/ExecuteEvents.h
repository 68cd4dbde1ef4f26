#pragma once
// Delivers one event to the handlers on an object, or to the first object up the hierarchy that
// has one. Only active, enabled components receive events; a throwing handler is logged.
#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

class ExecuteEvents {
  public:
    template <class H>
    static std::vector<H*> HandlersOn(const GameObject* go) {
        std::vector<H*> out;
        if (!go || !go->activeInHierarchy()) return out;
        for (const auto& c : go->components())
            if (!c->IsDestroyPending() && c->enabled())
                if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
        return out;
    }

    template <class H>
    static bool CanHandle(const GameObject* go) {
        return !HandlersOn<H>(go).empty();
    }

    // Calls every handler of that kind on `go`; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& call) {
        auto handlers = HandlersOn<H>(go);
        for (H* h : handlers) {
            try {
                call(*h);
            } catch (const std::exception& e) {
                Log::Error("UI event handler on {} failed: {}", go->name(), e.what());
            }
        }
        return !handlers.empty();
    }

    // The first object from `go` upwards that handles H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->parent())
            if (CanHandle<H>(g)) return g;
        return nullptr;
    }

    // Delivers to the first object from `go` upwards that handles H; returns it, or null.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, call);
        return target;
    }
};

}  // namespace engine
