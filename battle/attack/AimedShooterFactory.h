#pragma once
// The shooter an aimed attack module starts with: enemy-aimed parabola bullets of the unit's
// RangedAttackData, plain heads and no metas.
#include <cstdint>

#include "battle/bullets/BaseBulletShooter.h"

namespace ramparion {

class AimedShooterFactory {
  public:
    // Throws std::runtime_error when the object has no RangedAttackData, no bullet template or
    // no fire point.
    static BaseBulletShooterPtr PrimaryShooter(engine::GameObject& selfGoj, int32_t numBullets);
};

}  // namespace ramparion
