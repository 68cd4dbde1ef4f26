#pragma once
// Turns generated and stored spawn lists into the cached spawn units of the wave and colony state,
// keeping monster, level and offset in list order.
#include <memory>
#include <vector>

#include "battle/waves/MonsterForSpawn.h"
#include "state/records/MonsterSpawnUnit.h"

namespace ramparion {

class SpawnUnits {
  public:
    // The generator's step is dropped: a cached list only needs who comes and when.
    static std::vector<GameData::MonsterSpawnUnit> FromGenerated(
        const std::vector<MonsterForSpawn>& generated) {
        std::vector<GameData::MonsterSpawnUnit> units;
        units.reserve(generated.size());
        for (const auto& monster : generated)
            units.push_back({monster.MonsterId, monster.Level, monster.OffsetTime});
        return units;
    }

    // Stored is a list of shared rows with MonsterId, Level and OffsetTime.
    template <class StoredUnit>
    static std::vector<GameData::MonsterSpawnUnit> FromStored(
        const std::vector<std::shared_ptr<StoredUnit>>& stored) {
        std::vector<GameData::MonsterSpawnUnit> units;
        units.reserve(stored.size());
        for (const auto& unit : stored)
            if (unit) units.push_back({unit->MonsterId, unit->Level, unit->OffsetTime});
        return units;
    }
};

}  // namespace ramparion
