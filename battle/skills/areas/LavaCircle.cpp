/*
 * Spawns the effect at the raised point and keeps it for the skill's duration plus a margin,
 * without starting a strike timer.
 */
#include "battle/skills/areas/LavaCircle.h"

#include "battle/skills/SkillHelper.h"
#include "battle/skills/areas/BaseTargetSelectController.h"
#include "engine/core/GameObject.h"

namespace ramparion {

namespace {

constexpr float kLifeExtra = 0.5f;

}  // namespace

void LavaCircle::Use() {
    SpawnEffectAtRaisedPoint("no target position value");
}

void LavaCircle::Oload_Completed(const SpawnHandle& handle) {
    SkillMetas metas = FetchSkillMetas();
    const float duration = SkillHelper::GetDuration(metas, "");
    BaseTargetSelectController& lava =
        InitSpawned(*handle.Get(), TargetPosition.value_or(engine::Vector3::zero()), metas);
    // A duration of 4 releases the lava after 4.5 s.
    lava.CoroutineWaitToSelfDestruct(duration + kLifeExtra);
}

}  // namespace ramparion
