#pragma once
// Rolls a rock ball down the band at the point's x, striking every monster on its way until it
// is released short of the field's end.
#include "battle/skills/areas/BaseTargetSelectSkill.h"

namespace ramparion {

class RockieBall : public BaseTargetSelectSkill {
  public:
    static constexpr float kHeight = 1.5f, kStartZ = 35, kTargetZ = 60;
    static constexpr float kLifetime = 2.5f;

    using BaseTargetSelectSkill::BaseTargetSelectSkill;

    void Use() override;
    void Oload_Completed(const SpawnHandle& handle);
};

}  // namespace ramparion
