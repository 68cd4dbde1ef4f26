/*
 * Drives the enabled particle systems from a LateUpdate phase hook and hands out their seeds. Its
 * list tolerates systems joining or leaving while it is being walked: leavers become null until
 * the pass ends, and joiners are appended beyond the range being stepped.
 */
#include "engine/anim/ParticleSimulation.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"

namespace engine {

ParticleSimulation::ParticleSimulation(Application& app)
    : app_(app), seeds_(app.options().seed, 0x5EED) {
    hook_ = app_.AddPhaseHook(Phase::LateUpdate, [this] { StepAll(); });
}

ParticleSimulation::~ParticleSimulation() {
    // Unhook first, then clear the back pointers, so that a system disabled later does not call
    // into a destroyed object.
    app_.RemovePhaseHook(hook_);
    for (ParticleSystem* ps : systems_)
        if (ps) ps->simulation_ = nullptr;
}

void ParticleSimulation::Register(ParticleSystem& ps) {
    if (ps.simulation_ == this) return;
    ps.simulation_ = this;
    systems_.push_back(&ps);
}

void ParticleSimulation::Unregister(ParticleSystem& ps) {
    if (ps.simulation_ != this) return;
    ps.simulation_ = nullptr;
    auto it = std::find(systems_.begin(), systems_.end(), &ps);
    if (it == systems_.end()) return;
    if (stepping_)
        *it = nullptr;
    else
        systems_.erase(it);
}

size_t ParticleSimulation::count() const {
    return static_cast<size_t>(
        std::count_if(systems_.begin(), systems_.end(), [](ParticleSystem* p) { return p; }));
}

void ParticleSimulation::StepAll() {
    stepping_ = true;
    const Time& time = app_.time();
    // Fixing the count here means a system enabled during the pass takes its first step next
    // frame.
    size_t n = systems_.size();
    for (size_t i = 0; i < n; ++i) {
        ParticleSystem* ps = systems_[i];
        if (!ps) continue;
        ps->Simulate(ps->main().useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
    }
    stepping_ = false;
    std::erase(systems_, nullptr);
}

}  // namespace engine
