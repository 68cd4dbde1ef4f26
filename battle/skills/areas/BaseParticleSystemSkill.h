#pragma once
// Base of the area skills whose spawned object is an effect standing at the point: arrow rain,
// earthquake, ice zone, lava circle and meteor. The object's completion callback is theirs.
#include "battle/skills/areas/BaseTargetSelectSkill.h"

namespace ramparion {

class BaseParticleSystemSkill : public BaseTargetSelectSkill {
  public:
    using BaseTargetSelectSkill::BaseTargetSelectSkill;

    // The spawned object exists.
    virtual void Oload_Completed(const SpawnHandle& handle) { (void)handle; }

  protected:
    // The row's asset at `position` and `rotation`, then Oload_Completed.
    void SpawnEffect(engine::Vector3 position, engine::Quaternion rotation);
    // The point raised just off the ground and kept as the next cast's point, unturned.
    void SpawnEffectAtRaisedPoint(const char* missingPointMessage);
};

}  // namespace ramparion
