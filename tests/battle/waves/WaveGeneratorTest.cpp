/*
 * Checks how WaveGenerator chooses between the generators built into the code and those that read
 * tables, and what it adds on top of them. The choice comes from the game configuration or from a
 * constructor argument. The fixture starts with local defaults and freshly loaded tables, and
 * tests then swap the remote values or remove rows. Wave sizes are used to tell which pair
 * produced a list. Colonies are requested through the same class.
 */
#include "battle/waves/WaveGenerator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "SpawnListText.h"
#include "WaveTables.h"
#include "services/IRemoteConfig.h"

namespace ramparion {
namespace {

// Remote values already fetched, with the wave-generator switch at a chosen value.
class SwitchConfig : public IRemoteConfig {
  public:
    explicit SwitchConfig(int32_t value) : value_(value) {}
    FetchDataStatus Status() const override { return FetchDataStatus::FetchCompletedAndReadyToUse; }
    std::string GetStringValue(const std::string&) const override { return {}; }
    int32_t GetIntValue(const std::string& key) const override {
        return key == GameConfigKey::AB_WaveGenerator ? value_ : 0;
    }
    float GetFloatValue(const std::string&) const override { return 0; }
    double GetDoubleValue(const std::string&) const override { return 0; }
    bool GetBooleanValue(const std::string&) const override { return false; }

  private:
    int32_t value_;
};

class WaveGeneratorTest : public test::WaveTables {};

// Wave 4 tells the pairs apart: the table has 6 + 6 + 5 monsters, the built-in steps 3 x 7.
TEST_F(WaveGeneratorTest, RemoteSwitchPicksTheGeneratorPair) {
    EXPECT_EQ(WaveGenerator().GenerateWave(4).size(), 17u) << "local default 1: tables";
    // Init receives just an address, so the object is a local that lives on while the generators
    // below are used.
    SwitchConfig zero(0);
    GameConfig::Instance().Init(&zero);
    EXPECT_EQ(WaveGenerator().GenerateWave(4).size(), 21u);
    // Endless wave 11: the built-in band gives 4 steps of 20 +- 4, the table 4 steps of 10 +- 1.
    EXPECT_GE(WaveGenerator().GenerateWave(11).size(), 64u);
    SwitchConfig two(2);
    GameConfig::Instance().Init(&two);
    // The sizes cannot overlap: tables give at most 4 x 11 = 44 monsters, the built-in band at
    // least 4 x 16 = 64. The value 2 therefore selects the tables, as 1 does.
    EXPECT_LE(WaveGenerator().GenerateWave(11).size(), 44u);
    // An explicit argument wins over the configuration, which still says 2 at this point.
    EXPECT_EQ(WaveGenerator(0).GenerateWave(4).size(), 21u);
}

TEST_F(WaveGeneratorTest, ShippedTablesGiveEveryWaveMonstersAndABossEveryFifthWave) {
    for (const int32_t ab : {0, 1}) {
        WaveGenerator generator(ab);
        for (int32_t wave = 1; wave <= 500; ++wave) {
            auto list = generator.GenerateWave(wave);
            ASSERT_FALSE(list.empty()) << "switch " << ab << " wave " << wave;
            int bosses = 0;
            // Adds 1 for an id from 16 to 20. Counting by step 0 would not do, because the
            // table-driven waves 1 to 10 take their boss from a normal row with a step number.
            for (const auto& m : list) bosses += m.MonsterId >= 16 && m.MonsterId <= 20;
            EXPECT_EQ(bosses, wave % 5 == 0 ? 1 : 0) << "switch " << ab << " wave " << wave;
            // On a fifth wave the boss must also stand last, not just somewhere in the list.
            EXPECT_GE(list.back().MonsterId, wave % 5 == 0 ? 16 : 1);
        }
    }
}

TEST_F(WaveGeneratorTest, AWaveWithoutMonstersIsRefused) {
    auto rows = tables->MonsterWaveLimitSO.Rows();
    // Works on a copy of the rows, which SetRows then puts back. The next test loads the tables
    // again, so the gap stays in this test.
    std::erase_if(rows, [](const auto& row) { return row.WaveNumber == 3; });
    tables->MonsterWaveLimitSO.SetRows(rows);
    try {
        // The table generator by itself returns an empty list for a wave without rows;
        // WaveGenerator turns that into an error.
        WaveGenerator(1).GenerateWave(3);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("wave 3 has no monster"), std::string::npos)
            << e.what();
    }
}

TEST_F(WaveGeneratorTest, ColoniesComeFromTheColonyGenerator) {
    auto list = WaveGenerator().GenerateColony(2);
    EXPECT_EQ(test::Steps(list).size(), 3u);
    // 12 levels per colony id, so colony 2 gives 24.
    for (const auto& m : list) EXPECT_EQ(m.Level, 24);
    EXPECT_THROW(WaveGenerator().GenerateColony(0), std::invalid_argument);
}

}  // namespace
}  // namespace ramparion
