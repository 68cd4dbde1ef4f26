#pragma once
// The owner of the small HP bars over leaders, summoned units and normal monsters; the battle
// registers its units with it and the bars then follow the damage messages.
#include "data/config/Define/CharacterType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace ramparion {

class IHPBarManager : public engine::Component {
  public:
    // Leader, Monster or SummonUnit; other types get no bar.
    virtual void AddObject(engine::GameObject* character, float hp,
                           Define::CharacterType characterType) = 0;
};

}  // namespace ramparion
