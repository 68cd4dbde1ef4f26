#pragma once
// The attack sound of a unit whose template carries one: an audio source on the unit, routed to
// the sound-effect mixer group, played when an attack lands.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace ramparion {

class AttackSound {
  public:
    // Adds the source when the unit carries CharacterCanAttackSerializeData with a clip; null
    // otherwise. Without an audio manager the source plays on the default output.
    static engine::AudioSource* AddAttackAudio(engine::GameObject& unit);
};

}  // namespace ramparion
