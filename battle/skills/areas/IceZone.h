#pragma once
// Freezes the ground at the point: one area strike 0.1 s after the zone appears.
#include "battle/skills/areas/BaseParticleSystemSkill.h"

namespace ramparion {

class IceZone : public BaseParticleSystemSkill {
  public:
    using BaseParticleSystemSkill::BaseParticleSystemSkill;

    void Use() override;
    void Oload_Completed(const SpawnHandle& handle) override;
};

}  // namespace ramparion
