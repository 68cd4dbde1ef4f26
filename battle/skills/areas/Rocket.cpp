/*
 * Runs one volley at a time: Use builds a shooter and starts a delayed Fire routine per rocket,
 * and the shot that completes the count ends the volley. countRocketFired is the state the methods
 * share, -1 when idle and otherwise the shots done so far; it is read and changed under syncLock.
 * Battle end, Destroy and the destructor cut in through the same EndVolley, which then also stops
 * the pending shots.
 */
#include "battle/skills/areas/Rocket.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/RangedAttackData.h"
#include "battle/bullets/ParabolaBulletShooter.h"
#include "battle/bullets/PositionAimedBulletMover.h"
#include "battle/skills/SkillHelper.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace ramparion {

namespace {

engine::Vector2 InsideUnitCircle() {
    engine::Random& random = engine::Random::Default();
    // The square root spreads the points evenly over the disc: a value of 0.25 gives radius 0.5,
    // and the disc within that radius holds a quarter of the area.
    float r = std::sqrt(random.Value());
    float theta = random.Range(0.0f, 2.0f * engine::Mathf::PI);
    return {r * std::cos(theta), r * std::sin(theta)};
}

}  // namespace

Rocket::Rocket(BaseCharacterController* owner, Define::CharacterSkill skillId)
    : BaseTargetSelectSkill(owner, skillId) {
    if (GameManager* gm = GameAccessVariable::Instance().GameManager.get())
        battleEnd_ = gm->OnBattleEnd.Subscribe(
            [this](Define::BattleEndStatus status, BattleMode mode, int32_t level, bool replay) {
                OnBattleEnd(status, mode, level, replay);
            });
}

Rocket::~Rocket() {
    // The subscription's callback captures this, so it is dropped before the rest is torn down.
    battleEnd_.Reset();
    std::lock_guard<std::mutex> lock(syncLock);
    if (VolleyUnderWay()) EndVolley(0, true);
}

void Rocket::Destroy() {
    std::lock_guard<std::mutex> lock(syncLock);
    if (VolleyUnderWay()) EndVolley(0, true);
}

bool Rocket::CanCastNow() {
    {
        std::lock_guard<std::mutex> lock(syncLock);
        if (VolleyUnderWay()) return false;
    }
    return BaseTargetSelectSkill::CanCastNow();
}

void Rocket::Use() {
    if (!TargetPosition) return;
    BaseCharacterController* owner = Owner.get();
    if (!owner) return;
    std::lock_guard<std::mutex> lock(syncLock);
    // A tap casts without asking CanCastNow; a second volley would share this one's counter.
    if (VolleyUnderWay()) return;
    const engine::Vector3 point = *TargetPosition;
    SkillMetas metas = FetchSkillMetas();
    rocketCount = static_cast<int32_t>(SkillHelper::ToFloatWoCulture(metas.at("RocketCount")));
    const float aimRadius = SkillHelper::ToFloatWoCulture(metas.at("AimRadius"));
    // The counter is still -1 here, so an exception from a missing fire point or value leaves the
    // skill idle instead of stuck in a volley.
    rocketShooter = CreateRocketShooter(metas, rocketCount);
    // With no rockets, no Fire routine would ever run to close the volley, so it is closed at
    // once.
    if (rocketCount <= 0) {
        EndVolley(0, false);
        return;
    }
    countRocketFired = 0;
    fireRoutines.clear();
    for (int32_t i = 0; i < rocketCount; ++i) {
        engine::Vector2 c = InsideUnitCircle();
        // For point (10, 0, 50), radius 2 and c (0.5, -0.25) the aim is (9.5, 0, 51).
        engine::Vector3 aim{point.x + aimRadius * c.y, point.y, point.z + aimRadius * c.x};
        fireRoutines.push_back(owner->StartRoutine(Fire(kFireInterval * i, aim)));
    }
}

BaseBulletShooterPtr Rocket::CreateRocketShooter(const SkillMetas& metas, int32_t numBullets) {
    BaseCharacterController* owner = Owner.get();
    if (!owner) throw std::runtime_error("A rocket volley needs its owner");
    auto* data = owner->GetComponent<RangedAttackData>();
    if (!data || !data->FirePoint)
        throw std::runtime_error(owner->gameObject()->name() + " has no fire point");
    if (rocketAsset_.IsValid()) rocketAsset_.Release();
    rocketAsset_ =
        engine::AssetRegistry::Current().LoadAssetAsync<engine::Prefab>(metas.at("PrfAddress"));
    std::shared_ptr<engine::Prefab> prefab = rocketAsset_.WaitForCompletion();
    auto shooter = std::make_shared<ParabolaBulletShooter<PositionAimedBulletMover>>(
        owner, prefab, &data->FirePoint->transform(), numBullets);
    shooter->SetBulletHeadType(Define::BulletHead::RocketHead);
    shooter->SetBulletHeadMetas(metas);
    return shooter;
}

engine::Routine Rocket::Fire(float delay, engine::Vector3 randomPosition) {
    co_await engine::WaitForSeconds(delay);
    if (rocketShooter) rocketShooter->Fire(randomPosition);
    AfterFireRocket();
}

void Rocket::AfterFireRocket() {
    std::lock_guard<std::mutex> lock(syncLock);
    // A shot finishing after the volley was cut short finds -1 and must not count.
    if (!VolleyUnderWay()) return;
    ++countRocketFired;
    // This runs inside the last shot's own routine, so no pending shot is left to stop; the pool
    // lingers for rockets still in flight.
    if (countRocketFired == rocketCount) EndVolley(kPoolLinger, false);
}

void Rocket::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    std::lock_guard<std::mutex> lock(syncLock);
    if (VolleyUnderWay()) EndVolley(0, true);
}

// The mutex is not recursive, so this must not lock it again.
void Rocket::EndVolley(float poolDelay, bool stopPending) {
    countRocketFired = -1;
    if (stopPending)
        if (BaseCharacterController* owner = Owner.get())
            for (engine::RoutineHandle h : fireRoutines) owner->StopRoutine(h);
    fireRoutines.clear();
    if (rocketShooter) rocketShooter->DestroyBulletOP(poolDelay);
    if (rocketAsset_.IsValid()) rocketAsset_.Release();
}

}  // namespace ramparion
