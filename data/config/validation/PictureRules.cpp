/*
 * Checks the picture table against the names that the config tables and the code ask for. It works
 * in stages: the table must have loaded, then each entry is tested for names already taken and for
 * glyphs the font lacks, and last each wanted name is looked up in the book. TableAddresses and
 * CodeNames supply the wanted names and need no picture book themselves.
 */
#include "data/config/validation/PictureRules.h"

#include <map>
#include <set>
#include <string>

#include "battle/bullets/BulletPrefabs.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/PictureBook.h"
#include "framework/tutorial/TutorialPrefabs.h"
#include "screens/battlefield/BattlefieldPalette.h"
#include "screens/home/EffectOnSelfUIManager.h"

namespace ramparion {

std::vector<std::string> PictureRules::TableAddresses(const ConfigTables& t) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    // The set tells whether an address is new and the vector keeps the order of first appearance,
    // so an address shared by several rows is looked up, and reported, once. Empty addresses are
    // skipped.
    auto add = [&](const std::string& address) {
        if (!address.empty() && seen.insert(address).second) out.push_back(address);
    };
    // Under both model variants: the remote configuration picks one at start-up.
    for (const auto& row : t.CharacterSO.Rows()) {
        add(row.PrfAddress);
        add(row.ImageAddress);
        for (const std::string& other : DatabaseConfigManager::NewModelAddresses(row)) add(other);
    }
    for (const auto& row : t.MonsterSO.Rows()) {
        add(row.PrfAddress);
        add(row.ImageAddress);
        for (const std::string& other : DatabaseConfigManager::NewModelAddresses(row)) add(other);
    }
    for (const auto& row : t.CastleSO.Rows()) add(row.PrfWallAddress);
    // A skill's prefab is its effect, not a picture.
    for (const auto& row : t.CharacterSkillSO.Rows()) add(row.ImageAddress);
    for (const auto& row : t.PlayerSkillSO.Rows()) add(row.ImageAddress);
    for (const auto& row : t.TempleSkillSO.Rows()) add(row.ImageAddress);
    for (const auto& row : t.TownBuildingSO.Rows()) {
        add(row.PrfAddress);
        add(row.ImageAddress);
    }
    for (const auto& row : t.InnovationHouseFeatureSO.Rows()) add(row.ImageAddress);
    for (const auto& row : t.ElementalSO.Rows()) add(row.Image);
    for (const auto& row : t.ResourceSO.Rows()) add(row.Image);
    for (const auto& row : t.ShopSO.Rows()) add(row.Image);
    return out;
}

// A fixed name used by the drawing code is checked only if it is listed here or also named by a
// table.
std::vector<std::string> PictureRules::CodeNames() {
    return {BattlefieldPalette::kCastlePicture,    BattlefieldPalette::kWorkerPicture,
            BattlefieldPalette::kMonsterPicture,   BulletPrefabs::kLightningBeamTexture,
            EffectOnSelfUIManager::kFreezeAddress, EffectOnSelfUIManager::kStunAddress,
            EffectOnSelfUIManager::kSlowAddress};
}

void PictureRules::Check(const ConfigTables& tables, engine::PictureBook& pictures,
                         std::vector<DataProblem>& out) {
    auto report = [&](std::string row, std::string field, std::string message) {
        out.push_back({kTable, std::move(row), std::move(field), std::move(message)});
    };
    // Lookups in a table that failed to load would only bury the real cause, so the load error is
    // reported alone.
    if (!pictures.tableError().empty()) {
        report("", "", pictures.tableError());
        return;
    }
    // A missing font is reported once and the glyph test skipped; names and addresses do not
    // depend on the font and are still checked.
    const bool font = pictures.fontAvailable();
    if (!font)
        report("", "Glyphs",
               std::string("the picture font ") + engine::PictureBook::kFontFile +
                   " is missing: install fonts-noto-color-emoji");

    const auto& entries = pictures.entries();
    // Maps each name to the index of the first entry that used it. Later users are reported
    // against that one: if pictures 2, 5 and 9 share a name, both 5 and 9 point to picture 2.
    std::map<std::string, size_t> owner;
    for (size_t i = 0; i < entries.size(); ++i) {
        // The label takes the entry's first name, so `names` must not be empty here.
        const std::string row =
            "picture " + std::to_string(i + 1) + " (" + entries[i].names.front() + ")";
        for (const std::string& name : entries[i].names)
            if (auto [it, fresh] = owner.emplace(name, i); !fresh)
                report(
                    row, "Names",
                    "\"" + name + "\" is also named by picture " + std::to_string(it->second + 1));
        if (!font) continue;
        for (const std::string& glyph : pictures.MissingGlyphs(entries[i]))
            report(row, "Glyphs", "the picture font has no glyph \"" + glyph + "\"");
    }

    // These problems carry no row, because a missing picture belongs to no entry of the table.
    for (const std::string& address : TableAddresses(tables))
        if (!pictures.Find(address)) report("", "Names", "no picture for \"" + address + "\"");
    for (const std::string& name : CodeNames())
        if (!pictures.Find(name))
            report("", "Names", "no picture for \"" + name + "\", which the game draws");
}

}  // namespace ramparion
