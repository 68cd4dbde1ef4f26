#pragma once
// A rocket's head: an explosion at the first monster or the ground it touches, striking the area
// without a crit, leaving an explosion object as wide as the blast that goes 1.5 s after the
// rocket is put away.
#include <memory>

#include "battle/bullets/BaseAoEBulletHead.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class RocketSerializeData;

class RocketHead : public BaseAoEBulletHead {
  public:
    static constexpr float kExplosionLinger = 1.5f;

    // `data` is the rocket's template data; without it the blast strikes but shows nothing.
    RocketHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
               Define::Elemental attackerElemental, SkillMetas metas,
               const RocketSerializeData* data);

    void HitGround(engine::Vector3 hitPosition) override { Explode(hitPosition); }
    void HitEnemy(BaseCharacterController& hitEnemy) override;
    void OnBulletDisable() override { DestroyExplosion(); }
    void OnBulletDestroy() override { DestroyExplosion(); }

    std::shared_ptr<const engine::Prefab> prfExplosion;
    engine::Ref<engine::GameObject> explosion;

  private:
    void Explode(engine::Vector3 position);
    void DestroyExplosion();
};

}  // namespace ramparion
