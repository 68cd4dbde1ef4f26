/*
 * Spawns the effect at the raised point, then sets up its controller and starts two timers.
 */
#include "battle/skills/areas/IceZone.h"

#include "battle/skills/areas/BaseTargetSelectController.h"
#include "engine/core/GameObject.h"

namespace ramparion {

namespace {

constexpr float kStrikeDelay = 0.1f;
constexpr float kLifetime = 1.5f;

}  // namespace

void IceZone::Use() {
    SpawnEffectAtRaisedPoint("no target position value");
}

void IceZone::Oload_Completed(const SpawnHandle& handle) {
    SkillMetas metas = FetchSkillMetas();
    BaseTargetSelectController& zone =
        InitSpawned(*handle.Get(), TargetPosition.value_or(engine::Vector3::zero()), metas);
    // The strike at 0.1 s falls well before the release at 1.5 s, while the zone object still
    // exists.
    zone.CoroutineWaitToAttackAoE(kStrikeDelay);
    zone.CoroutineWaitToSelfDestruct(kLifetime);
}

}  // namespace ramparion
