#pragma once
// The battle's view of the player's progress, read live from the loaded player state: learned
// player and temple skills, the monster lab and the owned characters' skills.
#include "battle/IBattlePlayerState.h"

namespace ramparion::app {

class GamePlayerState : public IBattlePlayerState {
  public:
    float PlayerSkillValue(const std::string& name) const override;
    float TempleSkillValue(const std::string& name) const override;
    const GameData::MonsterInLab& MonsterInLab(int32_t monsterId) const override;
    std::optional<std::vector<int32_t>> CharacterSkills(int32_t characterId) const override;
    std::optional<GameData::Character> CharacterRecord(int32_t characterId) const override;

    // The one instance, registered as the current source when the game scene is built.
    static GamePlayerState& Shared();
};

}  // namespace ramparion::app
