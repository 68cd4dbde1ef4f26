/*
 * Sends both ground and enemy contacts to Explode, which strikes the area and then shows the
 * explosion there. The object is kept by reference so the disable and destroy hooks can remove it
 * later.
 */
#include "battle/bullets/RocketHead.h"

#include "battle/BaseCharacterController.h"
#include "battle/bullets/BulletPrefabs.h"
#include "battle/bullets/RocketSerializeData.h"

namespace ramparion {

RocketHead::RocketHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                       Define::Elemental attackerElemental, SkillMetas metas,
                       const RocketSerializeData* data)
    : BaseAoEBulletHead(std::move(attackerStats), attackerElemental, std::move(metas)),
      prfExplosion(data ? data->PrfExplosion : nullptr) {}

void RocketHead::HitEnemy(BaseCharacterController& hitEnemy) {
    Explode(hitEnemy.transform().position());
}

void RocketHead::Explode(engine::Vector3 position) {
    AttackAoE(position, nullptr, false);
    // The strike comes first, so a rocket without an explosion template still does its damage.
    if (!prfExplosion) return;
    explosion = prfExplosion->Instantiate(position, engine::Quaternion::identity());
    // The blast shows as far as it strikes.
    float scale = AoERadius > 0 ? AoERadius / BulletPrefabs::kExplosionRadius : 0.0f;
    // The template radius is 1, so a blast of 2.5 is scaled by 2.5; a radius of zero or less shows
    // nothing.
    explosion->transform().SetLocalScale(engine::Vector3::one() * scale);
}

void RocketHead::DestroyExplosion() {
    if (engine::GameObject* e = explosion.get(); e && !e->IsDestroyPending())
        engine::Destroy(e, kExplosionLinger);
}

}  // namespace ramparion
