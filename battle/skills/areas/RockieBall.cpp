/*
 * The point steers the ball by its x alone; height, start z and target z are fixed.
 */
#include "battle/skills/areas/RockieBall.h"

#include "battle/skills/areas/BaseTargetSelectController.h"
#include "engine/core/GameObject.h"

namespace ramparion {

void RockieBall::Use() {
    engine::Vector3 point = RequirePoint("no target position value");
    SpawnAreaObject({point.x, kHeight, kStartZ}, engine::Quaternion::identity(),
                    [this](const SpawnHandle& handle) { Oload_Completed(handle); });
}

void RockieBall::Oload_Completed(const SpawnHandle& handle) {
    const float x = TargetPosition.value_or(engine::Vector3::zero()).x;
    BaseTargetSelectController& ball =
        InitSpawned(*handle.Get(), {x, kHeight, kTargetZ}, FetchSkillMetas());
    // At the controller's default speed of 9, 2.5 s cover 22.5 of the 25 units between z 35 and
    // 60.
    ball.CoroutineWaitToSelfDestruct(kLifetime);
}

}  // namespace ramparion
