/*
 * Builds the owned towers on the castle's tower places. Loading and listing are the base class's
 * work, and the set-up is shared with the heroes.
 */
#include "battle/managers/TowerManager.h"

#include "battle/managers/HeroManager.h"
#include "state/GD_Castle.h"

namespace ramparion {

std::vector<GameData::Character> TowerManager::GetCharactersData() const {
    return OwnedCharactersOfType(Define::CharacterType::Tower);
}

engine::Vector3 TowerManager::GetPositionByPlace(int32_t place) const {
    return GD_Castle::ConvertPositionToVector3ForTowerPlace(place);
}

engine::Task<BaseCharacterController*> TowerManager::InstantiateCharacter(int32_t characterId,
                                                                          int32_t place) {
    return InstantiateOwned(characterId, place,
                            [](engine::GameObject& unit, const GameData::Character& record,
                               bool canAttack) -> BaseCharacterController& {
                                // The type passed here is what sets a tower apart from a hero; the
                                // choice between the attacking and non-attacking controller is the
                                // same, so a change in SetUpStationary affects both.
                                return HeroManager::SetUpStationary(unit, record, canAttack,
                                                                    Define::CharacterType::Tower);
                            });
}

}  // namespace ramparion
