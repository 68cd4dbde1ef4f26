#pragma once
// The cached spawn lists of the world-map colonies the player has started: generated once per
// colony, kept until the colony is conquered.
#include <cstdint>
#include <vector>

#include "state/BaseGD_LocalData.h"
#include "state/records/MonsterColony.h"

namespace ramparion {

class GD_MonsterColony : public BaseGD_LocalData<GD_MonsterColony> {
    friend Singleton<GD_MonsterColony>;

  public:
    // At most one entry per colony id, in stored order.
    std::vector<GameData::MonsterColony> MonsterColonies;

    void LoadFromDb() override;
    // Replaces the colony's cached list by a new one and saves every cached colony; colonies are
    // never pruned. Failures propagate after the in-memory change, as for waves.
    void GenerateColony(int32_t colonyId);
    // Forgets the colony in memory and in the table, so its next battle gets a new list. A colony
    // that is not stored raises from the table after it has left memory.
    void RemoveColony(int32_t colonyId);
    // Null when the colony has no cached list.
    const GameData::MonsterColony* FindColony(int32_t colonyId) const;

  private:
    GD_MonsterColony() = default;
};

}  // namespace ramparion
