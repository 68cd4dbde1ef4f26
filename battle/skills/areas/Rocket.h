#pragma once
// Fires a volley of rockets from the owner's fire point, one every 0.25 s, each on a parabola to a
// point scattered around the aimed point, where it explodes on the first monster or the ground.
// The rockets come from one pooled shooter per volley; a battle's end cuts the volley short.
#include <cstdint>
#include <mutex>
#include <vector>

#include "battle/BaseCharacterController.h"
#include "battle/BattleMode.h"
#include "battle/bullets/BaseBulletShooter.h"
#include "battle/skills/areas/BaseTargetSelectSkill.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"

namespace ramparion {

class Rocket : public BaseTargetSelectSkill {
  public:
    static constexpr float kFireInterval = 0.25f;
    // The pool outlives the last rocket of a volley long enough for it to land.
    static constexpr float kPoolLinger = 3;

    Rocket(BaseCharacterController* owner, Define::CharacterSkill skillId);
    ~Rocket() override;

    // Refused while a volley is being fired: one shooter and one counter serve one volley.
    bool CanCastNow() override;
    // Nothing without a point or while a volley is being fired.
    void Use() override;
    void Destroy() override;

    BaseBulletShooterPtr CreateRocketShooter(const SkillMetas& metas, int32_t numBullets);
    engine::Routine Fire(float delay, engine::Vector3 randomPosition);
    void AfterFireRocket();
    void OnBattleEnd(Define::BattleEndStatus status, BattleMode mode, int32_t battleLevel,
                     bool isReplay);

    bool VolleyUnderWay() const { return countRocketFired != -1; }

    int32_t countRocketFired = -1;
    int32_t rocketCount = 0;
    BaseBulletShooterPtr rocketShooter;
    std::vector<engine::RoutineHandle> fireRoutines;
    std::mutex syncLock;

  private:
    // Stops the volley's pending shots, clears the pool after `poolDelay` and lets the rocket
    // asset go. The caller holds syncLock.
    void EndVolley(float poolDelay, bool stopPending);

    engine::AssetHandle<engine::Prefab> rocketAsset_;
    engine::Subscription battleEnd_;
};

}  // namespace ramparion
