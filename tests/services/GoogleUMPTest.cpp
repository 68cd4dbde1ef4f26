#include "services/GoogleUMP.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/core/TempDir.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Paths.h"
#include "engine/sdk/Sdk.h"
#include "framework/SingletonRegistry.h"
#include "services/GoogleAdsManager.h"

namespace ramparion {
namespace {

TEST(GoogleUMPConsentText, TheProviderIdMustBeListedWholeAmongTheConsentedIds) {
    // The ids stand after the first "~", separated by dots, and those after "~dv." do not count as
    // consented. So "2~2878~dv.5.7" gives consent and "2~5.9~dv.2878" does not. Searching for the
    // digits alone would wrongly accept 12878 and 28780.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"1~2878", true},   {"1~35.2878.41", true}, {"2~2878~dv.5.7", true},  {"1~12878", false},
        {"1~28780", false}, {"1~35.12878", false},  {"2~5.9~dv.2878", false}, {"", false},
        {"2878", false},    {"1~", false},
    };
    for (const auto& [text, consent] : cases)
        EXPECT_EQ(GoogleUMP::HasProviderConsent(text, GoogleUMP::MediationProviderId), consent)
            << '"' << text << '"';
}

class GoogleUMPTest : public ::testing::Test {
  protected:
    GoogleUMPTest() {
        engine::SetDataDir(dir.Path());
        engine::Sdk::ResetForTest();
    }
    ~GoogleUMPTest() override {
        // The destructor body runs before the members go, so the singletons are reset while app
        // and the data folder still exist.
        SingletonRegistry::ResetAllForTest();
        engine::Sdk::ResetForTest();
        engine::SetDataDir({});
    }
    engine::ConsentScript& consent() { return engine::Sdk::Instance().consent().script(); }
    const engine::CallLog& ads() { return engine::Sdk::Instance().ads().log(); }
    // The flow answers over several frames, and ten are enough for an update, a form and the start
    // of the ads.
    void RunFlow() {
        GoogleUMP::Instance().Init();
        app.StepFrames(10);
    }

    engine::testing::TempDir dir;
    engine::Application app;
};

TEST_F(GoogleUMPTest, ConsentPassesToTheNetworksInOrderAndThenStartsAds) {
    struct Case {
        const char* name;
        std::string addtlConsent;
        bool readFails;
        const char* value;
    };
    const std::vector<Case> cases = {
        {"listed", "1~7.2878", false, "true"},
        {"another id", "1~12878", false, "false"},
        {"unreadable preferences", "1~2878", true, "false"},
    };
    for (const auto& c : cases) {
        // GoogleUMP and GoogleAdsManager keep their state between cases, and ads that are already
        // up would not start again. The script is set after the resets, which would otherwise wipe
        // it.
        SingletonRegistry::ResetAllForTest();
        engine::Sdk::ResetForTest();
        consent().addtlConsent = c.addtlConsent;
        consent().preferencesReadFails = c.readFails;
        engine::LogCapture log;
        RunFlow();
        const std::string v = c.value;
        // The whole list is compared, so a missing, extra or misplaced call fails. In the third
        // case the text does list the provider, so "false" can only come from the failed read.
        EXPECT_EQ(ads().calls(), (std::vector<std::string>{
                                     "network1.has_user_consent=" + v, "network2.gdpr.consent=" + v,
                                     "network2.privacy.consent=" + v, "network3.consent=" + v,
                                     "raise_events_on_main_thread", "initialize"}))
            << c.name;
        EXPECT_EQ(engine::Sdk::Instance().devicePlugins().log().Count("updateConsentFirebase"), 1)
            << c.name;
        EXPECT_TRUE(GoogleAdsManager::Instance().Initialized()) << c.name;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "counted as no consent"), c.readFails)
            << c.name;
    }
}

TEST_F(GoogleUMPTest, AnUpdateOrFormErrorOrARefusalLeavesAdsUnstarted) {
    struct Case {
        const char* name;
        void (*script)(engine::ConsentScript&);
        bool logged;
    };
    const std::vector<Case> cases = {
        {"update error",
         [](engine::ConsentScript& s) { s.update = engine::StandInAnswer::Failing("update"); },
         true},
        {"form error",
         [](engine::ConsentScript& s) {
             s.formRequired = true;
             s.form = engine::StandInAnswer::Failing("form");
         },
         true},
        {"ads not allowed", [](engine::ConsentScript& s) { s.canRequestAds = false; }, false},
    };
    for (const auto& c : cases) {
        SingletonRegistry::ResetAllForTest();
        engine::Sdk::ResetForTest();
        c.script(consent());
        engine::LogCapture log;
        RunFlow();
        EXPECT_TRUE(ads().calls().empty()) << c.name;
        EXPECT_FALSE(GoogleAdsManager::Instance().Initialized()) << c.name;
        // A refusal is a normal answer and logs no error, while each of the two failures logs
        // exactly one.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logged ? 1u : 0u) << c.name;
    }
}

TEST_F(GoogleUMPTest, AFormShownOnlyWhenRequiredAndAdsStartOnce) {
    consent().formRequired = true;
    consent().addtlConsent = "1~2878";
    RunFlow();
    EXPECT_EQ(engine::Sdk::Instance().consent().log().Count("form_shown"), 1);
    ASSERT_TRUE(GoogleAdsManager::Instance().Initialized());
    // The flow again, with ads already up: neither the consent nor the start is repeated.
    RunFlow();
    // The log covers both runs, so a count of 1 means that the second run added nothing.
    EXPECT_EQ(ads().Count("initialize"), 1);
    EXPECT_EQ(ads().Count("network3.consent=true"), 1);
    EXPECT_FALSE(GoogleUMP::Instance().Initialized());
}

}  // namespace
}  // namespace ramparion
