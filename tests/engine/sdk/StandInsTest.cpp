/*
 * Checks scripted replacements for consent, advertising, cloud and social services, whose answers
 * can succeed, fail, come late or never come. No answer is expected inside the call that asks for
 * it, so the tests step the application's frames and then look at what the callbacks recorded. The
 * ad tests share a loader that starts the SDK, obtains an ad and sends its events to one list, so
 * that opening, reward and closing are compared as a sequence.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../core/TempDir.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/sdk/CloudServices.h"
#include "engine/sdk/ConsentModule.h"
#include "engine/sdk/RewardedAdsSdk.h"
#include "engine/sdk/SdkScript.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiTestDriver.h"

using namespace engine;

namespace {

class StandInsTest : public ::testing::Test {
  protected:
    Application app;
};

TEST_F(StandInsTest, AnswersComeOnALaterFrameAfterTheirDelayOrNever) {
    struct Case {
        const char* name;
        StandInAnswer answer;
        int framesBefore;  // frames with no answer yet
        bool answered;
        bool failed;
    };
    const std::vector<Case> cases = {
        {"at once", StandInAnswer{}, 0, true, false},
        {"late", StandInAnswer::Late(0.5), 29, true, false},
        {"failing", StandInAnswer::Failing("down"), 0, true, true},
        {"hanging", StandInAnswer::Hanging(), 600, false, false},
    };
    for (const auto& c : cases) {
        int calls = 0;
        std::optional<std::string> error;
        // The callback writes to locals of this pass, so an answer that is due has to arrive
        // before the pass ends.
        DeliverLater(c.answer, [&](const std::optional<std::string>& e) {
            ++calls;
            error = e;
        });
        EXPECT_EQ(calls, 0) << c.name << ": never inside the call";
        app.StepFrames(c.framesBefore);
        EXPECT_EQ(calls, 0) << c.name;
        app.StepFrames(3);
        // Counting the calls, and not just noting that one came, also catches an answer that is
        // delivered twice.
        EXPECT_EQ(calls, c.answered ? 1 : 0) << c.name;
        EXPECT_EQ(error.has_value(), c.failed) << c.name;
    }
}

TEST_F(StandInsTest, TheScriptFileIsReadWithItsKindsChecked) {
    engine::testing::TempDir dir;
    // Mixes proper fields with three wrong ones: a text where a bool belongs, an unknown result
    // word and a list where an object belongs. Each is reported by its path and falls back on its
    // own, while the fields beside it are still read.
    dir.Write(SdkScript::kFileName, R"({
        "consent": {"update": {"result": "failure", "error": "no consent service"},
                    "form_required": true, "addtl_consent": "2~2878~dv.1",
                    "can_request_ads": "yes"},
        "ads": {"load": {"result": "hang"}, "ad_seconds": 1.5, "show_fails": true},
        "device": {"language": "de", "country": "AT", "answer": {"delay_seconds": 2}},
        "cloud": {"result": "maybe"},
        "social_init": []
    })");
    LogCapture log;
    SdkScript s = SdkScript::Load(dir / SdkScript::kFileName);
    EXPECT_EQ(s.consent.update.outcome, StandInAnswer::Outcome::Fail);
    EXPECT_EQ(s.consent.update.error, "no consent service");
    EXPECT_TRUE(s.consent.formRequired);
    EXPECT_EQ(s.consent.addtlConsent, "2~2878~dv.1");
    EXPECT_TRUE(s.consent.canRequestAds) << "a text is not a bool: the default stays";
    EXPECT_EQ(s.ads.load.outcome, StandInAnswer::Outcome::Hang);
    EXPECT_DOUBLE_EQ(s.ads.adSeconds, 1.5);
    EXPECT_TRUE(s.ads.showFails);
    EXPECT_EQ(s.device.language, "de");
    EXPECT_EQ(s.device.country, "AT");
    EXPECT_DOUBLE_EQ(s.device.answer.delaySeconds, 2);
    // The unknown word "maybe" leaves the default outcome, which is to succeed.
    EXPECT_EQ(s.cloud.outcome, StandInAnswer::Outcome::Succeed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "consent.can_request_ads"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cloud.result"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "social_init"));

    // Text that cannot be parsed at all gives a script made of defaults plus an error in the log.
    // A missing file gives the defaults as well, such as ads of 5 seconds.
    dir.Write(SdkScript::kFileName, "{ not json");
    SdkScript damaged = SdkScript::Load(dir / SdkScript::kFileName);
    EXPECT_EQ(damaged.consent.update.outcome, StandInAnswer::Outcome::Succeed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a JSON object"));
    EXPECT_EQ(SdkScript::Load(dir / "missing.json").ads.adSeconds, 5);
}

TEST_F(StandInsTest, TheConsentFormWritesTheTcfAnswersWhenDismissed) {
    SharedPreferences prefs;
    ConsentScript script;
    script.formRequired = true;
    script.addtlConsent = "1~2878";
    ConsentModule consent(script, prefs);
    EXPECT_FALSE(consent.CanRequestAds()) << "nothing is known before the update";

    std::vector<std::string> steps;
    // The form is requested from inside the update's callback, so its answer needs a frame of its
    // own: the first step brings "updated" and the second "dismissed". The argument is an optional
    // error, empty on success.
    consent.RequestConsentInfoUpdate(false, [&](const auto& e) {
        steps.push_back(e ? "update failed" : "updated");
        consent.LoadAndShowConsentFormIfRequired(
            [&](const auto& f) { steps.push_back(f ? "form failed" : "dismissed"); });
    });
    app.StepFrames(1);
    EXPECT_EQ(steps, std::vector<std::string>{"updated"});
    // The fallback "none" shows that the key has not been written at all, which an empty fallback
    // could not tell from an empty answer.
    EXPECT_EQ(prefs.GetString(SharedPreferences::kAddtlConsent, "none"), "none")
        << "the answers come with the form";
    app.StepFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"updated", "dismissed"}));
    EXPECT_EQ(prefs.GetString(SharedPreferences::kAddtlConsent, ""), "1~2878");
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(consent.log().Count("form_shown"), 1);
}

TEST_F(StandInsTest, CloudServicesFailOrHangAsScripted) {
    CloudServices failing(StandInAnswer::Failing("no cloud"));
    Task<void> failed = failing.InitializeAsync("production");
    CloudServices hanging(StandInAnswer::Hanging());
    Task<void> hung = hanging.InitializeAsync("production");
    CloudServices working(StandInAnswer{});
    Task<void> done = working.InitializeAsync("production");
    // All three tasks are pending together, so one run of frames settles the failing and the
    // working service, while the hanging one stays open and is neither failed nor done.
    app.StepFrames(120);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(failed.FaultMessage(), "no cloud");
    EXPECT_FALSE(hung.IsCompleted());
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_TRUE(working.initialized());
    EXPECT_EQ(working.environment(), "production");
}

// A loaded rewarded ad from the stand-in SDK.
class RewardedAdTest : public StandInsTest {
  protected:
    // A fixed size, equal to the offscreen target of the picture test, so that layout units and
    // pixels agree there.
    RewardedAdTest() { app.Service<CanvasSystem>().SetScreenSize(1920, 1080); }

    // Needs a script whose load succeeds without delay, because the handlers are set on the ad
    // right after the frames below. The ad's length is always set to 2 seconds, whatever the
    // script says.
    std::shared_ptr<RewardedAd> Load(AdsScript script = {}) {
        script.adSeconds = 2;
        sdk = std::make_unique<RewardedAdsSdk>(script);
        sdk->Initialize(nullptr);
        // Initialisation must have been answered before an ad is requested, as a load before that
        // is refused.
        app.StepFrames(2);
        std::shared_ptr<RewardedAd> loaded;
        sdk->LoadRewardedAd("unit", [&](auto ad, const auto&) { loaded = ad; });
        // The load's callback writes to a local variable, so these frames must run before the
        // function returns.
        app.StepFrames(2);
        loaded->OnAdFullScreenContentOpened = [this] { events.push_back("opened"); };
        loaded->OnAdFullScreenContentClosed = [this] { events.push_back("closed"); };
        loaded->OnAdFullScreenContentFailed = [this](const std::string&) {
            events.push_back("failed");
        };
        return loaded;
    }
    void Show(RewardedAd& ad) {
        ad.Show([this] { events.push_back("reward"); });
    }

    // Kept as a member so that the SDK lives on after Load returns, while the ad is shown.
    std::unique_ptr<RewardedAdsSdk> sdk;
    std::vector<std::string> events;
};

TEST_F(RewardedAdTest, AWatchedAdRewardsThenClosesAfterItsRealTime) {
    auto ad = Load();
    Show(*ad);
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    EXPECT_TRUE(events.empty());
    app.StepFrames(2);
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    ASSERT_NE(ad->overlay(), nullptr);
    app.time().SetTimeScale(0);  // the ad plays on the real clock
    // Together with the two frames since opening this makes about 1.93 seconds, just short of the
    // ad's 2. The next 0.2 seconds take it past the end, and the reward must come before the
    // closing.
    app.StepSeconds(1.9);
    EXPECT_EQ(events.size(), 1u);
    app.StepSeconds(0.2);
    app.StepFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward", "closed"}));
    // The overlay needs one more frame to disappear after the closed event.
    app.StepFrames(1);
    EXPECT_FALSE(UiTestDriver(app).Exists(RewardedAd::kOverlayName));
}

TEST_F(RewardedAdTest, TheCloseButtonEndsTheAdWithoutAReward) {
    auto ad = Load();
    Show(*ad);
    app.StepFrames(2);
    UiTestDriver ui(app);
    ui.Tap(std::string(RewardedAd::kOverlayName) + "/" + RewardedAd::kCloseButtonName);
    app.StepFrames(2);
    // Runs well past the ad's 2 seconds, so a reward still pending after the early close would
    // show up in the list.
    app.StepSeconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(RewardedAdTest, PictureOfTheAdCoveringTheScreenWithItsCloseButton) {
    auto ad = Load();
    Show(*ad);
    app.StepFrames(2);
    // The picture is rendered directly and not as part of a frame, so the layout is brought up to
    // date by hand first.
    app.Service<CanvasSystem>().UpdateLayout();
    auto target = SdlRenderer::CreateOffscreen(1920, 1080);
    ASSERT_TRUE(target);
    app.Service<RenderPipeline>().Render(*target);
    // Colours are compared with a tolerance of 0.03, about 7 steps of 255, since 8-bit pixels
    // cannot hold these values exactly.
    auto near = [](Color got, Color want) {
        return std::abs(got.r - want.r) < 0.03f && std::abs(got.g - want.g) < 0.03f &&
               std::abs(got.b - want.b) < 0.03f;
    };
    EXPECT_TRUE(near(target->ReadPixel(100, 100), {0.05f, 0.05f, 0.08f}));
    // Pixels count from the lower left, so this point is 40 in from the right edge and 40 down
    // from the top.
    EXPECT_TRUE(near(target->ReadPixel(1920 - 40, 1080 - 40), {0.85f, 0.85f, 0.85f}))
        << "the close button in the upper right corner";
}

TEST_F(RewardedAdTest, AFailedShowOnlyReportsTheFailure) {
    AdsScript script;
    // Only showing fails; loading still works, so Load can return an ad.
    script.showFails = true;
    auto ad = Load(script);
    Show(*ad);
    // Longer than the ad would have run, to prove that no opening, reward or closing follows the
    // failure.
    app.StepSeconds(3);
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_EQ(ad->overlay(), nullptr);
}

TEST_F(StandInsTest, AdsLoadOnlyOnceInitialisedAndSocialInitCanFail) {
    RewardedAdsSdk ads(AdsScript{});
    std::optional<std::string> error;
    // Initialize was never called on this SDK, so the request must end with an error and a null
    // ad.
    ads.LoadRewardedAd("unit", [&](auto ad, const auto& e) {
        error = e;
        EXPECT_EQ(ad, nullptr);
    });
    app.StepFrames(2);
    EXPECT_TRUE(error.has_value());

    SocialSdk social(StandInAnswer::Failing());
    bool called = false;
    // The callback carries no result and runs even when initialisation fails, so callers have to
    // ask IsInitialized() afterwards.
    social.Init([&] { called = true; });
    app.StepFrames(2);
    EXPECT_TRUE(called);
    EXPECT_FALSE(social.IsInitialized());
}

}  // namespace
