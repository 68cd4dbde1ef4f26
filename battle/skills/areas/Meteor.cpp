/*
 * Spawns the effect on the aimed point and, once it has loaded, starts three timers on its
 * controller.
 */
#include "battle/skills/areas/Meteor.h"

#include "battle/skills/areas/BaseTargetSelectController.h"
#include "engine/core/GameObject.h"

namespace ramparion {

namespace {

constexpr float kStrikeDelay = 0.7f;
constexpr float kAddonDelay = 1;
constexpr float kLifetime = 2;

}  // namespace

void Meteor::Use() {
    engine::Vector3 point = RequirePoint("no target position value");
    SpawnEffect(point, engine::Quaternion::identity());
}

void Meteor::Oload_Completed(const SpawnHandle& handle) {
    SkillMetas metas = FetchSkillMetas();
    BaseTargetSelectController& meteor =
        InitSpawned(*handle.Get(), TargetPosition.value_or(engine::Vector3::zero()), metas);
    // The strike comes at 0.7 s, the add-on cast at 1 s and the release at 2 s, which must stay
    // last because the meteor object itself casts the add-on.
    meteor.CoroutineWaitToAttackAoE(kStrikeDelay);
    meteor.CoroutineWaitToCastAddonSkill(kAddonDelay);
    meteor.CoroutineWaitToSelfDestruct(kLifetime);
}

}  // namespace ramparion
