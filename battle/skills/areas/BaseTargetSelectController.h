#pragma once
// The component on the object an area skill spawns at its point: the strike values taken from the
// skill's metas, the timed strikes, the self-destruction and the addon cast. The object goes back
// to the asset system when its time is up or the battle ends.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleMode.h"
#include "battle/DMGDealer.h"
#include "battle/skills/SkillValues.h"
#include "battle/skills/TimedEffectAttributeBoost.h"
#include "data/config/Define/BattleEndStatus.h"
#include "data/config/Define/Elemental.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"

namespace ramparion {

class BaseCharacterController;
class StatsModule;

class BaseTargetSelectController : public engine::Component {
  public:
    static constexpr int32_t kDefaultMaxEnemies = 50;

    void Init(BaseCharacterController* owner, engine::Vector3 targetPosition,
              std::shared_ptr<const StatsModule> attackerStats, Define::Elemental attackerElemental,
              const SkillMetas& metas);

    // Up to MaxEnemies living monsters within AoERadius of the point take DMGMultiX damage, never
    // critical, then the side effects.
    virtual void AttackAoE();
    virtual void ContAttackAoE() { AttackAoE(); }
    virtual void CastAddonSkill() {}
    void ApplySideEffects(BaseCharacterController* enemy);
    // One contact strike: the damage, never critical, then the side effects when asked.
    void StrikeOne(BaseCharacterController& enemy, bool withSideEffects);

    // Each starts its routine on this object, on battle time.
    void CoroutineWaitToAttackAoE(float delay);
    void CoroutineWaitToPeriodicAttackAoE(float offset, float interval, float duration);
    void CoroutineWaitToSelfDestruct(float delay);
    void CoroutineWaitToCastAddonSkill(float delay);

    void OnBattleEnd(Define::BattleEndStatus status, BattleMode mode, int32_t battleLevel,
                     bool isReplay);
    // Back to the asset system, which destroys the object; a copy made otherwise is destroyed.
    void Release();

    engine::Ref<BaseCharacterController> Owner;
    engine::Vector3 TargetPosition{};
    std::shared_ptr<const StatsModule> AttackerStats;
    Define::Elemental AttackerElemental = Define::Elemental::None;
    SkillMetas Metas;
    std::optional<ramparion::DMGDealer> DMGDealer;
    float AoERadius = 0;
    int32_t MaxEnemies = kDefaultMaxEnemies;
    float DMGMultiX = 1;
    std::vector<TimedEffectAttributeBoostPtr> SideEffects;

  protected:
    void OnDestroy() override;
    // One frame of flight towards TargetPosition: the rotation eases towards the target and the
    // object moves `moveSpeed` along the way, or snaps onto a target closer than the snap.
    void TurnAndMoveTowardsTarget(float moveSpeed);

    engine::Routine WaitToInvokeAttackAoE(float delay);
    engine::Routine WaitToInvokeFirstAttackAoE(float offset, float interval, float duration);
    engine::Routine WaitToInvokeContAttackAoE(float interval, float duration);
    engine::Routine WaitToInvokeSelfDestruct(float delay);
    engine::Routine WaitToCastAddonSkill(float delay);

  private:
    engine::Subscription battleEnd_;
};

}  // namespace ramparion
