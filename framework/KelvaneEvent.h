#pragma once
// Event object with a remembered list of its listeners, so they can all be taken out at once.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace ramparion {

// A listener is identified by (owner, key). Listeners added to event() directly are not in the
// list, so RemoveAllListeners leaves them alone. KlEvent is KelvaneEvent<>.
template <class... Args>
class KelvaneEvent {
  public:
    using Call = std::function<void(Args...)>;

    void AddListener(Call call, const void* owner = nullptr, std::string key = {}) {
        _event.Add(std::move(call), owner, key);
        eventHandlers.push_back({owner, std::move(key)});
    }
    // The last matching listener leaves the chain, the first matching one the list.
    void RemoveListener(const void* owner, const std::string& key = {}) {
        _event.Remove(owner, key);
        auto it = std::find(eventHandlers.begin(), eventHandlers.end(), Listener{owner, key});
        if (it != eventHandlers.end()) eventHandlers.erase(it);
    }
    void RemoveAllListeners() {
        for (const auto& listener : eventHandlers) _event.Remove(listener.owner, listener.key);
        eventHandlers.clear();
    }
    void Invoke(Args... args) const { _event.Invoke(std::forward<Args>(args)...); }

    engine::Event<Args...>& event() { return _event; }
    size_t ListenerCount() const { return eventHandlers.size(); }

  private:
    struct Listener {
        const void* owner;
        std::string key;
        bool operator==(const Listener&) const = default;
    };
    engine::Event<Args...> _event;
    std::vector<Listener> eventHandlers;
};

}  // namespace ramparion
