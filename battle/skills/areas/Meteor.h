#pragma once
// Drops a meteor on the point: one area strike, then the owner's lava circle where it fell.
#include "battle/skills/areas/BaseParticleSystemSkill.h"

namespace ramparion {

class Meteor : public BaseParticleSystemSkill {
  public:
    using BaseParticleSystemSkill::BaseParticleSystemSkill;

    void Use() override;
    void Oload_Completed(const SpawnHandle& handle) override;
};

}  // namespace ramparion
