/*
 * Ties a component's enabled flag and routines to its object, the world and the application's
 * scheduler. Routines start with the component as their owner, so they can later be stopped
 * together.
 */
#include "engine/core/Component.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    // An unchanged value returns early, so the world hears only of real changes.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (gameObject_) {
        gameObject_->MarkLayoutDirty();
        gameObject_->world().OnComponentEnabledChanged(this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The enabled flag is not consulted: a disabled component on an active object may still start
    // routines.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroyPending()) {
        Log::Error("Routine cannot start: {} is inactive", gameObject_ ? gameObject_->name() : "?");
        return {};
    }
    return Application::Current().scheduler().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) Application::Current().scheduler().Stop(handle);
}

void Component::StopAllRoutines() {
    Application::Current().scheduler().StopAllOf(this);
}

}  // namespace engine
