#pragma once
// Hand-made waves: what each spawn step of a wave brings.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct MonsterWaveLimitSORow : BaseTableRow {
    int32_t WaveNumber = 0;
    int32_t Step = 0;
    int32_t MonsterId = 0;
    int32_t TotalMonster = 0;
    // Seconds.
    float TimePerStep = 0;
    // -1 stands for the wave number.
    int32_t Level = 0;

    static const std::vector<RowField<MonsterWaveLimitSORow>>& Fields();
};

class MonsterWaveLimitSO : public BaseGenericTable<MonsterWaveLimitSORow> {
  public:
    using RowSO = MonsterWaveLimitSORow;

    MonsterWaveLimitSO() : BaseGenericTable("MonsterWaveLimitSO") {}
};

}  // namespace ramparion
