#include "battle/skills/areas/Boomeknife.h"

#include "battle/skills/areas/BoomeknifeController.h"
#include "engine/core/GameObject.h"

namespace ramparion {

void Boomeknife::Use() {
    engine::Vector3 point = RequirePoint("no target position value");
    startPosition = {point.x, kStartHeight, kStartZ};
    SpawnAreaObject(startPosition, engine::Quaternion::identity(),
                    [this](const SpawnHandle& handle) { Oload_Completed(handle); });
}

void Boomeknife::Oload_Completed(const SpawnHandle& handle) {
    engine::GameObject* go = handle.Get();
    const float x = TargetPosition.value_or(engine::Vector3::zero()).x;
    auto* knife = go->GetComponent<BoomeknifeController>();
    // The controller's own Init takes the start; the skill hands it over and runs the base set-up.
    if (knife) knife->startPosition = startPosition;
    BaseTargetSelectController& thrown =
        InitSpawned(*go, {x, kTargetHeight, kTargetZ}, FetchSkillMetas());
    thrown.CoroutineWaitToSelfDestruct(kLifetime);
}

}  // namespace ramparion
