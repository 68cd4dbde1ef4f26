/*
 * Builds the owned heroes on the castle's hero places. The base class loads the template and
 * passes record and attack flag to SetUpStationary, which starts the matching controller;
 * TowerManager uses the same function.
 */
#include "battle/managers/HeroManager.h"

#include "battle/controllers/CharacterNotAttackController.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "state/GD_Castle.h"

namespace ramparion {

BaseCharacterController& HeroManager::SetUpStationary(engine::GameObject& unit,
                                                      const GameData::Character& record,
                                                      bool canAttack, Define::CharacterType type) {
    // The table's flag and the template must agree: ControllerOf throws when the chosen controller
    // is not on the unit, and SetUpOrDiscard then removes the copy.
    if (canAttack) {
        auto& controller = ControllerOf<CharacterNotMoveController>(unit);
        controller.Init(record, type);
        return controller;
    }
    auto& controller = ControllerOf<CharacterNotAttackController>(unit);
    controller.Init(record, type);
    return controller;
}

std::vector<GameData::Character> HeroManager::GetCharactersData() const {
    return OwnedCharactersOfType(Define::CharacterType::Hero);
}

engine::Vector3 HeroManager::GetPositionByPlace(int32_t place) const {
    return GD_Castle::ConvertPositionToVector3ForHeroPlace(place);
}

engine::Task<BaseCharacterController*> HeroManager::InstantiateCharacter(int32_t characterId,
                                                                         int32_t place) {
    // Not a coroutine itself: it hands on the task of InstantiateOwned. The lambda captures
    // nothing, so it can run after this call has returned.
    return InstantiateOwned(characterId, place,
                            [](engine::GameObject& unit, const GameData::Character& record,
                               bool canAttack) -> BaseCharacterController& {
                                return SetUpStationary(unit, record, canAttack,
                                                       Define::CharacterType::Hero);
                            });
}

}  // namespace ramparion
