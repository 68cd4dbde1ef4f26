/*
 * Builds the owned leaders as moving units and rebuilds them when a battle ends. The rebuild is
 * the base class's LoadToMap, which takes off the living leaders and equips each placed record
 * again, so the fallen return too.
 */
#include "battle/managers/LeaderManager.h"

#include "battle/GameManager.h"
#include "battle/characters/CharacterCanMoveController.h"
#include "state/GD_Castle.h"

namespace ramparion {

LeaderManager::LeaderManager(GameManager* gameManager) : gameManager_(gameManager) {
    if (!gameManager) return;
    // Whatever the result: the rebuild is what resets the leaders.
    gameManager->OnBattleEnd.Add(
        [this](Define::BattleEndStatus, BattleMode, int32_t, bool) { LoadToMap().Forget(); }, this);
}

LeaderManager::~LeaderManager() {
    // The handler captures `this`, so it must go before the manager does. The reference is empty
    // when the battle manager was destroyed first or never given.
    if (GameManager* gm = gameManager_.get()) gm->OnBattleEnd.RemoveAll(this);
}

std::vector<GameData::Character> LeaderManager::GetCharactersData() const {
    return OwnedCharactersOfType(Define::CharacterType::Leader);
}

engine::Vector3 LeaderManager::GetPositionByPlace(int32_t place) const {
    return GD_Castle::ConvertPositionToVector3ForLeaderPlace(place);
}

engine::Task<BaseCharacterController*> LeaderManager::InstantiateCharacter(int32_t characterId,
                                                                           int32_t place) {
    // The attack flag is ignored: a leader gets the moving controller either way.
    return InstantiateOwned(characterId, place,
                            [](engine::GameObject& unit, const GameData::Character& record,
                               bool) -> BaseCharacterController& {
                                auto& controller = ControllerOf<CharacterCanMoveController>(unit);
                                controller.Init(record, Define::CharacterType::Leader);
                                return controller;
                            });
}

}  // namespace ramparion
