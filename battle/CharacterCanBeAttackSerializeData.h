#pragma once
// Template data of a unit that can be hit: the point on it that bullets and blows aim at.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class CharacterCanBeAttackSerializeData : public engine::Component {
  public:
    // The object whose transform is the hit point.
    engine::Ref<engine::GameObject> HitPoint;
};

}  // namespace ramparion
