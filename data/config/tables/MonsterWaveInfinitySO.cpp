/*
 * Reads rows of generated waves, splits their pacing text into two multipliers and finds the row
 * for a wave. A malformed pacing text raises RowFieldError naming the TimePerStepFormula column,
 * so the split values are set only from text that parsed.
 */
#include "data/config/tables/MonsterWaveInfinitySO.h"

#include "data/config/CellReader.h"
#include "data/config/RowFieldError.h"

#include "data/config/converters/ArrayMonsterIdConverter.h"

namespace ramparion {

namespace {

// Parses one side of the formula; the whole formula is passed along just for the error text. Only
// invalid_argument is translated, other exceptions pass through unchanged.
float Multiplier(const std::string& formula, std::string_view piece) {
    try {
        return static_cast<float>(CellReader::ParseNumber(piece));
    } catch (const std::invalid_argument&) {
        throw RowFieldError("TimePerStepFormula",
                            "\"" + formula + "\" must be two numbers joined by \"-\"");
    }
}

}  // namespace

const std::vector<RowField<MonsterWaveInfinitySORow>>& MonsterWaveInfinitySORow::Fields() {
    static const std::vector<RowField<MonsterWaveInfinitySORow>> fields = {
        Field("FromWave", &MonsterWaveInfinitySORow::FromWave),
        Field("ToWave", &MonsterWaveInfinitySORow::ToWave),
        Field("NumMonsterIds", &MonsterWaveInfinitySORow::NumMonsterIds),
        Field("MonsterIds", &MonsterWaveInfinitySORow::MonsterIds,
              &ArrayMonsterIdConverter::ReadJson),
        Field("BossIds", &MonsterWaveInfinitySORow::BossIds, &ArrayMonsterIdConverter::ReadJson),
        Field("TotalMonsters", &MonsterWaveInfinitySORow::TotalMonsters),
        Field("TotalSteps", &MonsterWaveInfinitySORow::TotalSteps),
        Field("TimePerStepFormula", &MonsterWaveInfinitySORow::TimePerStepFormula),
        Field("TimePerStepMultiplierFrom", &MonsterWaveInfinitySORow::TimePerStepMultiplierFrom),
        Field("TimePerStepMultiplierTo", &MonsterWaveInfinitySORow::TimePerStepMultiplierTo),
    };
    return fields;
}

void MonsterWaveInfinitySORow::OnDeserialized() {
    // The first hyphen separates the two numbers: "1.5-0.8" splits at index 3 into 1.5 and 0.8,
    // and "1.5-0.8-2" gives the same pair.
    size_t hyphen = TimePerStepFormula.find('-');
    if (hyphen == std::string::npos)
        throw RowFieldError("TimePerStepFormula",
                            "\"" + TimePerStepFormula + "\" must be two numbers joined by \"-\"");
    // The views point into TimePerStepFormula, so that string must stay unchanged until both
    // pieces are parsed.
    std::string_view rest = std::string_view(TimePerStepFormula).substr(hyphen + 1);
    TimePerStepMultiplierFrom =
        Multiplier(TimePerStepFormula, std::string_view(TimePerStepFormula).substr(0, hyphen));
    // Anything after a second hyphen is not part of the two multipliers.
    TimePerStepMultiplierTo = Multiplier(TimePerStepFormula, rest.substr(0, rest.find('-')));
}

// Both ends of a range count, and where ranges overlap the earlier row wins. The pointer refers
// into rows, so it must not be kept once the rows are replaced.
const MonsterWaveInfinitySO::RowSO* MonsterWaveInfinitySO::FindByWave(int32_t wave) const {
    for (const RowSO& row : rows)
        if (row.FromWave <= wave && wave <= row.ToWave) return &row;
    return nullptr;
}

}  // namespace ramparion
