#pragma once
// The towers on the castle's tower places, built like heroes.
#include "battle/managers/BaseCharacterManager.h"

namespace ramparion {

class TowerManager : public BaseCharacterManager {
  public:
    std::vector<GameData::Character> GetCharactersData() const override;
    Define::CharacterType CharacterType() const override { return Define::CharacterType::Tower; }
    engine::Vector3 GetPositionByPlace(int32_t place) const override;
    engine::Task<BaseCharacterController*> InstantiateCharacter(int32_t characterId,
                                                                int32_t place) override;
};

}  // namespace ramparion
