#pragma once
// Leaves lava at the point for "Duration" seconds; monsters stepping in take its side effects.
#include "battle/skills/areas/BaseParticleSystemSkill.h"

namespace ramparion {

class LavaCircle : public BaseParticleSystemSkill {
  public:
    using BaseParticleSystemSkill::BaseParticleSystemSkill;

    void Use() override;
    void Oload_Completed(const SpawnHandle& handle) override;
};

}  // namespace ramparion
