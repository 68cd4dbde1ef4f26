#pragma once
// Generated waves by wave range: monster pool, bosses and pacing.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/Define/Monster.h"
#include "data/config/RowField.h"

namespace ramparion {

struct MonsterWaveInfinitySORow : BaseTableRow {
    int32_t FromWave = 0;
    int32_t ToWave = 0;
    int32_t NumMonsterIds = 0;
    std::vector<Define::Monster> MonsterIds;
    std::vector<Define::Monster> BossIds;
    int32_t TotalMonsters = 0;
    int32_t TotalSteps = 0;
    // The two step-time multipliers joined by "-".
    std::string TimePerStepFormula;
    // Derived from TimePerStepFormula.
    float TimePerStepMultiplierFrom = 0;
    float TimePerStepMultiplierTo = 0;

    // Fills the derived fields right after the row is read.
    void OnDeserialized();
    static const std::vector<RowField<MonsterWaveInfinitySORow>>& Fields();
};

class MonsterWaveInfinitySO : public BaseGenericTable<MonsterWaveInfinitySORow> {
  public:
    using RowSO = MonsterWaveInfinitySORow;

    MonsterWaveInfinitySO() : BaseGenericTable("MonsterWaveInfinitySO") {}

    // The first row whose range holds the wave; null when none does.
    const RowSO* FindByWave(int32_t wave) const;
};

}  // namespace ramparion
