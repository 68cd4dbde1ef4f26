#pragma once
// Shakes the ground at the point: an area strike every second for "Duration" seconds.
#include "battle/skills/areas/BaseParticleSystemSkill.h"

namespace ramparion {

class Earthquake : public BaseParticleSystemSkill {
  public:
    using BaseParticleSystemSkill::BaseParticleSystemSkill;

    void Use() override;
    void Oload_Completed(const SpawnHandle& handle) override;
};

}  // namespace ramparion
