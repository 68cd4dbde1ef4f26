#pragma once
// Handle to a scene object that reads as null once the object is destroyed. Holding one never
// keeps a destroyed object alive, and raw pointers taken from it stay valid until the frame's
// deferred destroys.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* raw) {
        if (raw)
            ptr_ =
                std::shared_ptr<T>(static_cast<const Object*>(raw)->weak_from_this().lock(), raw);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        T* p = ptr_.lock().get();
        return (p && !static_cast<const Object*>(p)->IsDestroyed()) ? p : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_.reset(); }

  private:
    std::weak_ptr<T> ptr_;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace engine
