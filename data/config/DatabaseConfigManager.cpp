/*
 * Adjusts the loaded character and monster rows to two remote switches and draws random player
 * names. LoadTables has to run before InitData, because loading replaces the rows and any patch in
 * them. InitData reads the switches once from GameConfig and writes the outcome into the rows, so
 * a switch that changes later has no effect until the patch is applied again.
 */
#include "data/config/DatabaseConfigManager.h"

#include <array>
#include <stdexcept>

#include "data/config/GameConfig.h"
#include "data/config/GameConfigKey.h"
#include "engine/core/Random.h"

namespace ramparion {

namespace {

constexpr std::array<int32_t, 10> kNewModelCharacters = {2, 4, 5, 6, 9, 10, 11, 36, 37, 38};
constexpr std::array<int32_t, 4> kNewModelMonsters = {2, 3, 5, 9};

// Hero prices of characters 1-14 under each variant of the price switch.
constexpr std::array<int32_t, 14> kGoldToUnlockVariant0 = {
    1000, 1000, 1000, 2000, 1500, 1000, 5000, 7500, 1000, 3000, 5000, 5000, 3000, 5000};
// Indexed by id minus 1, like the array above: character 1 costs 7500 here and 1000 there.
constexpr std::array<int32_t, 14> kGoldToUnlockOther = {7500, 1000, 3000, 5000, 1500, 750,  7500,
                                                        7500, 500,  2500, 5000, 5000, 7500, 5000};

const std::string kNewPrefix = "New ";

bool StartsWithNew(const std::string& address) {
    return address.rfind("New", 0) == 0;
}

// Turns "Hero" into "New Hero" or back. An address already starting with "New" gets no second
// prefix, so applying the same variant again is harmless.
void PatchAddress(std::string& address, bool useNewModel) {
    if (!useNewModel) {
        if (!StartsWithNew(address)) return;
        std::string out;
        // Drops each "New " in the address, not just the leading one: "New a/New b" becomes "a/b".
        for (size_t i = 0; i < address.size();) {
            if (address.compare(i, kNewPrefix.size(), kNewPrefix) == 0) {
                i += kNewPrefix.size();
            } else {
                out += address[i++];
            }
        }
        address = out;
    } else if (!StartsWithNew(address)) {
        address = kNewPrefix + address;
    }
}

template <class Ids>
bool Contains(const Ids& ids, int32_t id) {
    for (int32_t x : ids)
        if (x == id) return true;
    return false;
}

}  // namespace

void DatabaseConfigManager::LoadTables(const std::filesystem::path& configDir) {
    LoadFromDirectory(configDir);
}

void DatabaseConfigManager::InitData() {
    CharacterSO.InitSkillRelations();
    ApplyAssetVariant(GameConfig::Instance().GetIntValue(GameConfigKey::AB_New3DMODEL));
    ApplyGoldToUnlockHero(GameConfig::Instance().GetIntValue(GameConfigKey::AB_GoldToUnlockHero));
}

std::vector<std::string> DatabaseConfigManager::NewModelAddresses(const CharacterSO::Row& row) {
    if (!Contains(kNewModelCharacters, row.Id)) return {};
    std::vector<std::string> out = {row.PrfAddress, row.ImageAddress};
    // Asks for the opposite of the address's present form, so the result depends on whether the
    // row has been patched yet.
    for (std::string& address : out) PatchAddress(address, !StartsWithNew(address));
    return out;
}

std::vector<std::string> DatabaseConfigManager::NewModelAddresses(const MonsterSO::Row& row) {
    if (!Contains(kNewModelMonsters, static_cast<int32_t>(row.Id))) return {};
    std::vector<std::string> out = {row.PrfAddress, row.ImageAddress};
    for (std::string& address : out) PatchAddress(address, !StartsWithNew(address));
    return out;
}

void DatabaseConfigManager::ApplyAssetVariant(int32_t abNew3dModel) {
    // Any value but 0 selects the new models; 0 also strips the prefix from listed rows that were
    // loaded with it.
    bool useNewModel = abNew3dModel != 0;
    for (auto& row : CharacterSO.MutableRows()) {
        if (!Contains(kNewModelCharacters, row.Id)) continue;
        PatchAddress(row.PrfAddress, useNewModel);
        PatchAddress(row.ImageAddress, useNewModel);
    }
    for (auto& row : MonsterSO.MutableRows()) {
        if (!Contains(kNewModelMonsters, static_cast<int32_t>(row.Id))) continue;
        PatchAddress(row.PrfAddress, useNewModel);
        PatchAddress(row.ImageAddress, useNewModel);
    }
}

void DatabaseConfigManager::ApplyGoldToUnlockHero(int32_t abGoldToUnlockHero) {
    const auto& prices = abGoldToUnlockHero == 0 ? kGoldToUnlockVariant0 : kGoldToUnlockOther;
    // The id check keeps the index within 0 to 13; characters outside 1 to 14 keep the price from
    // their table.
    for (auto& row : CharacterSO.MutableRows())
        if (row.Id >= 1 && row.Id <= 14) row.GoldToUnlock = prices[static_cast<size_t>(row.Id - 1)];
}

std::string DatabaseConfigManager::RandomPlayerName() const {
    const auto& rows = PlayerNameForRandomSO.Rows();
    int32_t index = engine::Random::Default().Range(0, static_cast<int32_t>(rows.size()));
    // With an empty table no index can pass, so the call throws.
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        throw std::out_of_range(
            "Index was out of range. Must be non-negative and less than the size of the "
            "collection.");
    return rows[static_cast<size_t>(index)].Name;
}

}  // namespace ramparion
