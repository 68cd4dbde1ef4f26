/*
 * Carries the strike values of one spawned area object from Init to its end. Init reads them from
 * the metas, builds the damage dealer and listens for the battle's end; before it has run,
 * AttackAoE and StrikeOne do nothing. The CoroutineWait methods start routines that wait and then
 * call the virtual strike or addon methods, so a derived class changes what happens without
 * touching the timing. The self-destruct timer and the battle's end both finish in Release.
 */
#include "battle/skills/areas/BaseTargetSelectController.h"

#include <utility>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/attack/HitRules.h"
#include "battle/skills/SkillHelper.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace ramparion {

void BaseTargetSelectController::Init(BaseCharacterController* owner,
                                      engine::Vector3 targetPosition,
                                      std::shared_ptr<const StatsModule> attackerStats,
                                      Define::Elemental attackerElemental,
                                      const SkillMetas& metas) {
    Owner = owner;
    TargetPosition = targetPosition;
    AttackerStats = std::move(attackerStats);
    AttackerElemental = attackerElemental;
    Metas = metas;
    // Reads the member, because the attackerStats parameter was emptied by the move above.
    DMGDealer.emplace(AttackerStats, AttackerElemental);
    // Each of these three metas is optional: without it the field keeps its default, a radius of
    // 0, 50 enemies or a multiplier of 1.
    if (auto it = Metas.find("AoERadius"); it != Metas.end())
        AoERadius = SkillHelper::ToFloatWoCulture(it->second);
    if (auto it = Metas.find("EnemyCount"); it != Metas.end())
        MaxEnemies = static_cast<int32_t>(SkillHelper::ToFloatWoCulture(it->second));
    // The meta is a percentage: "150" becomes a multiplier of 1.5.
    if (auto it = Metas.find("DMG"); it != Metas.end())
        DMGMultiX = SkillHelper::ToFloatWoCulture(it->second) / 100;
    SideEffects = SkillHelper::GenerateTimedEffectAttributeBoosts(Metas);
    if (GameManager* gm = GameAccessVariable::Instance().GameManager.get()) {
        // The listener goes through a Ref, so it does nothing once this object is gone.
        engine::Ref<BaseTargetSelectController> self(this);
        battleEnd_ = gm->OnBattleEnd.Subscribe(
            [self](Define::BattleEndStatus status, BattleMode mode, int32_t level, bool replay) {
                if (BaseTargetSelectController* c = self.get())
                    c->OnBattleEnd(status, mode, level, replay);
            });
    }
}

void BaseTargetSelectController::AttackAoE() {
    if (!DMGDealer) return;
    HitRules::AreaStrike(*DMGDealer, TargetPosition, nullptr, AoERadius, MaxEnemies, false,
                         DMGMultiX, SideEffects);
}

void BaseTargetSelectController::ApplySideEffects(BaseCharacterController* enemy) {
    SkillHelper::ApplySideEffects(enemy, &SideEffects);
}

void BaseTargetSelectController::StrikeOne(BaseCharacterController& enemy, bool withSideEffects) {
    if (!DMGDealer) return;
    DMGDealer->DealDMG(enemy, false, DMGMultiX);
    if (withSideEffects) ApplySideEffects(&enemy);
}

void BaseTargetSelectController::CoroutineWaitToAttackAoE(float delay) {
    StartRoutine(WaitToInvokeAttackAoE(delay));
}

void BaseTargetSelectController::CoroutineWaitToPeriodicAttackAoE(float offset, float interval,
                                                                  float duration) {
    StartRoutine(WaitToInvokeFirstAttackAoE(offset, interval, duration));
}

void BaseTargetSelectController::CoroutineWaitToSelfDestruct(float delay) {
    StartRoutine(WaitToInvokeSelfDestruct(delay));
}

void BaseTargetSelectController::CoroutineWaitToCastAddonSkill(float delay) {
    StartRoutine(WaitToCastAddonSkill(delay));
}

engine::Routine BaseTargetSelectController::WaitToInvokeAttackAoE(float delay) {
    co_await engine::WaitForSeconds(delay);
    AttackAoE();
}

engine::Routine BaseTargetSelectController::WaitToInvokeFirstAttackAoE(float offset, float interval,
                                                                       float duration) {
    co_await engine::WaitForSeconds(offset);
    AttackAoE();
    // The duration counts from the start of the routine, so the offset already waited is taken
    // off.
    co_await WaitToInvokeContAttackAoE(interval, duration - offset);
}

engine::Routine BaseTargetSelectController::WaitToInvokeContAttackAoE(float interval,
                                                                      float duration) {
    float remaining = duration;
    // The comparison is strict, so no strike falls on the closing moment. With offset 1, interval
    // 1 and duration 5, the first strike comes at 1 s and 4 s remain; the loop strikes at 2, 3 and
    // 4 s, then stops with 1 left. The interval has to be above 0, or the remaining time never
    // shrinks.
    while (interval < remaining) {
        co_await engine::WaitForSeconds(interval);
        ContAttackAoE();
        remaining -= interval;
    }
}

engine::Routine BaseTargetSelectController::WaitToInvokeSelfDestruct(float delay) {
    co_await engine::WaitForSeconds(delay);
    Release();
}

engine::Routine BaseTargetSelectController::WaitToCastAddonSkill(float delay) {
    co_await engine::WaitForSeconds(delay);
    CastAddonSkill();
}

void BaseTargetSelectController::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    Release();
}

void BaseTargetSelectController::Release() {
    engine::GameObject* go = gameObject();
    // The timer and the battle's end can both arrive here; an object already waiting to be
    // destroyed is left alone.
    if (go->IsDestroyPending()) return;
    auto* registry = engine::Application::HasCurrent()
                         ? engine::Application::Current().FindService<engine::AssetRegistry>()
                         : nullptr;
    // The direct destroy covers two cases: there is no registry to ask, or the registry does not
    // accept the object as one of its instances.
    if (!registry || !registry->ReleaseInstance(go)) engine::Destroy(go);
}

void BaseTargetSelectController::TurnAndMoveTowardsTarget(float moveSpeed) {
    constexpr float kTurnRate = 10;
    constexpr float kSnapSqrDistance = 0.05f;
    const float dt = engine::Application::Current().time().deltaTime();
    engine::Transform& t = transform();
    engine::Vector3 toTarget = TargetPosition - t.position();
    // The turn covers a share of the remaining angle, not a fixed step: a frame of 0.02 s gives 10
    // * 0.02, a fifth of the way.
    t.SetRotation(engine::Quaternion::Slerp(
        t.rotation(), engine::Quaternion::LookRotation(toTarget), kTurnRate * dt));
    // Compares squared lengths, so 0.05 means a snap at about 0.22 units. At speed 10 and a frame
    // of 0.02 s the step is 0.2 units, and the snap then ends the flight exactly on the target.
    if (toTarget.sqrMagnitude() >= kSnapSqrDistance)
        t.SetPosition(t.position() + toTarget.normalized() * (moveSpeed * dt));
    else
        t.SetPosition(TargetPosition);
}

void BaseTargetSelectController::OnDestroy() {
    // An override has to call this one, as ArrowRainController does, for the battle-end
    // subscription to be dropped here.
    battleEnd_.Reset();
}

}  // namespace ramparion
