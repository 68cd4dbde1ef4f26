#pragma once
// Fresh reward schedules drawn from the configuration tables: the ads chain for a player level,
// a daily-reward cycle and the lucky wheel's slots. A new game and the resets store what these
// return.
#include <cstdint>
#include <vector>

#include "state/records/AdsChainRow.h"
#include "state/records/DailyRewardDay.h"
#include "state/records/LuckyWheelSlot.h"

namespace ramparion {

struct ConfigTables;

class NewGameRewards {
  public:
    // Rows 1 to the table's last row, none claimed; each row's reward drawn among its table
    // rows and sized by the player's level band. Throws std::runtime_error for a row number
    // without any table row.
    static std::vector<GameData::AdsChainRow> AdsChainRows(const ConfigTables& tables,
                                                           int32_t playerLevel);
    // Days 1 to the table's last day, none claimed: one reward a day before day 7, four from
    // four different rows from day 7 on. Throws std::runtime_error when a day lacks the rows.
    static std::vector<GameData::DailyRewardDay> DailyRewardDays(const ConfigTables& tables);
    // One slot per table row, in table order, its amount drawn within the row's range.
    static std::vector<GameData::LuckyWheelSlot> LuckyWheelSlots(const ConfigTables& tables);
};

}  // namespace ramparion
