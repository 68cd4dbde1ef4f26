#pragma once
// Setters of what the layout pass reads: a value that changes marks its object's layout dirty,
// so its canvas is laid out again; setting the value it has costs no pass.
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

inline void MarkLayoutDirty(const Component& owner) {
    if (GameObject* go = owner.gameObject()) go->MarkLayoutDirty();
}

// Plain values compare bit for bit, so that -0 replacing 0 is still stored as it was before.
template <class T>
bool SameLayoutValue(const T& a, const T& b) {
    if constexpr (std::is_trivially_copyable_v<T>)
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    else
        return a == b;
}

template <class T, class V>
void SetLayoutValue(const Component& owner, T& field, V&& value) {
    T next(std::forward<V>(value));
    if (SameLayoutValue(field, next)) return;
    field = std::move(next);
    MarkLayoutDirty(owner);
}

}  // namespace engine
