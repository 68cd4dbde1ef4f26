#pragma once
// The castle archers, one per archer record with a place. Only the archer on place 1 plays the
// arrow sound; the others use the muted twin of the template.
#include "battle/managers/BaseCharacterManager.h"

namespace ramparion {

class CastleArcherManager : public BaseCharacterManager {
  public:
    static constexpr int32_t kArcherId = 34;

    std::vector<GameData::Character> GetCharactersData() const override;
    Define::CharacterType CharacterType() const override {
        return Define::CharacterType::CastleArcher;
    }
    engine::Vector3 GetPositionByPlace(int32_t place) const override;
    // The record is the archer record of the place; the id is not used.
    engine::Task<BaseCharacterController*> InstantiateCharacter(int32_t characterId,
                                                                int32_t place) override;

    // The template address of the archer on a place.
    static std::string AddressForPlace(int32_t place);
};

}  // namespace ramparion
