#pragma once
// The monster lab in memory: kills per monster kind, counted during a battle and written at its
// end, and the one weak point unlocked on each kind, written at once.
#include <cstdint>
#include <map>
#include <mutex>

#include "state/BaseGD_LocalData.h"
#include "state/records/MonsterInLab.h"

namespace ramparion {

class GD_MonsterLab : public BaseGD_LocalData<GD_MonsterLab> {
    friend Singleton<GD_MonsterLab>;

  public:
    // An entry for every monster of the monster table after the load.
    std::map<int32_t, GameData::MonsterInLab> MonsterInLabs;
    // Guards kill counting.
    std::mutex syncLock;

    // A stored weak point whose table row is gone loads as none and is logged.
    void LoadFromDb() override;
    // Memory only; throws std::out_of_range for a monster without an entry.
    void AddMoreKillOnlyInMemory(int32_t monsterId);
    void SaveKillToDisk();
    // Throws when the monster's quality has no lab row with that number; nothing changes then.
    void ApplyWeakPoint(int32_t monsterId, int32_t weakpoint);

  private:
    GD_MonsterLab() = default;
};

}  // namespace ramparion
