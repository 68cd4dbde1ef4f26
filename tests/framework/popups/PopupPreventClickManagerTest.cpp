/*
 * Checks two overlays that are shown and hidden by counting requests: one that blocks clicks and
 * one for waiting on a connection. An overlay is visible while its count is above zero, so callers
 * can overlap without knowing of each other. The blocker adds timed requests, tagged requests and
 * a wrapper around an action, all drawing on the same count. Most tests therefore follow that
 * number through a sequence of calls and compare it with what is visible.
 */
#include "framework/popups/PopupPreventClickManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "PopupFixture.h"
#include "framework/popups/PopupWaitingConnManager.h"

namespace ramparion {
namespace {

class PopupPreventClickManagerTest : public test::PopupFixture {
  protected:
    PopupPreventClickManagerTest() {
        registry().Instantiate(PopupPrefabs::kPopupPreventClick);
        registry().Instantiate(PopupPrefabs::kPopupWaitingConn);
    }
    PopupPreventClickManager& blocker() { return PopupPreventClickManager::Instance(); }
    bool Visible() { return blocker().gameObject()->activeSelf(); }
};

TEST_F(PopupPreventClickManagerTest, StartsHiddenAndRegistersAsTheBlocker) {
    EXPECT_FALSE(Visible());
    EXPECT_EQ(IPopupPreventClick::Provider(), &blocker());
}

TEST_F(PopupPreventClickManagerTest, CountedShowsAndHides) {
    blocker().Show();
    blocker().Show();
    blocker().Hide();
    EXPECT_TRUE(Visible());
    blocker().Hide();
    EXPECT_FALSE(Visible());
    // One Hide() too many leaves the count at 0. At -1, the next Show() would only bring it back
    // to 0 and the blocker would stay hidden.
    blocker().Hide();
    EXPECT_EQ(blocker().RequestShowCount(), 0);
    EXPECT_FALSE(Visible());
}

TEST_F(PopupPreventClickManagerTest, PendingAutoHideGivesBackItsRequestOnGameTime) {
    blocker().ShowWithAutoHide(0.6f);
    EXPECT_EQ(blocker().RequestShowCount(), 1);
    blocker().Show();
    EXPECT_EQ(blocker().RequestShowCount(), 2);
    app.StepSeconds(0.3);
    // Takes one of the two requests, 2 to 1, and leaves the timer running. At 0.65 s the 0.6 s
    // timer has fired and given back the other.
    blocker().Hide();
    EXPECT_EQ(blocker().RequestShowCount(), 1);
    EXPECT_TRUE(Visible());
    app.StepSeconds(0.35);
    EXPECT_EQ(blocker().RequestShowCount(), 0);
    EXPECT_FALSE(Visible());
}

TEST_F(PopupPreventClickManagerTest, AutoHideStandsStillWhilePaused) {
    // The timer runs on game time, so two seconds of stepping at scale 0 do not bring it any
    // closer to its end.
    app.time().SetTimeScale(0);
    blocker().ShowWithAutoHide();
    app.StepSeconds(2);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(blocker().RequestShowCount(), 1);
}

TEST_F(PopupPreventClickManagerTest, HideAtZeroStopsPendingAutoHides) {
    blocker().ShowWithAutoHide(0.5f);
    // Brings the count to 0, which also cancels the 0.5 s timer. Left running, it would take away
    // the request made by the next Show().
    blocker().Hide();
    blocker().Show();
    app.StepSeconds(0.7);
    // The stopped auto-hide did not take the new request away.
    EXPECT_EQ(blocker().RequestShowCount(), 1);
    EXPECT_TRUE(Visible());
}

TEST_F(PopupPreventClickManagerTest, TaggedRequestsShareTheCount) {
    blocker().ShowWithHash("save");
    // An untagged Hide() lowers the count to 0 but leaves "save" in the list.
    blocker().Hide();
    EXPECT_FALSE(Visible());
    // With the count already at 0 this does nothing, so the tag stays as well.
    blocker().HideWithHash("save");
    ASSERT_EQ(blocker().ListHash().size(), 1u);
    EXPECT_EQ(blocker().ListHash()[0], "save");

    blocker().ShowWithHash("ads");
    // An unknown tag is ignored and the count stays at 1; only "ads" gives the request back.
    // "save" is then the one tag left in the list.
    blocker().HideWithHash("other");
    EXPECT_EQ(blocker().RequestShowCount(), 1);
    blocker().HideWithHash("ads");
    EXPECT_EQ(blocker().RequestShowCount(), 0);
    EXPECT_FALSE(Visible());
    ASSERT_EQ(blocker().ListHash().size(), 1u);
}

TEST_F(PopupPreventClickManagerTest, WrapInShowHideHidesEvenWhenTheActionThrows) {
    bool visibleInside = false;
    blocker().WrapInShowHide([&] { visibleInside = Visible(); });
    EXPECT_TRUE(visibleInside);
    EXPECT_FALSE(Visible());
    // The request must be given back before the exception reaches the caller, or a failed action
    // would leave the screen blocked.
    EXPECT_THROW(blocker().WrapInShowHide([] { throw std::runtime_error("save failed"); }),
                 std::runtime_error);
    EXPECT_EQ(blocker().RequestShowCount(), 0);
    EXPECT_FALSE(Visible());
}

TEST_F(PopupPreventClickManagerTest, VisibleBlockerTakesTapsMeantForButtons) {
    auto* canvas = engine::GameObject::Create("Screen");
    canvas->AddComponent<engine::Canvas>();
    auto* node =
        UiNodes::Panel("Play", canvas, {0.5f, 0.5f}, {0, 0}, {200, 80}, engine::Color::white());
    int clicks = 0;
    node->gameObject()->AddComponent<engine::Button>()->onClick().Add([&] { ++clicks; });
    Layout();
    blocker().Show();
    // Lays out again so that the blocker just shown has its place on screen before the tap check.
    // A non-empty answer is the reason the button cannot be tapped.
    Layout();
    EXPECT_FALSE(driver.WhyNotTappable(node->gameObject()).empty());
    blocker().Hide();
    driver.Tap("Play");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupPreventClickManagerTest, WaitingOverlayCountsWithoutTimers) {
    auto& waiting = PopupWaitingConnManager::Instance();
    EXPECT_FALSE(waiting.IsShow());
    EXPECT_FALSE(waiting.gameObject()->activeSelf());
    waiting.Show();
    waiting.Show();
    waiting.Hide();
    EXPECT_TRUE(waiting.IsShow());
    EXPECT_TRUE(waiting.gameObject()->activeSelf());
    waiting.Hide();
    // The count is already 0 here and must not go below it, as with the blocker.
    waiting.Hide();
    EXPECT_FALSE(waiting.IsShow());
    EXPECT_EQ(waiting.RequestShowCount(), 0);
    EXPECT_FALSE(waiting.gameObject()->activeSelf());
}

}  // namespace
}  // namespace ramparion
