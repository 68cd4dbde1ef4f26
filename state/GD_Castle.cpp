/*
 * Holds the castle's level and the places it has opened, and maps place numbers to field
 * positions. Loading sets the level first and derives the three place lists from it. UpdateLevel
 * changes memory, then the table, then tells the listeners; it doesn't open places itself, so
 * CalculatePlacesUnlock has to be called after it.
 */
#include "state/GD_Castle.h"

#include <algorithm>
#include <stdexcept>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/CastleDAO.h"
#include "data/storage/dao/RowNotFoundError.h"
#include "state/FormulaCount.h"
#include "state/LevelBand.h"
#include "state/NotImplementedError.h"

namespace ramparion {
namespace {

void RequirePlace(int32_t place, const char* message) {
    if (place < 1) throw std::out_of_range(message);
}

// Collects into found only the positive places that are in neither list, so a place repeated
// across table rows is reported once.
void AddNew(const std::vector<int32_t>& places, const std::vector<int32_t>& unlocked,
            std::vector<int32_t>& found) {
    for (int32_t place : places) {
        if (place <= 0) continue;
        if (std::find(unlocked.begin(), unlocked.end(), place) != unlocked.end()) continue;
        if (std::find(found.begin(), found.end(), place) != found.end()) continue;
        found.push_back(place);
    }
}

}  // namespace

void GD_Castle::LoadFromDb() {
    int32_t level = 0;
    {
        DiskData::CastleDAO dao;
        auto row = dao.GetFirstOrDefault();
        if (!row) throw DiskData::RowNotFoundError("'castle' has no row");
        level = row->Level;
    }
    Castle = GameData::Character(kCastleId, level, 1, Define::CharacterType::Castle, {});
    // The lists are emptied after Castle is set and before the calculation, which reads the level
    // and skips places already listed. Leftovers from an earlier load would otherwise stay open.
    HeroPlacesUnlocked.clear();
    LeaderPlacesUnlocked.clear();
    TowerPlacesUnlocked.clear();
    CalculatePlacesUnlock();
    OnLevelUp.Clear();
}

GameData::CastleUnlockPlace GD_Castle::CalculatePlacesUnlock() {
    GameData::CastleUnlockPlace result;
    for (const auto& row : DatabaseConfigManager::Instance().CastleUnlockPlaceSO().Rows()) {
        // Relies on rows sorted by CastleLevel: the first one above the current level ends the
        // search.
        if (row.CastleLevel > Castle.Level()) break;
        AddNew(row.HeroPlaces, HeroPlacesUnlocked, result.HeroPlacesUnlock);
        AddNew(row.LeaderPlaces, LeaderPlacesUnlocked, result.LeaderPlacesUnlock);
        AddNew(row.TowerPlaces, TowerPlacesUnlocked, result.TowerPlacesUnlock);
    }
    HeroPlacesUnlocked.insert(HeroPlacesUnlocked.end(), result.HeroPlacesUnlock.begin(),
                              result.HeroPlacesUnlock.end());
    LeaderPlacesUnlocked.insert(LeaderPlacesUnlocked.end(), result.LeaderPlacesUnlock.begin(),
                                result.LeaderPlacesUnlock.end());
    TowerPlacesUnlocked.insert(TowerPlacesUnlocked.end(), result.TowerPlacesUnlock.begin(),
                               result.TowerPlacesUnlock.end());
    return result;
}

void GD_Castle::UpdateLevel(int32_t level) {
    Castle.SetLevel(level);
    {
        DiskData::CastleDAO dao;
        dao.UpdateLevel(level);
    }
    // Runs after the DAO's scope has closed, so listeners see the new level both in memory and in
    // the table.
    OnLevelUp.Invoke(level);
}

int64_t GD_Castle::GetGoldNeedForLevelUp() const {
    const auto& table = DatabaseConfigManager::Instance().CastleLevelUpSO;
    // The level is used twice, to pick the band and as the value of `level` in that band's gold
    // formula.
    return FormulaCount::Evaluate(LevelBand::Find(table, Castle.Level()).Gold, Castle.Level());
}

bool GD_Castle::IsMaxLevel() const {
    return LevelBand::IsMaxLevel(DatabaseConfigManager::Instance().CastleLevelUpSO, Castle.Level());
}

engine::Vector3 GD_Castle::ConvertPositionToVector3ForHeroPlace(int32_t position) {
    RequirePlace(position, "position need >= 1");
    const bool front = position <= 5;
    // Places fan out from x 12.5 in steps of 2.4, odd numbers to the lower side and even to the
    // higher. Position 2 gives n = 1 and x 14.9, 3 gives 10.1, 4 gives 17.3. The second row starts
    // over at 6, with n = 0 and x 12.5, then 7 at 10.1 and 8 at 14.9.
    const int32_t n = front ? position / 2 : (position - 5) / 2;
    const float offset = 2.4f * static_cast<float>(n);
    const float x = position % 2 == 1 ? 12.5f - offset : 12.5f + offset;
    return {x, 2.05f, front ? 31.6f : 30.f};
}

engine::Vector3 GD_Castle::ConvertPositionToVector3ForLeaderPlace(int32_t place) {
    RequirePlace(place, "place need >= 1");
    // The layout depends on how many places are open: a single leader stands in the middle
    // whatever the place number, two stand side by side. Zero or more than two open places throw.
    const size_t unlocked = Instance().LeaderPlacesUnlocked.size();
    if (unlocked == 1) return {12.5f, 0.f, 35.6f};
    if (unlocked == 2) {
        if (place == 1) return {11.2f, 0.f, 35.6f};
        if (place == 2) return {14.1f, 0.f, 35.6f};
        throw NotImplementedError("not impletement leader place > 2");
    }
    throw NotImplementedError("not impletement leader place unlock > 2");
}

engine::Vector3 GD_Castle::ConvertPositionToVector3ForTowerPlace(int32_t place) {
    RequirePlace(place, "place need >= 1");
    const bool odd = place % 2 == 1;
    // Odd places line up at x 18.5 and even ones at 6.5, each pair 3 further along z: 1 and 2 at
    // 35, 3 and 4 at 38.
    const int32_t n = odd ? place / 2 : (place - 2) / 2;
    return {odd ? 18.5f : 6.5f, 0.f, 35.f + 3.f * static_cast<float>(n)};
}

engine::Vector3 GD_Castle::ConvertPositionToVector3ForTownPlace(int32_t place) {
    RequirePlace(place, "place need >= 1");
    // These two numbers are the storage and gold mine slots of GD_Building and must be handled
    // before the formula, which would put place 1000 at z -4974. Ordinary places step down by 5: 1
    // at 21, 2 at 16, 3 at 11.
    if (place == 1001) return {16.82f, 0.f, 21.f};
    if (place == 1000) return {16.82f, 0.f, 15.69f};
    return {8.f, 0.f, 21.f - 5.f * static_cast<float>(place - 1)};
}

}  // namespace ramparion
