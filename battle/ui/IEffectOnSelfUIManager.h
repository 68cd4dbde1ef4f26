#pragma once
// The owner of the status-icon rows over characters; the battle registers its units with it and
// the icons then follow the effect messages.
#include "data/config/Define/CharacterType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace ramparion {

class IEffectOnSelfUIManager : public engine::Component {
  public:
    virtual void AddObject(engine::GameObject* character, Define::CharacterType characterType) = 0;
};

}  // namespace ramparion
