#pragma once
// The heroes on the castle's hero places: shooters, or casters only when the hero cannot attack.
#include "battle/managers/BaseCharacterManager.h"

namespace ramparion {

class HeroManager : public BaseCharacterManager {
  public:
    std::vector<GameData::Character> GetCharactersData() const override;
    Define::CharacterType CharacterType() const override { return Define::CharacterType::Hero; }
    engine::Vector3 GetPositionByPlace(int32_t place) const override;
    engine::Task<BaseCharacterController*> InstantiateCharacter(int32_t characterId,
                                                                int32_t place) override;

    // A hero or tower: CharacterNotMoveController when it can attack, else
    // CharacterNotAttackController.
    static BaseCharacterController& SetUpStationary(engine::GameObject& unit,
                                                    const GameData::Character& record,
                                                    bool canAttack, Define::CharacterType type);
};

}  // namespace ramparion
