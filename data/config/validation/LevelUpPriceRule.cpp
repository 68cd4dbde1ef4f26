/*
 * Compares the level-up price tables band by band and reports where the price drops on crossing
 * from one band to the next. For each table the rows are put in level order, and the gold formulas
 * of two adjoining rows are evaluated on either side of their border. A formula that gives no
 * usable number drops out of the comparison without a problem of its own.
 */
#include "data/config/validation/LevelUpPriceRule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "framework/Helper.h"

namespace ramparion {

namespace {

// The price as the game charges it: the formula's value truncated to whole gold.
std::optional<int64_t> PriceAt(const std::string& formula, int level) {
    try {
        const double value =
            Helper::EvaluationString(formula, {{"level", static_cast<double>(level)}});
        // Casting a NaN or a double outside the range of int64_t is undefined behaviour. 9e18 lies
        // just below the type's limit of about 9.22e18, so what passes can be cast.
        if (!std::isfinite(value) || std::abs(value) > 9e18) return std::nullopt;
        return static_cast<int64_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;  // the formula's own check reports it
    }
}

template <class Table>
void CheckTable(const Table& table, const std::string& name, std::vector<DataProblem>& out) {
    // Sorting indexes instead of rows keeps each row's place in the table, which the problem text
    // names as `order[k] + 1`.
    std::vector<size_t> order(table.Rows().size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto& rows = table.Rows();
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rows[a].MinLevel < rows[b].MinLevel; });
    for (size_t k = 1; k < order.size(); ++k) {
        const auto& before = rows[order[k - 1]];
        const auto& after = rows[order[k]];
        if (after.MinLevel != before.MaxLevel + 1) continue;  // gaps are reported with the bands
        const auto last = PriceAt(before.Gold, before.MaxLevel);
        const auto first = PriceAt(after.Gold, after.MinLevel);
        // Equal prices pass, and truncation comes first: 100.9 before the border and 100.2 after
        // it both count as 100, while 99.9 after it becomes 99 and is reported.
        if (!last || !first || *first >= *last) continue;
        out.push_back({name,
                       "row " + std::to_string(order[k] + 1) + " (" +
                           std::to_string(after.MinLevel) + "-" + std::to_string(after.MaxLevel) +
                           ")",
                       "Gold",
                       "the price falls from " + std::to_string(*last) + " at level " +
                           std::to_string(before.MaxLevel) + " to " + std::to_string(*first) +
                           " at level " + std::to_string(after.MinLevel)});
    }
}

}  // namespace

void LevelUpPriceRule::Check(const ConfigTables& t, std::vector<DataProblem>& out) {
    CheckTable(t.CharacterLevelUpSO, "CharacterLevelUpSO", out);
    CheckTable(t.CastleLevelUpSO, "CastleLevelUpSO", out);
    CheckTable(t.CastleDefenseUnitLevelUpSO, "CastleDefenseUnitLevelUpSO", out);
    CheckTable(t.GoldMineLevelUpSO, "GoldMineLevelUpSO", out);
    CheckTable(t.StorageLevelUpSO, "StorageLevelUpSO", out);
}

}  // namespace ramparion
