#pragma once
// Casts a component to a class or interface, remembering per dynamic type what the cast gave.
// GetComponent and the UI passes ask components for their type on every frame; a dynamic_cast
// that walks the class graph (and compares type names) each time was the largest cost of a
// battle frame.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace detail {

// Where T sits inside a component of one dynamic type, or that it does not. No engine or game
// class inherits virtually, so the place is the same for every object of that type.
struct CastAnswer {
    bool is = false;
    std::ptrdiff_t offset = 0;
};

template <class T>
class CastAnswers {
  public:
    const CastAnswer& For(Component* c) {
        const std::type_info* type = &typeid(*c);
        Slot& slot = slots_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
        if (slot.type == type) return slot.answer;
        auto it = all_.find(type);
        if (it == all_.end()) {
            CastAnswer answer;
            if (T* t = dynamic_cast<T*>(c)) {
                answer.is = true;
                answer.offset = reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c);
            }
            it = all_.emplace(type, answer).first;
        }
        slot = {type, it->second};
        return slot.answer;
    }

  private:
    static constexpr std::size_t kSlots = 64;
    struct Slot {
        const std::type_info* type = nullptr;
        CastAnswer answer;
    };
    std::array<Slot, kSlots> slots_{};
    std::unordered_map<const std::type_info*, CastAnswer> all_;
};

}  // namespace detail

template <class T>
T* CachedCast(Component* c) {
    if (!c) return nullptr;
    // Held through a pointer: a table per cast type inline in thread-local storage would grow
    // every thread's static TLS past what a small-stack thread (SDL's audio thread) can hold.
    thread_local std::unique_ptr<detail::CastAnswers<T>> answers;
    if (!answers) answers = std::make_unique<detail::CastAnswers<T>>();
    const detail::CastAnswer& answer = answers->For(c);
    if (!answer.is) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + answer.offset);
}

// The first live component of type T on `go`, as GameObject::GetComponent finds it.
template <class T, class Owner>
T* FindCachedComponent(const Owner& go) {
    for (const auto& c : go.components())
        if (!c->IsDestroyPending())
            if (T* t = CachedCast<T>(c.get())) return t;
    return nullptr;
}

}  // namespace engine
