/*
 * Tests that generated monster colonies are kept in the same order in memory and in the database.
 * GenerateColony adds a colony or replaces the one with that id, RemoveColony deletes it from both
 * places, and LoadFromDb rebuilds memory from the stored rows. Generation draws on the loaded
 * config tables, the current wave and the default random source, so the fixture prepares these
 * first.
 */
#include "state/GD_MonsterColony.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "StateFixture.h"
#include "data/config/GameConfig.h"
#include "data/storage/records/MonsterColony.h"
#include "engine/core/Random.h"
#include "state/GD_Player.h"

namespace ramparion {
namespace {

class GD_MonsterColonyTest : public test::StateFixture {
  protected:
    void SetUp() override {
        tables->LoadTables(engine::AssetsDir() / "config");
        GameConfig::Instance().Init(nullptr);
        // A fixed seed makes the generated units repeatable from run to run.
        engine::Random::Default().SetSeed(11);
    }
    std::vector<int32_t> StoredColonies() {
        std::vector<int32_t> ids;
        for (const auto& row : Stored<DiskData::MonsterColony>()) ids.push_back(row->Colony);
        return ids;
    }
    static std::vector<int32_t> Colonies() {
        std::vector<int32_t> ids;
        for (const auto& c : colonies().MonsterColonies) ids.push_back(c.Colony);
        return ids;
    }
    static GD_MonsterColony& colonies() { return GD_MonsterColony::Instance(); }
};

TEST_F(GD_MonsterColonyTest, GeneratedColoniesAreCachedAndNeverPruned) {
    GD_Player::Instance().CurrentWave = 40;
    // The ids are out of order on purpose: both lists must keep the order of generation, not sort
    // by id.
    for (int32_t id : {1, 3, 2}) colonies().GenerateColony(id);
    EXPECT_EQ(Colonies(), (std::vector<int32_t>{1, 3, 2}));
    EXPECT_EQ(StoredColonies(), (std::vector<int32_t>{1, 3, 2}));
    for (const auto& unit : colonies().FindColony(3)->SpawnUnits) EXPECT_EQ(unit.Level, 36);

    auto inMemory = colonies().MonsterColonies;
    // Emptied so that the comparison can succeed through the load alone.
    colonies().MonsterColonies.clear();
    colonies().LoadFromDb();
    EXPECT_EQ(colonies().MonsterColonies, inMemory);
}

TEST_F(GD_MonsterColonyTest, RegeneratingAColonyReplacesItsList) {
    colonies().GenerateColony(2);
    // A copy, because the next call replaces this list. The random source has moved on by then, so
    // the new units differ.
    auto first = colonies().FindColony(2)->SpawnUnits;
    colonies().GenerateColony(2);
    EXPECT_EQ(Colonies(), (std::vector<int32_t>{2}));
    EXPECT_EQ(StoredColonies(), (std::vector<int32_t>{2}));
    EXPECT_NE(colonies().FindColony(2)->SpawnUnits, first);
}

TEST_F(GD_MonsterColonyTest, RemovedColonyLeavesMemoryAndTable) {
    colonies().GenerateColony(1);
    colonies().GenerateColony(4);
    colonies().RemoveColony(1);
    EXPECT_EQ(Colonies(), (std::vector<int32_t>{4}));
    EXPECT_EQ(StoredColonies(), (std::vector<int32_t>{4}));
    EXPECT_EQ(colonies().FindColony(1), nullptr);
    // Its spawn units went with it.
    EXPECT_EQ(Stored<DiskData::MonsterColonySpawnUnit>().size(),
              colonies().FindColony(4)->SpawnUnits.size());

    // Colony 9 was not generated; removing it throws and leaves the remaining row in place.
    EXPECT_ANY_THROW(colonies().RemoveColony(9));
    EXPECT_EQ(StoredColonies(), (std::vector<int32_t>{4}));
}

TEST_F(GD_MonsterColonyTest, AnIllegalColonyIsRefusedBeforeAnythingChanges) {
    colonies().GenerateColony(1);
    EXPECT_THROW(colonies().GenerateColony(0), std::invalid_argument);
    EXPECT_EQ(Colonies(), (std::vector<int32_t>{1}));
}

}  // namespace
}  // namespace ramparion
