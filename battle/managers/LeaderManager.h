#pragma once
// The leaders on the leader places. Every battle end rebuilds them all from their records, so
// each battle starts with them whole, in place and fresh.
#include "battle/managers/BaseCharacterManager.h"
#include "engine/core/Ref.h"

namespace ramparion {

class GameManager;

class LeaderManager : public BaseCharacterManager {
  public:
    // Listens to the battle manager's end (when there is one) until released.
    explicit LeaderManager(GameManager* gameManager = nullptr);
    ~LeaderManager() override;

    std::vector<GameData::Character> GetCharactersData() const override;
    Define::CharacterType CharacterType() const override { return Define::CharacterType::Leader; }
    engine::Vector3 GetPositionByPlace(int32_t place) const override;
    engine::Task<BaseCharacterController*> InstantiateCharacter(int32_t characterId,
                                                                int32_t place) override;

  private:
    engine::Ref<GameManager> gameManager_;
};

}  // namespace ramparion
