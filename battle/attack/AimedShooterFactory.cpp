/*
 * Builds the starting shooter of an aimed attack from the unit's template data, checking that data
 * first so that an incomplete template fails here and not at a shot.
 */
#include "battle/attack/AimedShooterFactory.h"

#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/RangedAttackData.h"
#include "battle/bullets/EnemyAimedBulletMover.h"
#include "battle/bullets/ParabolaBulletShooter.h"

namespace ramparion {

BaseBulletShooterPtr AimedShooterFactory::PrimaryShooter(engine::GameObject& selfGoj,
                                                         int32_t numBullets) {
    auto* data = selfGoj.GetComponent<RangedAttackData>();
    // The fire point is dereferenced below, so it has to be checked before the shooter is made.
    if (!data || !data->PrfBullet || !data->FirePoint)
        throw std::runtime_error(selfGoj.name() + " has no bullet template or fire point");
    auto shooter = std::make_shared<ParabolaBulletShooter<EnemyAimedBulletMover>>(
        selfGoj.GetComponent<BaseCharacterController>(), data->PrfBullet,
        &data->FirePoint->transform(), numBullets);
    // Head type and empty metas are set explicitly, so the shooter starts without any skill's
    // settings.
    shooter->SetBulletHeadType(Define::BulletHead::PrimaryBulletHead);
    shooter->SetBulletHeadMetas({});
    return shooter;
}

}  // namespace ramparion
