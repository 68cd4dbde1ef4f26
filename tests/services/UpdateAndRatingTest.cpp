/*
 * Tests when the game asks for an update and when it asks for a rating, and what each popup then
 * leads to. The update half checks the version comparison alone, then drives the manager with
 * fakes for the remote status, the version limits and the UI, and last opens the real panel
 * through UIService. The rating half opens the popup through RateAppManager, taps a star or the
 * close button, and reads the outcome from the player counters, the review log and the recorded
 * URLs. Both fixtures replace the process-wide URL handler while they live, so no test opens a
 * real page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenPopupFixture.h"
#include "data/config/GameConfigKey.h"
#include "engine/platform/Platform.h"
#include "framework/popups/ReferencePopup.h"
#include "services/AppUpdateManager.h"
#include "services/PopupRateUsUI.h"
#include "services/RateAppManager.h"
#include "services/UIService.h"
#include "services/UpdatePanel.h"

namespace ramparion {
namespace {

// ---------------------------------------------------------------- update prompts

struct VersionCase {
    const char* app;
    const char* minimum;
    const char* target;
    AppUpdateManager::Prompt prompt;
};

TEST(AppUpdateDecision, TheVersionTable) {
    using P = AppUpdateManager::Prompt;
    // The minimum is weighed before the target: in the first row 1.4.0 is below both limits of
    // 1.5.0 and gets Forced, not Optional. An app equal to its target, as 1.4.1 is, gets no
    // prompt. In the last row the target is above the app, yet the unreadable minimum makes the
    // answer None.
    const VersionCase cases[] = {
        {"1.4.0", "1.5.0", "1.5.0", P::Forced},
        {"1.4.0", "1.0.0", "1.4.1", P::Optional},
        {"1.4.1", "1.0.0", "1.4.1", P::None},
        {"1.4.0", "0.0.0", "0.0.0", P::None},
        {"0.1.0", "0.0.0", "0.0.0", P::None},
        // A part left out counts below any part given.
        {"1.2", "0.0.0", "1.2.0", P::Optional},
        {"1.2", "1.2.0", "1.2.0", P::Forced},
        {"2.0.0.1", "2.0.0", "2.0.0", P::None},
        {"1.4.0", "not a version", "1.5.0", P::None},
    };
    // The rows have no names, so a mismatch prints the three versions to tell which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(AppUpdateManager::Decide(c.app, c.minimum, c.target), c.prompt)
            << c.app << " / " << c.minimum << " / " << c.target;
}

// Stands in for the remote values with a status the test can change between frames. The getters
// return empty or zero values, because the version limits come from FakeVersions instead.
class FakeRemote : public IRemoteConfig {
  public:
    // Starts as still fetching, so a test must move it on before any prompt can appear.
    FetchDataStatus status = FetchDataStatus::FetchingData;
    FetchDataStatus Status() const override { return status; }
    std::string GetStringValue(const std::string&) const override { return {}; }
    int32_t GetIntValue(const std::string&) const override { return 0; }
    float GetFloatValue(const std::string&) const override { return 0; }
    double GetDoubleValue(const std::string&) const override { return 0; }
    bool GetBooleanValue(const std::string&) const override { return false; }
};

class FakeVersions : public IGameConfig {
  public:
    // With both limits at 0.0.0 no prompt is due, so a test raises just the one it is about.
    std::string minimum = "0.0.0", target = "0.0.0";
    bool IsInitialized() const override { return true; }
    const GameConfigDefaults* DefaultValues() const override { return nullptr; }
    std::string AppUpdate_MinVersionAndroid() const override { return minimum; }
    std::string AppUpdate_TargetVersionAndroid() const override { return target; }
};

// Counts the requests for each popup instead of opening it, which lets a test tell one prompt from
// several.
class CountingUI : public IUIService {
  public:
    int forced = 0, optional = 0;
    void ShowPopupForceUpdate() override { ++forced; }
    void ShowPopupUpdate() override { ++optional; }
};

class AppUpdateTest : public test::ScreenPopupFixture {
  protected:
    // The driver finds objects by this hierarchy path, so renaming a prefab or wrapper breaks the
    // tests here.
    static constexpr const char* kPanel = "PopupWrapper(Clone)/ContentWrap/PopupUpdatePanel(Clone)";
    AppUpdateTest() {
        // The handler captures this fixture and writes to its list. Returning true reports the URL
        // as opened.
        engine::SetOpenUrlHandlerForTest([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The handler is global and holds a pointer to this fixture, so it must be cleared before the
    // fixture is gone.
    ~AppUpdateTest() override { engine::SetOpenUrlHandlerForTest({}); }
    FakeRemote remote;
    FakeVersions versions;
    CountingUI ui;
    std::vector<std::string> opened;
};

TEST_F(AppUpdateTest, TheCheckWaitsForTheRemoteValuesAndAsksOnce) {
    // Far above the running app's version, while the minimum stays at 0.0.0, so the expected
    // prompt is the optional one.
    versions.target = "99.0.0";
    AppUpdateManager::Instance().Init(&remote, &versions, &ui);
    EXPECT_TRUE(AppUpdateManager::Instance().IsInitialized());
    driver.StepFrames(30);
    EXPECT_EQ(ui.optional, 0) << "nothing before the values are active";
    // A failed fetch is not taken as permission to compare: the check keeps waiting, and a later
    // success still triggers it.
    remote.status = FetchDataStatus::FetchUnsuccessful;
    driver.StepFrames(5);
    EXPECT_EQ(ui.optional, 0);
    remote.status = FetchDataStatus::FetchCompletedAndReadyToUse;
    driver.StepFrames(2);
    EXPECT_EQ(ui.optional, 1);
    EXPECT_EQ(ui.forced, 0);
    driver.StepFrames(10);
    EXPECT_EQ(ui.optional, 1) << "one comparison per Init";
}

TEST_F(AppUpdateTest, RepeatedHomeScreenStartsShowOnePopup) {
    // The target stays at 0.0.0, which shows that the minimum alone is enough to force an update.
    versions.minimum = "99.0.0";
    // All three Init calls happen while the fetch is still running, with frames between them. If
    // each left its own waiting check behind, the count below would be 3 instead of 1.
    for (int i = 0; i < 3; ++i) {
        AppUpdateManager::Instance().Init(&remote, &versions, &ui);
        driver.StepFrames(2);
    }
    remote.status = FetchDataStatus::FetchCompletedAndReadyToUse;
    driver.StepFrames(3);
    EXPECT_EQ(ui.forced, 1);
    EXPECT_EQ(ui.optional, 0);
}

TEST_F(AppUpdateTest, TheForcedPanelOnlyLeadsToTheStore) {
    // Goes through the real UIService, not CountingUI, because the panel itself is under test
    // here.
    UIService::Instance().ShowPopupForceUpdate();
    driver.StepFrames(2);
    auto* panel = driver.Get<UpdatePanel>(kPanel);
    EXPECT_TRUE(panel->IsForce());
    EXPECT_FALSE(driver.CanTap(std::string(kPanel) + "/PopupPanel/BtnMaybeLater"));
    EXPECT_TRUE(panel->textInfoForceUpdate->gameObject()->activeInHierarchy());
    EXPECT_FALSE(panel->textInfoUpdate->gameObject()->activeInHierarchy());
    // A tap outside the panel does not close it.
    driver.TapAt({40, 40});
    driver.Tap(std::string(kPanel) + "/PopupPanel/BtnUpdate");
    // The optional panel is gone within the same second after its button, so a panel still present
    // after this wait was not merely slow to close.
    driver.StepSeconds(1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.ramparion.invalid/app"});
    EXPECT_TRUE(driver.Exists(kPanel)) << "the update button never closes the panel";
}

TEST_F(AppUpdateTest, TheOptionalPanelClosesWithMaybeLater) {
    UIService::Instance().ShowPopupUpdate();
    driver.StepFrames(2);
    EXPECT_FALSE(driver.Get<UpdatePanel>(kPanel)->IsForce());
    driver.Tap(std::string(kPanel) + "/PopupPanel/BtnMaybeLater");
    driver.StepSeconds(1);
    EXPECT_FALSE(driver.Exists(kPanel));
    EXPECT_TRUE(opened.empty());
}

// ---------------------------------------------------------------- rating prompts

class RateAppTest : public test::ScreenPopupFixture {
  protected:
    static constexpr const char* kPopup = "PopupWrapper(Clone)/ContentWrap/PopupRateUs(Clone)";
    RateAppTest() {
        engine::SetOpenUrlHandlerForTest([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~RateAppTest() override { engine::SetOpenUrlHandlerForTest({}); }
    static std::string StarPath(int star) {
        return std::string(kPopup) + "/PopupPanel/Star" + std::to_string(star);
    }
    static const GD_Player& player() { return GD_Player::Instance(); }
    // Adds up the active stars from 1 to 5, so a pick of 4 should give 4. It does not check which
    // ones are lit.
    int Lit() {
        int lit = 0;
        for (int s = 1; s <= 5; ++s) lit += driver.Get<Star>(StarPath(s))->IsActive() ? 1 : 0;
        return lit;
    }
    const engine::CallLog& review() { return engine::Sdk::Instance().review().log(); }
    std::vector<std::string> opened;
};

// One rating and its outcome; the review flag drives each expectation that differs between a high
// and a low pick.
struct StarCase {
    const char* name;
    int star;
    bool review;
};

// RateAppTest already derives from testing::Test through its base, so the parameter is mixed in by
// WithParamInterface; TestWithParam would bring in a second Test base.
class RateAppStars : public RateAppTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(RateAppStars, APickLightsTheStarsAndOnlyHighRatingsReachTheReview) {
    const StarCase& c = GetParam();
    RateAppManager::Instance().Show();
    driver.StepFrames(2);
    EXPECT_EQ(player().PopupRateUsCountShowed(), 1);
    driver.Tap(StarPath(c.star));
    EXPECT_EQ(Lit(), c.star);
    EXPECT_EQ(player().PopupRateUsRated(), c.review) << "set at once, before the review answers";
    EXPECT_EQ(player().PopupRateUsCountPickedLowStar(), c.review ? 0 : 1);
    // The two waits bracket the closing delay of 0.25 seconds: the popup must still be there at
    // 0.2 and be gone by 0.8.
    driver.StepSeconds(0.2);
    EXPECT_TRUE(driver.Exists(kPopup));
    driver.StepSeconds(0.6);
    EXPECT_FALSE(driver.Exists(kPopup)) << "closed a quarter second after the pick";
    EXPECT_EQ(review().Count("request_review_flow"), c.review ? 1 : 0);
    EXPECT_EQ(review().Count("launch_review_flow"), c.review ? 1 : 0);
    EXPECT_TRUE(opened.empty());
}

// Four and five are the two sides of the boundary: four stars count as a low pick, and five alone
// goes on to the review. The names become part of the test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Stars, RateAppStars,
                         ::testing::Values(StarCase{"FourStars", 4, false},
                                           StarCase{"FiveStars", 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateAppTest, ClosingWithoutAPickOnlyCountsTheShowing) {
    RateAppManager::Instance().Show();
    driver.StepFrames(2);
    driver.Tap(std::string(kPopup) + "/PopupPanel/BtnClose");
    driver.StepSeconds(1);
    EXPECT_FALSE(driver.Exists(kPopup));
    EXPECT_EQ(player().PopupRateUsCountShowed(), 1);
    EXPECT_EQ(player().PopupRateUsCountPickedLowStar(), 0);
    EXPECT_FALSE(player().PopupRateUsRated());
}

// Answers true for every boolean key except the one that switches on the game's own rating popup,
// and is ready from the start.
class OnOffRemote : public FakeRemote {
  public:
    OnOffRemote() { status = FetchDataStatus::FetchCompletedAndReadyToUse; }
    bool GetBooleanValue(const std::string& key) const override {
        return key != GameConfigKey::IsShowInternalPopupRateApp;
    }
};

TEST_F(RateAppTest, WithTheOwnPopupSwitchedOffTheReviewComesAtOnce) {
    OnOffRemote remote;
    // The rating manager is not handed this remote directly; the switch reaches it through the
    // global GameConfig.
    GameConfig::Instance().Init(&remote);
    RateAppManager::Instance().Show();
    driver.StepFrames(3);
    EXPECT_FALSE(driver.Exists(kPopup));
    EXPECT_EQ(player().PopupRateUsCountShowed(), 0);
    EXPECT_TRUE(player().PopupRateUsRated());
    EXPECT_EQ(review().Count("launch_review_flow"), 1);
    // The remote lives on this test's stack while GameConfig is global, so it is detached before
    // the remote is destroyed. The checks above are EXPECTs, which do not return early and skip
    // this line.
    GameConfig::Instance().Init(nullptr);
}

TEST_F(RateAppTest, OldDevicesAndFailedReviewsGoToTheStorePage) {
    // Levels 20 and 21 are the two sides of the limit for the in-app review. At 20 the store page
    // opens without a review being requested.
    engine::Sdk::Instance().devicePlugins().script().sdkLevel = 20;
    RateAppManager::Instance().ShowInAppReview();
    driver.StepFrames(2);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(review().Count("request_review_flow"), 0);
    EXPECT_TRUE(player().PopupRateUsRated());

    engine::Sdk::Instance().devicePlugins().script().sdkLevel = 21;
    // The request itself fails here, so the launch count stays at 0 and the store page is the
    // fallback. The list of URLs is not cleared between the halves, hence 2 at the end.
    engine::Sdk::Instance().review().script() = engine::StandInAnswer::Failing();
    RateAppManager::Instance().ShowInAppReview();
    driver.StepFrames(3);
    EXPECT_EQ(review().Count("request_review_flow"), 1);
    EXPECT_EQ(review().Count("launch_review_flow"), 0);
    EXPECT_EQ(opened.size(), 2u);
}

}  // namespace
}  // namespace ramparion
