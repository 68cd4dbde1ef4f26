/*
 * Use spawns the effect 15 units above the point, facing down. Once the object exists,
 * Oload_Completed initialises its controller with the point itself, not the raised position, then
 * sizes the emitter and starts the timer that ends the rain.
 */
#include "battle/skills/areas/ArrowRain.h"

#include "battle/skills/SkillHelper.h"
#include "battle/skills/areas/ArrowRainController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace ramparion {

namespace {

constexpr float kRainHeight = 15;
constexpr float kLifetime = 7.5f;

}  // namespace

void ArrowRain::Use() {
    engine::Vector3 point = RequirePoint("no target position value");
    // Pointing down: the emitter's forward turned onto -y.
    SpawnEffect(point + engine::Vector3{0, kRainHeight, 0}, engine::Quaternion::Euler(90, 0, 0));
}

void ArrowRain::Oload_Completed(const SpawnHandle& handle) {
    engine::GameObject* go = handle.Get();
    SkillMetas metas = FetchSkillMetas();
    const float radius = SkillHelper::ToFloatWoCulture(metas.at("AoERadius"));
    BaseTargetSelectController& rain =
        InitSpawned(*go, TargetPosition.value_or(engine::Vector3::zero()), metas, false);
    // The radius widens the emitter's shape rather than the object's scale, hence the false passed
    // to InitSpawned.
    if (auto* ps = go->GetComponent<engine::ParticleSystem>()) ps->shape().radius = radius;
    rain.CoroutineWaitToSelfDestruct(kLifetime);
}

}  // namespace ramparion
