/*
 * Fills the wheel from its stored row and replaces that row once its day has passed. A load that
 * finds no row, or one from an earlier day, goes through the reset, which rewrites the table and
 * loads again, so memory comes from the database on both paths. Spending a spin is written at
 * once.
 */
#include "state/GD_LuckyWheel.h"

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/LuckyWheelDAO.h"
#include "data/storage/newgame/NewGameRewards.h"
#include "state/LocalCalendar.h"

namespace ramparion {

void GD_LuckyWheel::LoadFromDb() {
    {
        DiskData::LuckyWheelDAO dao;
        auto row = dao.GetSingleOrDefault();
        if (row) {
            // CheckDateQuotaToReset reads this member, so it has to be set before the call.
            DateInQuota = row->DateInQuota;
            if (!CheckDateQuotaToReset()) {
                RemainedQuota = row->RemainedQuota;
                Slots.clear();
                for (const auto& stored : row->Slots) {
                    GameData::LuckyWheelSlot slot;
                    slot.Slot = stored->Slot;
                    slot.Resource = GameData::Resource(stored->ResourceId, stored->ResourceAmount);
                    slot.MultiFactor = stored->MultiFactor;
                    Slots.push_back(slot);
                }
                return;
            }
        }
    }
    // Runs after the block above has closed its DAO, because the reset opens one of its own.
    ResetLuckyWheel();
}

// For a quota dated the 10th the difference is 0 on the 10th and 1 on the 11th, which reaches
// DAY_INTERVAL.
bool GD_LuckyWheel::CheckDateQuotaToReset() const {
    // Calendar dates, not instants: on the night clocks go back, local midnight moves by an
    // hour and would otherwise read as a later day within the same date.
    return LocalCalendar::DaysBetween(DateInQuota, LocalCalendar::Today()) >= DAY_INTERVAL;
}

void GD_LuckyWheel::ResetLuckyWheel() {
    {
        DiskData::LuckyWheelDAO dao;
        dao.Reset();
    }
    LoadFromDb();
}

void GD_LuckyWheel::DecreaseRemainedQuota() {
    RemainedQuota -= 1;
    DiskData::LuckyWheelDAO dao;
    dao.SetRemainedQuota(RemainedQuota);
}

engine::DateTimeOffset GD_LuckyWheel::GetDateInQuota_Reset() {
    return LocalCalendar::Today();
}

std::vector<GameData::LuckyWheelSlot> GD_LuckyWheel::GetSlots_Reset() {
    return NewGameRewards::LuckyWheelSlots(DatabaseConfigManager::Instance());
}

}  // namespace ramparion
