#pragma once
// The heroes, leaders and towers the player owns: levels, places and unlocked skills, with the
// prices and the skill-tree rule the character screens ask about. Every change is saved at once.
#include <cstdint>
#include <vector>

#include "data/config/Define/CharacterType.h"
#include "data/config/Define/SkillActivateType.h"
#include "state/BaseGD_LocalData.h"
#include "state/records/Character.h"

namespace ramparion {

class GD_Character : public BaseGD_LocalData<GD_Character> {
    friend Singleton<GD_Character>;

  public:
    // Place 0 means owned but not on the field.
    std::vector<GameData::Character> Characters;

    void LoadFromDb() override;
    // The operations below throw std::out_of_range for a character the player does not own.
    void Unlock(int32_t characterId, Define::CharacterType characterType);
    // The one of that type on the place steps off to place 0; nothing is swapped.
    void Equip(int32_t characterId, Define::CharacterType characterType, int32_t place);
    void TakeOff(int32_t characterId, Define::CharacterType characterType);
    void UpdateLevel(int32_t characterId, int32_t level, Define::CharacterType characterType);
    void UnlockSkill(int32_t characterSkillId);
    void ResetSkill(int32_t characterId);
    // 0 when the character owns no skill of that activation.
    int32_t GetSkillIdByCharacterAndSkillActiveType(int32_t characterId,
                                                    Define::SkillActivateType skillActivate);
    static float GetSkillCountdown(int32_t skillId);
    int32_t GetDiamondForResetSkill(int32_t characterId);
    bool CheckSkillCanUnlock(int32_t skillId);
    // Throws std::out_of_range when no band holds the level.
    int64_t GetGoldNeedForLevelUp(int32_t level) const;
    bool IsMaxLevel(int32_t level) const;

    // Null when the player does not own it.
    GameData::Character* Find(int32_t characterId);

  private:
    GD_Character() = default;
    GameData::Character& Owned(int32_t characterId);
};

}  // namespace ramparion
