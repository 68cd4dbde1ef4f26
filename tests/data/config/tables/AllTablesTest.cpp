// Checks every table type shares: distinct field keys, and the same failure shape.
#include <gtest/gtest.h>

#include <tuple>

#include "data/config/TableReadError.h"
#include "data/config/tables/AdsChainRowSO.h"
#include "data/config/tables/CastleDefenseUnitLevelUpSO.h"
#include "data/config/tables/CastleLevelUpSO.h"
#include "data/config/tables/CastleSO.h"
#include "data/config/tables/CastleUnlockPlaceSO.h"
#include "data/config/tables/CharacterLevelUpSO.h"
#include "data/config/tables/CharacterSO.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "data/config/tables/CharacterSkillValueSO.h"
#include "data/config/tables/ColonyFeatureSO.h"
#include "data/config/tables/DailyRewardRowSO.h"
#include "data/config/tables/ElementalBoostSO.h"
#include "data/config/tables/ElementalSO.h"
#include "data/config/tables/GameConfigSO.h"
#include "data/config/tables/GoldMineCollectSO.h"
#include "data/config/tables/GoldMineLevelUpSO.h"
#include "data/config/tables/InnovationHouseFeatureSO.h"
#include "data/config/tables/LuckyWheelSlotSO.h"
#include "data/config/tables/MonsterLabSO.h"
#include "data/config/tables/MonsterSO.h"
#include "data/config/tables/MonsterWaveInfinitySO.h"
#include "data/config/tables/MonsterWaveLimitSO.h"
#include "data/config/tables/PlayerLevelUpSO.h"
#include "data/config/tables/PlayerNameForRandomSO.h"
#include "data/config/tables/PlayerSkillSO.h"
#include "data/config/tables/ResourceSO.h"
#include "data/config/tables/ShopSO.h"
#include "data/config/tables/StorageLevelUpSO.h"
#include "data/config/tables/StorageMaxCapSO.h"
#include "data/config/tables/TempleSkillSO.h"
#include "data/config/tables/TownBuildingSO.h"
#include "data/config/tables/TownConfigSO.h"
#include "data/config/tables/TownUnlockPlaceSO.h"
#include "data/config/tables/TutorialSO.h"
#include "data/config/tables/TutorialStepSO.h"

namespace ramparion {
namespace {

using AllTables =
    std::tuple<AdsChainRowSO, CastleDefenseUnitLevelUpSO, CastleLevelUpSO, CastleSO,
               CastleUnlockPlaceSO, CharacterLevelUpSO, CharacterSO, CharacterSkillSO,
               CharacterSkillValueSO, ColonyFeatureSO, DailyRewardRowSO, ElementalBoostSO,
               ElementalSO, GameConfigSO, GoldMineCollectSO, GoldMineLevelUpSO,
               InnovationHouseFeatureSO, LuckyWheelSlotSO, MonsterLabSO, MonsterSO,
               MonsterWaveInfinitySO, MonsterWaveLimitSO, PlayerLevelUpSO, PlayerNameForRandomSO,
               PlayerSkillSO, ResourceSO, ShopSO, StorageLevelUpSO, StorageMaxCapSO, TempleSkillSO,
               TownBuildingSO, TownConfigSO, TownUnlockPlaceSO, TutorialSO, TutorialStepSO>;

// Builds one empty table of each type in the tuple and hands them to check one after another, in
// tuple order. A new table type is covered only once it is added to AllTables, and it must be
// default-constructible and copyable.
template <typename F>
void ForEachTable(F&& check) {
    std::apply([&](auto... tables) { (check(tables), ...); }, AllTables{});
}

// Two keys that differ only in case would let one cell land in the wrong field.
TEST(AllTablesTest, FieldKeysAreDistinctIgnoringCase) {
    // Taking the table by value matters: decltype(table) is then the plain class, whose RowType
    // can be named. With a reference parameter it would be a reference type, and the line below
    // would not compile.
    ForEachTable([](auto table) {
        const auto& fields = decltype(table)::RowType::Fields();
        // Starting j at i + 1 visits each pair once and never compares a key with itself. Three
        // fields give the pairs 0-1, 0-2 and 1-2.
        for (size_t i = 0; i < fields.size(); ++i)
            for (size_t j = i + 1; j < fields.size(); ++j)
                EXPECT_FALSE(detail::EqualsIgnoreCase(fields[i].key, fields[j].key))
                    << table.Name() << " " << fields[i].key;
    });
}

TEST(AllTablesTest, EmptyArrayLoadsAndAnObjectIsRefusedWithTheTableName) {
    ForEachTable([](auto table) {
        // An array without rows is valid input and leaves an empty table; it is not reported as a
        // missing sheet.
        table.ConvertFromJson("[]");
        EXPECT_TRUE(table.Rows().empty()) << table.Name();
        // The text is valid JSON but not an array, so the refusal comes from the shape of the
        // document and not from the parser.
        try {
            table.ConvertFromJson("{}");
            // Reached only if nothing was thrown. It records the table's name, and the remaining
            // types are still checked.
            ADD_FAILURE() << table.Name();
        } catch (const TableReadError& e) {
            EXPECT_EQ(e.Table(), table.Name());
            // The failure concerns the document as a whole, so the error carries the NoRow marker
            // instead of an index that would point at a row.
            EXPECT_EQ(e.RowIndex(), TableReadError::NoRow);
        }
    });
}

}  // namespace
}  // namespace ramparion
