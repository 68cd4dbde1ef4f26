// The home screen's buttons for the daily rewards, the leaderboard, the lucky wheel and the ads
// chain in the booted game scene, tapped as a player taps them.
#include <gtest/gtest.h>

#include <string>

#include "app/HomeGameFixture.h"
#include "framework/CountdownTextUI.h"
#include "screens/town/DailyReward.h"
#include "screens/town/Leaderboard.h"
#include "services/PopupAdsChain.h"
#include "services/PopupLuckyWheel.h"
#include "state/GD_AdsChain.h"

namespace ramparion::app {
namespace {

// Tests run on the booted scene and share the popup list in PopupManager, so a test that opens
// more than one screen has to empty that list in between.
class HomeButtonsGameTest : public HomeGameFixture {
  protected:
    // The prefix already ends in a slash, so the name may be a single node or a deeper path such
    // as "BtnAdsChain/TxtCountdown/Text".
    static std::string Button(const char* name) { return std::string(kCastleContent) + name; }
    static size_t OpenPopups() { return PopupManager::Instance().Popups().size(); }
};

TEST_F(HomeButtonsGameTest, EachButtonOpensItsScreen) {
    struct Case {
        const char* button;
        std::function<bool()> opened;
    };
    // Top returns null both for an empty list and when the top popup holds other content, so each
    // check ties a button to its own screen.
    const Case cases[] = {
        {"BtnDailyReward", [] { return Top<DailyReward>() != nullptr; }},
        {"BtnLeaderboard", [] { return Top<Leaderboard>() != nullptr; }},
        {"BtnLuckyWheel", [] { return Top<PopupLuckyWheel>() != nullptr; }},
        {"BtnAdsChain", [] { return Top<PopupAdsChain>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_EQ(OpenPopups(), 0u);
        Tap(Button(c.button));
        EXPECT_TRUE(c.opened());
        for (PopupUICtrl* popup : PopupManager::Instance().Popups()) popup->DestroyPopup();
        // Gives the destroyed popups time to leave the list, which the next round asserts to be
        // empty before it taps.
        app.StepSeconds(1);
    }
}

TEST_F(HomeButtonsGameTest, TheLuckyWheelClosesOnATapOutside) {
    Tap(Button("BtnLuckyWheel"));
    ASSERT_NE(Top<PopupLuckyWheel>(), nullptr);
    driver.TapAt({20, 540});
    app.StepSeconds(1);
    EXPECT_EQ(OpenPopups(), 0u);
}

TEST_F(HomeButtonsGameTest, WhileTheNextChainWaitsTheAdsButtonShowsItsCountdownAndOpensNothing) {
    // The state and the label are set from the same value, since the label gets its countdown
    // through Init.
    GD_AdsChain::Instance().TimeCountdown = TimeCountdown(3600);
    home()->adsChainCountdown->Init(GD_AdsChain::Instance().TimeCountdown);
    // After 1.5 s an hour has dropped to just under 59 minutes 59 seconds, so the text must
    // contain "59:".
    app.StepSeconds(1.5);
    const auto* text = driver.Get<engine::Text>(Button("BtnAdsChain/TxtCountdown/Text"));
    EXPECT_TRUE(text->gameObject()->activeInHierarchy());
    EXPECT_NE(text->text().find("59:"), std::string::npos) << text->text();
    Tap(Button("BtnAdsChain"));
    EXPECT_EQ(OpenPopups(), 0u);
}

}  // namespace
}  // namespace ramparion::app
