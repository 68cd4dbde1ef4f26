#pragma once
// The message hub of one payload type: notifiers hand it a payload and every listener runs at once.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Event.h"
#include "framework/Singleton.h"

namespace ramparion {

// Reached as SingletonObserver<T>::Instance(). A listener is identified by its owner and key, the
// way a callback is by its target and function: adding one twice makes it run twice. Main thread
// only; a notification runs the chain as it was when Notify began.
template <class T>
class SingletonObserver : public Singleton<SingletonObserver<T>> {
  public:
    using Callback = std::function<void(const T&)>;

    engine::HandlerId AddListen(Callback callback, const void* owner = nullptr,
                                std::string key = {}) {
        return chain_.Add(std::move(callback), owner, std::move(key));
    }
    // Takes out the last listener added with this owner and key; false when there is none.
    bool RemoveListen(const void* owner, std::string_view key = {}) {
        return chain_.Remove(owner, key);
    }
    bool RemoveListen(engine::HandlerId id) { return chain_.Remove(id); }
    // Adds a listener that stays until the returned subscription ends.
    [[nodiscard]] engine::Subscription Listen(Callback callback) {
        return chain_.Subscribe(std::move(callback));
    }

    // A throwing listener stops the notification and the error reaches the notifier.
    void Notify(const T& data) const { chain_.Invoke(data); }

    size_t ListenerCount() const { return chain_.Count(); }

  private:
    engine::Event<const T&> chain_;
};

}  // namespace ramparion
