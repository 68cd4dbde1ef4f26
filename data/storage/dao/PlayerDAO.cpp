/*
 * Changes the player's row, found by id, and raises when no row has that id. The four-argument
 * Update hands its work to the inherited Update that takes a function.
 */
#include "data/storage/dao/PlayerDAO.h"

#include "data/storage/dao/DaoRows.h"

#include "data/storage/dao/NewGameContent.h"

namespace ramparion::DiskData {

void PlayerDAO::Update(int32_t id, int32_t level, int64_t exp, int64_t maxGoldCollected) {
    Update([&] {
        auto player = DaoRows::ByKey<Player>(DbInstance, id);
        player->Level = level;
        player->EXP = exp;
        player->MaxGoldCollected = maxGoldCollected;
    });
}

void PlayerDAO::UpdateName(int32_t id, const std::string& name) {
    Update([&] { DaoRows::ByKey<Player>(DbInstance, id)->Name = name; });
}

void PlayerDAO::UpdateId(int32_t id, int32_t newId) {
    Update([&] {
        auto old = DaoRows::ByKey<Player>(DbInstance, id);
        // Copied before the removal, while the old row can still be read.
        auto moved = std::make_shared<Player>(*old);
        moved->Id = newId;
        // Removed before the copy is added, so a newId equal to id does not meet its own key.
        DbInstance.Remove(old);
        DbInstance.Add(moved);
    });
}

void PlayerDAO::UpdateWave(int32_t id, int32_t wave) {
    Update([&] { DaoRows::ByKey<Player>(DbInstance, id)->CurrentWave = wave; });
}

void PlayerDAO::Reset() {
    Update([&] { NewGameContent::CreateNInsertNew_Player(DbInstance); });
}

}  // namespace ramparion::DiskData
