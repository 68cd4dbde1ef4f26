/*
 * Reads and spends one battle-time resource through the inventory singleton, and formats amounts
 * as text. Unmetered stocks return before touching the inventory, so none has to exist for them.
 */
#include "screens/home/BattleTimeStock.h"

#include <cstdio>
#include <limits>

#include "state/GD_Inventory.h"

namespace ramparion {

int64_t BattleTimeStock::Amount() const {
    // The largest value passes as endless in comparisons; check unmetered() before showing or
    // counting it.
    if (unmetered_) return std::numeric_limits<int64_t>::max();
    return GD_Inventory::Instance().GetResource(static_cast<int32_t>(resource_)).Amount;
}

bool BattleTimeStock::HaveEnough(int64_t amount) const {
    if (unmetered_) return true;
    const GD_Inventory& inventory = GD_Inventory::Instance();
    // Resources other than X3SpeedSecond are treated as auto-battle time, here and in Spend.
    return resource_ == Define::Resource::X3SpeedSecond ? inventory.HaveEnoughX3Speed(amount)
                                                        : inventory.HaveEnoughAuto(amount);
}

void BattleTimeStock::Spend(int64_t amount) {
    if (unmetered_) return;
    GD_Inventory& inventory = GD_Inventory::Instance();
    if (resource_ == Define::Resource::X3SpeedSecond)
        inventory.ChangeX3SpeedOnlyInMemory(-amount, true);
    else
        inventory.ChangeAutoOnlyInMemory(-amount, true);
}

std::string BattleTimeStock::DurationText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int64_t days = seconds / 86400;
    // The remainder drops whole days: 90061 s is 25 hours, so it reads "01d 01h 01m 01s".
    const int hours = static_cast<int>(seconds / 3600 % 24);
    const int minutes = static_cast<int>(seconds / 60 % 60);
    const int secs = static_cast<int>(seconds % 60);
    // Even the largest int64_t gives only 15 digits of days, which fits.
    char text[64];
    if (days >= 1)
        std::snprintf(text, sizeof text, "%02lldd %02dh %02dm %02ds", static_cast<long long>(days),
                      hours, minutes, secs);
    else
        std::snprintf(text, sizeof text, "%02dh %02dm %02ds", hours, minutes, secs);
    return text;
}

}  // namespace ramparion
