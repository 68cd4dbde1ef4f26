/*
 * Merges the stored lab rows with the monster table, so a monster that was never killed has an
 * entry too. Kills are counted in memory under the lock and copied out for one save, while a weak
 * point is checked against the lab table, written to the database and only then set in memory. The
 * load has to come before the first counted kill, because counting expects the entry to exist.
 */
#include "state/GD_MonsterLab.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/MonsterLabDAO.h"
#include "engine/core/Log.h"
#include "state/GD_Common.h"

namespace ramparion {
namespace {

// Null when the monster or its quality's row is missing from the tables.
const MonsterLabSORow* FindLabRow(int32_t monsterId, int32_t weakpoint) {
    // Lab rows are keyed by quality and not by monster, so the monster is looked up first to learn
    // its quality.
    const auto& config = DatabaseConfigManager::Instance();
    const MonsterSORow* monster = nullptr;
    for (const auto& row : config.MonsterSO.Rows())
        if (row.Id == monsterId) {
            monster = &row;
            break;
        }
    if (!monster) return nullptr;
    for (const auto& row : config.MonsterLabSO.Rows())
        if (row.Quality == monster->Quality && row.Row == weakpoint) return &row;
    return nullptr;
}

GameData::MonsterInLab Entry(int32_t monsterId, int64_t kills) {
    GameData::MonsterInLab entry;
    entry.MonsterId = monsterId;
    entry.NumOfKills = kills;
    return entry;
}

}  // namespace

void GD_MonsterLab::LoadFromDb() {
    std::vector<std::shared_ptr<DiskData::MonsterLab>> stored;
    {
        DiskData::MonsterLabDAO dao;
        stored = dao.GetAll();
    }
    // Filled aside and moved in at the end, so an exception on the way keeps the previous entries.
    std::map<int32_t, GameData::MonsterInLab> entries;
    for (const auto& row : stored) {
        GameData::MonsterInLab entry = Entry(row->MonsterId, row->NumOfKills);
        // Numbers above 0 refer to a lab row; 0 or less is taken over as stored, without a lookup,
        // name or value.
        if (row->WeakPoint > 0) {
            if (const auto* lab = FindLabRow(row->MonsterId, row->WeakPoint)) {
                entry.WeakPoint = row->WeakPoint;
                entry.WeakPointName = lab->Name;
                entry.Value = GD_Common::ToFloatWoCulture(lab->Value);
            } else {
                // The entry itself is still added with its kills.
                engine::Log::Error(
                    "Monster lab: monster {} keeps weak point {}, which no table row has any more; "
                    "it loads without one",
                    row->MonsterId, row->WeakPoint);
            }
        } else {
            entry.WeakPoint = row->WeakPoint;
        }
        entries[row->MonsterId] = std::move(entry);
    }
    // Adds the monsters that have no stored row. Stored ids that the monster table lacks stay in
    // the map as well.
    for (const auto& monster : DatabaseConfigManager::Instance().MonsterSO.Rows())
        if (!entries.count(monster.Id)) entries[monster.Id] = Entry(monster.Id, 0);
    MonsterInLabs = std::move(entries);
}

void GD_MonsterLab::AddMoreKillOnlyInMemory(int32_t monsterId) {
    std::lock_guard lock(syncLock);
    MonsterInLabs.at(monsterId).NumOfKills += 1;
}

void GD_MonsterLab::SaveKillToDisk() {
    std::vector<GameData::MonsterInLab> entries;
    {
        // The lock covers only the copy, so counting does not wait for the database. A kill added
        // during the write stays in memory for the next save.
        std::lock_guard lock(syncLock);
        entries.reserve(MonsterInLabs.size());
        for (const auto& [id, entry] : MonsterInLabs) entries.push_back(entry);
    }
    DiskData::MonsterLabDAO dao;
    dao.SaveKillToDisk(entries);
}

void GD_MonsterLab::ApplyWeakPoint(int32_t monsterId, int32_t weakpoint) {
    const auto* lab = FindLabRow(monsterId, weakpoint);
    if (!lab) {
        throw std::out_of_range("No monster-lab row " + std::to_string(weakpoint) +
                                " for the quality of monster " + std::to_string(monsterId));
    }
    // Converted before the write, so an exception here leaves table and memory unchanged.
    const float value = GD_Common::ToFloatWoCulture(lab->Value);
    {
        DiskData::MonsterLabDAO dao;
        dao.ApplyWeakPoint(monsterId, weakpoint);
    }
    // Keeps the kills of an existing entry and starts a missing one at 0. A second weak point for
    // the same monster replaces the first.
    auto [it, added] = MonsterInLabs.try_emplace(monsterId, Entry(monsterId, 0));
    it->second.WeakPoint = weakpoint;
    it->second.WeakPointName = lab->Name;
    it->second.Value = value;
}

}  // namespace ramparion
