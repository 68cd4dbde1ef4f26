/*
 * Spawns the effect just above the aimed point, then reads the duration once and derives both the
 * strike window and the release time from it.
 */
#include "battle/skills/areas/Earthquake.h"

#include "battle/skills/SkillHelper.h"
#include "battle/skills/areas/BaseTargetSelectController.h"
#include "engine/core/GameObject.h"

namespace ramparion {

namespace {

constexpr float kLift = 0.1f;
constexpr float kFirstStrike = 0.1f;
constexpr float kStrikeInterval = 1;
// The strikes run a little past the duration so the last second still strikes.
constexpr float kStrikeExtra = 0.25f;
constexpr float kLifeExtra = 0.5f;

}  // namespace

void Earthquake::Use() {
    engine::Vector3 point = RequirePoint("not have target position value");
    SpawnEffect(point + engine::Vector3{0, kLift, 0}, engine::Quaternion::Euler(-90, 0, 0));
}

void Earthquake::Oload_Completed(const SpawnHandle& handle) {
    SkillMetas metas = FetchSkillMetas();
    const float duration = SkillHelper::GetDuration(metas, "");
    BaseTargetSelectController& quake =
        InitSpawned(*handle.Get(), TargetPosition.value_or(engine::Vector3::zero()), metas);
    // A duration of 3 gives strikes from 0.1 s at 1 s steps within a 3.25 s window and a release
    // at 3.5 s, so the object outlives its last strike.
    quake.CoroutineWaitToPeriodicAttackAoE(kFirstStrike, kStrikeInterval, duration + kStrikeExtra);
    quake.CoroutineWaitToSelfDestruct(duration + kLifeExtra);
}

}  // namespace ramparion
