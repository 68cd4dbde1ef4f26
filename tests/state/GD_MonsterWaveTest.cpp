/*
 * Tests the cache of generated monster waves, held in memory and mirrored in the database.
 * GenerateWave builds a wave, replaces a cached one with the same number, then prunes waves older
 * than the one before the player's current wave. Tests store waves directly through the DAO, load
 * them into the singleton, set CurrentWave and generate, then compare both sides. Generation needs
 * the config tables and the random source prepared in SetUp.
 */
#include "state/GD_MonsterWave.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "StateFixture.h"
#include "data/config/GameConfig.h"
#include "data/storage/dao/MonsterWaveDAO.h"
#include "data/storage/records/MonsterWave.h"
#include "engine/core/Random.h"
#include "state/GD_Player.h"

namespace ramparion {
namespace {

class GD_MonsterWaveTest : public test::StateFixture {
  protected:
    void SetUp() override {
        tables->LoadTables(engine::AssetsDir() / "config");
        GameConfig::Instance().Init(nullptr);
        engine::Random::Default().SetSeed(5);
    }

    // A cached wave of one monster whose level tells the waves apart.
    static GameData::MonsterWave Cached(int32_t wave) { return {wave, {{1, wave * 100, 0.5f}}}; }
    // Goes through the DAO, past the singleton, so LoadFromDb must follow before memory matches.
    // SaveWave replaces the stored set, which lets the cases below run one after another.
    void StoreWaves(const std::vector<int32_t>& numbers) {
        std::vector<GameData::MonsterWave> waves;
        for (int32_t n : numbers) waves.push_back(Cached(n));
        DiskData::MonsterWaveDAO().SaveWave(waves);
    }
    static std::vector<int32_t> Numbers(const std::vector<GameData::MonsterWave>& waves) {
        std::vector<int32_t> numbers;
        for (const auto& w : waves) numbers.push_back(w.Wave);
        return numbers;
    }
    std::vector<int32_t> StoredNumbers() {
        std::vector<int32_t> numbers;
        for (const auto& row : Stored<DiskData::MonsterWave>()) numbers.push_back(row->Wave);
        return numbers;
    }
    static GD_MonsterWave& waves() { return GD_MonsterWave::Instance(); }
};

TEST_F(GD_MonsterWaveTest, LoadCopiesEveryStoredWaveAndUnitInOrder) {
    DiskData::MonsterWaveDAO().SaveWave({{7, {{3, 40, 1.25f}, {16, 45, 9.5f}}}, Cached(6)});
    // Wave 99 exists in memory alone; the load must discard it rather than merge. The stored order
    // 7, 6 is kept unsorted.
    waves().MonsterWaves = {Cached(99)};
    waves().LoadFromDb();
    ASSERT_EQ(Numbers(waves().MonsterWaves), (std::vector<int32_t>{7, 6}));
    EXPECT_EQ(waves().MonsterWaves[0].SpawnUnits,
              (std::vector<GameData::MonsterSpawnUnit>{{3, 40, 1.25f}, {16, 45, 9.5f}}));
    ASSERT_NE(waves().FindWave(6), nullptr);
    EXPECT_EQ(waves().FindWave(6)->SpawnUnits[0].Level, 600);
    EXPECT_EQ(waves().FindWave(8), nullptr);
}

TEST_F(GD_MonsterWaveTest, GeneratingKeepsThePreviousWaveAndDropsOlderOnes) {
    struct Case {
        std::vector<int32_t> cached;
        int32_t currentWave;
        int32_t generated;
        std::vector<int32_t> kept;
    };
    // The limit is CurrentWave - 1, not the generated number: with current wave 5 and generated
    // wave 7, waves 4 and 5 stay and 3 goes. With current wave 12 the limit is 11, which removes 9
    // and 10.
    const std::vector<Case> cases = {
        {{9, 10, 11}, 12, 12, {11, 12}},
        {{1}, 1, 1, {1}},
        {{1}, 2, 2, {1, 2}},
        {{3, 4, 5}, 5, 7, {4, 5, 7}},
        // A replay of an old wave generates it and then prunes it again.
        {{10, 11}, 12, 5, {11}},
    };
    for (const auto& c : cases) {
        StoreWaves(c.cached);
        waves().LoadFromDb();
        // Set before generating, since pruning reads it from the player.
        GD_Player::Instance().CurrentWave = c.currentWave;
        waves().GenerateWave(c.generated);
        EXPECT_EQ(Numbers(waves().MonsterWaves), c.kept) << "generated " << c.generated;
        EXPECT_EQ(StoredNumbers(), c.kept) << "generated " << c.generated;
    }
}

TEST_F(GD_MonsterWaveTest, ACachedWaveIsReplacedNotDuplicated) {
    StoreWaves({4, 5});
    waves().LoadFromDb();
    GD_Player::Instance().CurrentWave = 5;
    waves().GenerateWave(4);
    // The replaced wave moves to the end, so 4, 5 becomes 5, 4.
    ASSERT_EQ(Numbers(waves().MonsterWaves), (std::vector<int32_t>{5, 4}));
    const auto& units = waves().FindWave(4)->SpawnUnits;
    EXPECT_FALSE(units.empty());
    // The cached wave 4 was a single monster of level 400, so different units prove that it was
    // generated anew.
    EXPECT_NE(units, Cached(4).SpawnUnits);

    // What was saved is what a restart reads back.
    auto inMemory = waves().MonsterWaves;
    waves().LoadFromDb();
    EXPECT_EQ(waves().MonsterWaves, inMemory);
}

TEST_F(GD_MonsterWaveTest, AFailedGenerationLeavesCacheAndTableAsTheyWere) {
    StoreWaves({2, 3});
    waves().LoadFromDb();
    GD_Player::Instance().CurrentWave = 3;
    auto rows = tables->MonsterWaveLimitSO.Rows();
    // Without its limit row wave 3 cannot be generated, although the player's current wave is
    // valid.
    std::erase_if(rows, [](const auto& row) { return row.WaveNumber == 3; });
    tables->MonsterWaveLimitSO.SetRows(rows);
    EXPECT_THROW(waves().GenerateWave(3), std::runtime_error);
    // The old wave 3 is still cached, so a replacement has to be built completely before the
    // existing one is removed.
    EXPECT_EQ(waves().FindWave(3)->SpawnUnits, Cached(3).SpawnUnits);
    EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{2, 3}));
}

}  // namespace
}  // namespace ramparion
