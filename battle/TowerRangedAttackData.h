#pragma once
// Template data of a tower: the part that turns toward its target.
#include "battle/RangedAttackData.h"

namespace ramparion {

class TowerRangedAttackData : public RangedAttackData {
  public:
    engine::Ref<engine::GameObject> TowerHead;
};

}  // namespace ramparion
