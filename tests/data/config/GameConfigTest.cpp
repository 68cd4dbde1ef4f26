/*
 * Checks where GameConfig takes its answers from. Until the remote service reports that its data
 * is ready, the built-in defaults answer, with strict rules on type; after that the remote's
 * values are passed on. The fake remote lets a test move the status by hand, and the fixture
 * connects it in SetUp and resets the singleton in TearDown.
 */
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"

using namespace ramparion;

namespace {

// A remote config whose status and values the test sets.
class FakeRemoteConfig : public IRemoteConfig {
  public:
    FetchDataStatus status = FetchDataStatus::None;
    FetchDataStatus Status() const override { return status; }
    std::string GetStringValue(const std::string& key) const override { return "remote:" + key; }
    // The fake's answers differ from the defaults of the keys read below, such as 77 against 1, so
    // a result shows which source it came from.
    int32_t GetIntValue(const std::string&) const override { return 77; }
    float GetFloatValue(const std::string&) const override { return 1.5f; }
    double GetDoubleValue(const std::string&) const override { return 2.5; }
    bool GetBooleanValue(const std::string&) const override { return false; }
};

class GameConfigTest : public ::testing::Test {
  protected:
    FakeRemoteConfig remote;
    GameConfig& config = GameConfig::Instance();
    void SetUp() override { config.Init(&remote); }
    // The config goes on asking the fake after Init, and the fake dies with the fixture. The reset
    // has to happen before that.
    void TearDown() override { GameConfig::ResetForTest(); }
};

// The spelling of a key is part of the contract, odd ones such as "InterstitalStartAt" included,
// because the remote is asked with the same text.
TEST_F(GameConfigTest, DeclaresEveryKeyInOrder) {
    std::vector<std::string> keys;
    for (auto& [k, v] : config.DefaultValues()->entries()) keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "AppUpdate_MinVersionAndroid", "AppUpdate_TargetVersionAndroid",
                  "LeaderboarMaxWaveForFirstGenerate", "InterstitalStartAt", "InterstitalFrequency",
                  "PopupRateUsStarAt", "PopupRateUsFrequency", "PopupRateUsMaxShow",
                  "IsShowInternalPopupRateApp", "MinStarToShowInAppReview",
                  "MaxShowIARWhenPickedLowStar", "EnableTut_TouchTheSlot", "AB_TheFirstUnlockHero",
                  "AB_New3DMODEL", "AB_WaveGenerator", "AB_GoldToUnlockHero"}));
    EXPECT_TRUE(config.IsInitialized());
}

TEST_F(GameConfigTest, DefaultsAnswerUntilTheRemoteIsReady) {
    for (FetchDataStatus s :
         {FetchDataStatus::None, FetchDataStatus::FetchingData,
          FetchDataStatus::RetrievalNotCompleted, FetchDataStatus::FetchUnsuccessful}) {
        remote.status = s;
        EXPECT_EQ(config.GetIntValue("AB_New3DMODEL"), 1);
        EXPECT_EQ(config.GetIntValue("InterstitalStartAt"), 2000000);
        EXPECT_TRUE(config.GetBooleanValue("IsShowInternalPopupRateApp"));
        EXPECT_EQ(config.GetStrValue("PopupRateUsMaxShow"), "30");
        // A boolean default turns into text with a capital letter, "False", not "false".
        EXPECT_EQ(config.GetStrValue("EnableTut_TouchTheSlot"), "False");
        EXPECT_EQ(config.AppUpdate_MinVersionAndroid(), "0.0.0");
        EXPECT_TRUE(config.GetBooleanValue("AB_New3DMODEL")) << "an int default converts to bool";
    }
    // Only the status changes, with no second Init, so the source is chosen anew at each read.
    remote.status = FetchDataStatus::FetchCompletedAndReadyToUse;
    EXPECT_EQ(config.GetIntValue("AB_New3DMODEL"), 77);
    EXPECT_EQ(config.GetStrValue("AppUpdate_TargetVersionAndroid"),
              "remote:AppUpdate_TargetVersionAndroid");
    EXPECT_FALSE(config.GetBooleanValue("IsShowInternalPopupRateApp"));
    // The same key refuses a float read while its int default answers. The type rule belongs to
    // the defaults and does not apply to remote values.
    EXPECT_EQ(config.GetFloatValue("AB_New3DMODEL"), 1.5f);
}

TEST_F(GameConfigTest, FailuresBeforeTheFetch) {
    EXPECT_THROW(config.GetIntValue("NoSuchKey"), KeyNotFoundException);
    EXPECT_THROW(config.GetStrValue("NoSuchKey"), KeyNotFoundException);
    // Defaults convert in few directions: a boolean or a text is no int, and an int is no float or
    // double, though an int may be read as a boolean.
    EXPECT_THROW(config.GetIntValue("IsShowInternalPopupRateApp"), InvalidCastException);
    EXPECT_THROW(config.GetIntValue("AppUpdate_MinVersionAndroid"), InvalidCastException);
    EXPECT_THROW(config.GetFloatValue("AB_New3DMODEL"), InvalidCastException);
    EXPECT_THROW(config.GetDoubleValue("AB_New3DMODEL"), InvalidCastException);
    EXPECT_THROW(config.GetBooleanValue("AppUpdate_MinVersionAndroid"), std::invalid_argument)
        << "\"0.0.0\" is not a bool";
}

// Uses no fixture, because the SetUp of GameConfigTest would already have called Init. It relies
// on earlier tests having reset the singleton.
TEST(GameConfigLifecycleTest, NoDefaultsBeforeInit) {
    EXPECT_EQ(GameConfig::Instance().DefaultValues(), nullptr);
    EXPECT_FALSE(GameConfig::Instance().IsInitialized());
    GameConfig::ResetForTest();
}

}  // namespace
