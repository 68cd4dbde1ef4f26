/*
 * Binds the columns of hand-made wave steps to row members, with the monster passing through
 * MonsterIdConverter on its way to an integer id.
 */
#include "data/config/tables/MonsterWaveLimitSO.h"

#include "data/config/converters/MonsterIdConverter.h"

namespace ramparion {

const std::vector<RowField<MonsterWaveLimitSORow>>& MonsterWaveLimitSORow::Fields() {
    // The Monster column fills MonsterId. A Level of -1 is stored as it is, not replaced here.
    static const std::vector<RowField<MonsterWaveLimitSORow>> fields = {
        Field("WaveNumber", &MonsterWaveLimitSORow::WaveNumber),
        Field("Step", &MonsterWaveLimitSORow::Step),
        Field("Monster", &MonsterWaveLimitSORow::MonsterId, &MonsterIdConverter::ReadJson),
        Field("TotalMonster", &MonsterWaveLimitSORow::TotalMonster),
        Field("TimePerStep", &MonsterWaveLimitSORow::TimePerStep),
        Field("Level", &MonsterWaveLimitSORow::Level),
    };
    return fields;
}

}  // namespace ramparion
