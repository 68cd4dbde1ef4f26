#pragma once
// The events every character manager raises as units come, go, move, level up or change skills;
// the managers inherit it, so listeners such as the passive boost registry need only this.
#include <cstdint>

#include "engine/core/Event.h"

namespace ramparion {

class BaseCharacterController;

class CharacterManagerEvents {
  public:
    virtual ~CharacterManagerEvents() = default;

    // (character, place)
    engine::Event<BaseCharacterController*, int32_t> OnCharacterEquip;
    // (character, place): taken off, died or replaced.
    engine::Event<BaseCharacterController*, int32_t> OnCharacterTakeOff;
    // (character, place)
    engine::Event<BaseCharacterController*, int32_t> OnCharacterResetSkill;
    // (character, place, skillId)
    engine::Event<BaseCharacterController*, int32_t, int32_t> OnCharacterUnlockSkill;
    // (character, oldPlace, newPlace)
    engine::Event<BaseCharacterController*, int32_t, int32_t> OnCharacterChangePlace;
    // (character, place, level)
    engine::Event<BaseCharacterController*, int32_t, int32_t> OnCharacterLevelUp;
};

}  // namespace ramparion
