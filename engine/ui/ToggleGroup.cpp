/*
 * Keeps the member toggles in registration order and reads the group's state from the toggles
 * themselves, so no separate record of the current one can go stale. The queries skip refs that
 * have become null, and Unregister drops those refs along the way.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [t](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool notify) {
    // Walks a copy because turning a toggle off can run listeners that register or unregister
    // toggles, which would invalidate iterators into the live list.
    auto copy = toggles_;
    for (auto& r : copy) {
        Toggle* other = r.get();
        if (!other || other == t) continue;
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

bool ToggleGroup::AnyOtherOn(const Toggle* t) const {
    for (auto& r : toggles_)
        if (Toggle* o = r.get(); o && o != t && o->isOn()) return true;
    return false;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) return t;
    return nullptr;
}

}  // namespace engine
