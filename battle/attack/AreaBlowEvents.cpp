#include "battle/attack/AreaBlowEvents.h"

#include "engine/core/Application.h"

namespace ramparion {

void AreaBlowEvents::Raise(engine::Vector3 centre, float radius) {
    if (!engine::Application::HasCurrent()) return;
    // Find, not make: a battle nobody draws (benchmarks, battle tests) pays nothing.
    if (auto* events = engine::Application::Current().FindService<AreaBlowEvents>())
        events->OnAreaBlow(centre, radius);
}

}  // namespace ramparion
