#include "battle/skills/areas/BaseParticleSystemSkill.h"

namespace ramparion {

void BaseParticleSystemSkill::SpawnEffect(engine::Vector3 position, engine::Quaternion rotation) {
    SpawnAreaObject(position, rotation,
                    [this](const SpawnHandle& handle) { Oload_Completed(handle); });
}

void BaseParticleSystemSkill::SpawnEffectAtRaisedPoint(const char* missingPointMessage) {
    constexpr float kLift = 0.1f;
    // A cast without a new pick rises again from the kept point.
    TargetPosition = RequirePoint(missingPointMessage) + engine::Vector3{0, kLift, 0};
    SpawnEffect(*TargetPosition, engine::Quaternion::identity());
}

}  // namespace ramparion
