#pragma once
// Template data of a unit that attacks: its attack sound.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace ramparion {

class CharacterCanAttackSerializeData : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> AudioClipAttack;
};

}  // namespace ramparion
