/*
 * Puts the castle archers on the map from their own stored list instead of the owned characters.
 * The base class picks the records and calls InstantiateCharacter, which goes by place alone: it
 * finds that place's record, loads the plain or muted template and starts the controller.
 */
#include "battle/managers/CastleArcherManager.h"

#include <algorithm>
#include <stdexcept>

#include "battle/characters/CharacterPrefabs.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "data/config/DatabaseConfigManager.h"
#include "state/GD_CastleDefenseUnit.h"

namespace ramparion {

std::vector<GameData::Character> CastleArcherManager::GetCharactersData() const {
    return GD_CastleDefenseUnit::Instance().Archers;
}

engine::Vector3 CastleArcherManager::GetPositionByPlace(int32_t place) const {
    return GD_CastleDefenseUnit::ConvertPositionToVector3(place);
}

std::string CastleArcherManager::AddressForPlace(int32_t place) {
    const std::string& address =
        DatabaseConfigManager::Instance().CharacterSO.GetById(kArcherId).PrfAddress;
    // Place 1 gets the address from the table row, places 2, 3 and up its muted form.
    return place > 1 ? CharacterPrefabs::MuteArrowAddress(address) : address;
}

engine::Task<BaseCharacterController*> CastleArcherManager::InstantiateCharacter(int32_t,
                                                                                 int32_t place) {
    const std::vector<GameData::Character> archers = GetCharactersData();
    auto it = std::find_if(archers.begin(), archers.end(),
                           [&](const GameData::Character& r) { return r.Place == place; });
    // A place without a record fails here, before anything is loaded.
    if (it == archers.end()) throw std::runtime_error("Sequence contains no matching element");
    const GameData::Character record = *it;
    engine::GameObject* unit =
        co_await InstantiateTemplate(AddressForPlace(place), GetPositionByPlace(record.Place));
    co_return &SetUpOrDiscard(*unit, [&](engine::GameObject& go) -> BaseCharacterController& {
        auto& controller = ControllerOf<CharacterNotMoveController>(go);
        controller.Init(record, Define::CharacterType::CastleArcher);
        return controller;
    });
}

}  // namespace ramparion
