/*
 * Draws fresh, unclaimed reward schedules from the configuration tables and stores nothing itself.
 * Rows are grouped by row or day number, one candidate or several are picked at random, and a
 * resource with its factor is built from each pick. The ads chain and the daily cycle walk the
 * numbers from 1 up and throw on a gap, while the wheel takes its table as it stands. All draws
 * share the default random generator, so repeated calls can give different results.
 */
#include "data/storage/newgame/NewGameRewards.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/config/ConfigTables.h"
#include "engine/core/Random.h"
#include "framework/Helper.h"

namespace ramparion {
namespace {

// From this day on a day pays several rewards.
constexpr int32_t kFirstBigDay = 7;
// Also the minimum number of table rows that each day from kFirstBigDay on must have.
constexpr int32_t kBigDayRewards = 4;

// Selects rows by a pointer to member, so one helper serves both Row and Day. The result points
// into the table's own vector and is valid only while that vector is left unchanged.
template <class Row, class Key>
std::vector<const Row*> RowsWhere(const std::vector<Row>& rows, Key key, int32_t value) {
    std::vector<const Row*> found;
    for (const Row& row : rows)
        if (row.*key == value) found.push_back(&row);
    return found;
}

// Inclusive at both ends.
int64_t DrawAmount(int32_t min, int32_t max) {
    // Accepts a reversed range: 5 and 3 draw from 3 to 5.
    if (max < min) std::swap(min, max);
    // Range leaves out its upper bound, hence the + 1.
    return engine::Random::Default().Range(min, max + 1);
}

GameData::ResourceWithMultiFactor DayReward(const DailyRewardRowSO::RowType& row) {
    GameData::ResourceWithMultiFactor reward;
    reward.Resource = GameData::Resource(row.ResourceId, DrawAmount(row.AmountMin, row.AmountMax));
    reward.MultiFactor = row.MultiFactor;
    return reward;
}

}  // namespace

std::vector<GameData::AdsChainRow> NewGameRewards::AdsChainRows(const ConfigTables& tables,
                                                                int32_t playerLevel) {
    const auto& rows = tables.AdsChainRowSO.Rows();
    // Stays 0 for an empty table, which then yields an empty chain instead of an exception.
    int32_t last = 0;
    for (const auto& row : rows) last = std::max(last, row.Row);
    auto& random = engine::Random::Default();
    std::vector<GameData::AdsChainRow> chain;
    for (int32_t i = 1; i <= last; ++i) {
        auto candidates = RowsWhere(rows, &AdsChainRowSO::RowType::Row, i);
        // Must precede the draw, which needs at least one candidate. Table rows 1, 2 and 4 throw
        // at 3.
        if (candidates.empty())
            throw std::runtime_error("AdsChainRowSO has no row " + std::to_string(i));
        const auto& row = *candidates[static_cast<size_t>(
            random.Range(0, static_cast<int32_t>(candidates.size())))];
        GameData::AdsChainRow out;
        out.Row = i;
        out.IsClaimed = false;
        // Bands are tested from the lowest up and include their limit. With MaxLevel2 10 and
        // MaxLevel3 20, level 10 gets Amount2, level 11 Amount3 and level 21 Amount.
        if (playerLevel <= row.MaxLevel2) {
            out.Resource = GameData::Resource(row.ResourceId, row.Amount2);
            out.MultiFactor = row.MultiFactor2;
        } else if (playerLevel <= row.MaxLevel3) {
            out.Resource = GameData::Resource(row.ResourceId, row.Amount3);
            out.MultiFactor = row.MultiFactor3;
        } else {
            out.Resource = GameData::Resource(row.ResourceId, row.Amount);
            out.MultiFactor = row.MultiFactor;
        }
        chain.push_back(out);
    }
    return chain;
}

std::vector<GameData::DailyRewardDay> NewGameRewards::DailyRewardDays(const ConfigTables& tables) {
    const auto& rows = tables.DailyRewardRowSO.Rows();
    int32_t last = 0;
    for (const auto& row : rows) last = std::max(last, row.Day);
    auto& random = engine::Random::Default();
    std::vector<GameData::DailyRewardDay> days;
    for (int32_t d = 1; d <= last; ++d) {
        auto candidates = RowsWhere(rows, &DailyRewardRowSO::RowType::Day, d);
        const auto count = static_cast<int32_t>(candidates.size());
        const int32_t needed = d < kFirstBigDay ? 1 : kBigDayRewards;
        // Checked before either draw, so the indices below always have enough rows to choose from.
        if (count < needed)
            throw std::runtime_error("DailyRewardRowSO has " + std::to_string(count) +
                                     " rows for day " + std::to_string(d) + ", needs " +
                                     std::to_string(needed));
        GameData::DailyRewardDay day;
        day.Day = d;
        day.IsClaimed = false;
        if (d < kFirstBigDay) {
            day.ResourceWithMultiFactors.push_back(
                DayReward(*candidates[static_cast<size_t>(random.Range(0, count))]));
        } else {
            // The upper bound is the last index here, not the count as with Range. A day with
            // exactly four rows uses them all.
            for (const int32_t index : Helper::GetRandom(0, count - 1, kBigDayRewards))
                day.ResourceWithMultiFactors.push_back(
                    DayReward(*candidates[static_cast<size_t>(index)]));
        }
        days.push_back(std::move(day));
    }
    return days;
}

std::vector<GameData::LuckyWheelSlot> NewGameRewards::LuckyWheelSlots(const ConfigTables& tables) {
    std::vector<GameData::LuckyWheelSlot> slots;
    for (const auto& row : tables.LuckyWheelSlotSO.Rows()) {
        GameData::LuckyWheelSlot slot;
        slot.Slot = row.Slot;
        slot.Resource =
            GameData::Resource(row.ResourceId, DrawAmount(row.AmountMin, row.AmountMax));
        slot.MultiFactor = row.MultiFactor;
        slots.push_back(slot);
    }
    return slots;
}

}  // namespace ramparion
