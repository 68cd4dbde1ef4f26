#pragma once
// Throws a boomerang knife down the band at the point's x: it flies to the far end of the field
// and back, striking the monsters it meets on both legs.
#include "battle/skills/areas/BaseTargetSelectSkill.h"

namespace ramparion {

class Boomeknife : public BaseTargetSelectSkill {
  public:
    static constexpr float kStartHeight = 0.5f, kStartZ = 34;
    static constexpr float kTargetHeight = 1.5f, kTargetZ = 53;
    static constexpr float kLifetime = 5;

    using BaseTargetSelectSkill::BaseTargetSelectSkill;

    void Use() override;
    void Oload_Completed(const SpawnHandle& handle);

    engine::Vector3 startPosition{};
};

}  // namespace ramparion
