#pragma once
// Template data of a ranged unit: the bullet it fires and where the bullet leaves from.
#include <memory>

#include "battle/CharacterCanAttackSerializeData.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class RangedAttackData : public CharacterCanAttackSerializeData {
  public:
    std::shared_ptr<const engine::Prefab> PrfBullet;
    engine::Ref<engine::GameObject> FirePoint;
};

}  // namespace ramparion
