#pragma once
// The castle: one unit whose model follows the castle's level band. A dead castle stays on the
// map (its death ends the battle), and a new model takes over the old one's listeners.
#include "battle/controllers/CastlePrefabs.h"
#include "battle/managers/BaseCharacterManager.h"

namespace ramparion {

class CastleController;

class CastleManager : public BaseCharacterManager {
  public:
    static constexpr int32_t kCastleId = 35;
    static constexpr engine::Vector3 kCastlePosition = CastlePrefabs::kCastlePosition;

    std::vector<GameData::Character> GetCharactersData() const override;
    Define::CharacterType CharacterType() const override { return Define::CharacterType::Castle; }
    engine::Vector3 GetPositionByPlace(int32_t place) const override;
    // Both arguments are unused: the stored castle decides. Takes over the death and HP-change
    // listeners of the registered castle and registers the new one.
    engine::Task<BaseCharacterController*> InstantiateCharacter(int32_t characterId,
                                                                int32_t place) override;
    void OnCharacterDied(engine::GameObject* unitObject) override;

    // Swaps the castle's model for the one of its current level.
    engine::Task<void> ChangeCastle();

    // The old castle's listeners go to the new one, except those bound to the old castle
    // itself; the new castle keeps its own.
    static void CarryListenersOver(CastleController& from, CastleController& to);
};

}  // namespace ramparion
