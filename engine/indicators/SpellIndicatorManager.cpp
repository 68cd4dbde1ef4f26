/*
 * Gathers the indicators below its game object, makes at most one of them current and turns the
 * pointer's screen position into a ground point. Collecting also gives each indicator its
 * reference back to the manager, through which it can ask for that point.
 */
#include "engine/indicators/SpellIndicatorManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void SpellIndicatorManager::Awake() {
    Collect();
}

void SpellIndicatorManager::Collect() {
    // Starting empty lets a repeated call pick up new children without listing the old ones twice.
    indicators_.clear();
    for (SpellIndicator* indicator : gameObject()->GetComponentsInChildren<SpellIndicator>(true)) {
        indicator->Manager = this;
        indicators_.emplace_back(indicator);
    }
}

void SpellIndicatorManager::Update() {
    // Keeps the last ground point fresh, so a pointer that leaves the ground leaves it behind.
    if (current_) Get3DMousePosition();
}

SpellIndicator* SpellIndicatorManager::GetSpellIndicator(std::string_view name) const {
    for (const Ref<SpellIndicator>& indicator : indicators_)
        if (indicator && indicator->gameObject()->name() == name) return indicator.get();
    return nullptr;
}

void SpellIndicatorManager::SelectSpellIndicator(SpellIndicator* indicator) {
    // Passing null skips nothing here, so all listed indicators are hidden and none becomes
    // current.
    for (const Ref<SpellIndicator>& other : indicators_)
        if (other && other.get() != indicator) other->Cancel();
    current_ = indicator;
    if (indicator) indicator->Show();
}

void SpellIndicatorManager::CancelSpellIndicator() {
    if (SpellIndicator* indicator = current_.get()) indicator->Cancel();
    current_ = nullptr;
}

Vector3 SpellIndicatorManager::Get3DMousePosition() {
    Camera* camera = Camera::main();
    if (!camera) return lastGroundPoint_;
    if (auto hit = camera->ScreenPointToGround(EventSystem::Current().pointerPosition(), groundY))
        lastGroundPoint_ = *hit;
    return lastGroundPoint_;
}

}  // namespace engine
