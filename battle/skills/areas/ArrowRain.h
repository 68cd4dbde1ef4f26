#pragma once
// Rains arrows on the point for 7.5 s: each arrow strikes each monster it touches once.
#include "battle/skills/areas/BaseParticleSystemSkill.h"

namespace ramparion {

class ArrowRain : public BaseParticleSystemSkill {
  public:
    using BaseParticleSystemSkill::BaseParticleSystemSkill;

    void Use() override;
    void Oload_Completed(const SpawnHandle& handle) override;
};

}  // namespace ramparion
