/*
 * Tests two tab controls in which a row of headers picks one active entry and a focus marker moves
 * under the chosen header. Init, a header tap and ActiveTab all lead to a switch, which the tests
 * follow through the recorded change events, the contents' visibility and the marker's parent.
 * Header taps skip the active tab and can be blocked, while calls from code still go through.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "data/config/Define/Color.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/FilterMenu1.h"
#include "framework/widgets/TabMenu.h"
#include "framework/widgets/UiColor.h"
#include "framework/widgets/WidgetPrefabs.h"

namespace ramparion {
namespace {

class TabMenuTest : public test::WidgetFixture {
  protected:
    // Game buttons take one click at a time: wait out the lock before the next tap.
    void TapHeader(engine::GameObject* header) {
        driver.Tap(header);
        driver.StepSeconds(0.2);
    }
    TabMenuTest() {
        menu = Build<TabMenu>(WidgetPrefabs::kTabMenu);
        // Added before any Init call, so the announcement made by Init itself is recorded too.
        menu->OnTabChangedEvent.Add([this](int index) { changes.push_back(index); });
    }
    // Visibility of each content in tab order, so one comparison shows both that the right one is
    // on and that the others are off.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& content : menu->TabContents()) shown.push_back(content->activeSelf());
        return shown;
    }
    TabMenu* menu = nullptr;
    std::vector<int> changes;
};

TEST_F(TabMenuTest, InitOnTheActiveIndexStillShowsItsContentAndAnnouncesIt) {
    // Init must not take the short way out because the index is already active, so the test first
    // makes sure that it is.
    ASSERT_EQ(menu->ActiveIndex(), 0);
    menu->Init(0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(changes, std::vector<int>{0});
    // The marker is the header's first child, drawn behind its caption.
    EXPECT_EQ(menu->focus->transform().parent(), &menu->tabHeaders[0]->transform());
    EXPECT_EQ(menu->focus->transform().GetSiblingIndex(), 0);
}

TEST_F(TabMenuTest, InitOnAnotherIndexMovesTheMarkerKeepingItsPlace) {
    const engine::Vector3 place = menu->focus->transform().localPosition();
    menu->Init(2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(menu->focus->transform().parent(), &menu->tabHeaders[2]->transform());
    // The local position is unchanged although the parent is new, so the marker sits in the same
    // spot on each header.
    EXPECT_EQ(menu->focus->transform().localPosition(), place);
}

TEST_F(TabMenuTest, HeadersSwitchTabsOnceEachAndNotTheActiveOne) {
    menu->Init(0);
    // A second Init (a screen opened again) must not double the header listeners.
    menu->Init(0);
    // Drops the announcements of both Init calls, leaving just those caused by taps. A doubled
    // listener would then show up as two entries for one tap.
    changes.clear();
    TapHeader(menu->tabHeaders[1].get());
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    TapHeader(menu->tabHeaders[1].get());
    EXPECT_EQ(changes, std::vector<int>{1});
    // This is the last header of the row, index 2, and not the one tapped last, which was index 1.
    EXPECT_EQ(menu->LastButtonHeader(), menu->tabHeaders[2]->GetComponent<engine::Button>());
}

TEST_F(TabMenuTest, DisabledChangeKeepsTheTabButCodeMayStillSwitch) {
    menu->Init(0);
    changes.clear();
    // Blocks the header taps alone; ActiveTab below still switches.
    menu->DisableChangeTab = true;
    TapHeader(menu->tabHeaders[2].get());
    EXPECT_TRUE(changes.empty());
    menu->ActiveTab(2);
    EXPECT_EQ(changes, std::vector<int>{2});
    // Init opens tab changes again.
    menu->Init(1);
    TapHeader(menu->tabHeaders[0].get());
    // In order: 2 from ActiveTab, 1 from Init, and 0 from the tap that works again after Init.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
}

TEST_F(TabMenuTest, FilterHeadersTurnYellowWhenChosen) {
    auto* filter = Build<FilterMenu1>(WidgetPrefabs::kFilterMenu1);
    // Lets the menu start and colour its headers before they are read.
    driver.StepFrames(1);
    auto colourOf = [&](int i) {
        return filter->GetTabHeaderByIndex(i)->GetComponentInChildren<engine::Text>()->color();
    };
    const engine::Color yellow = UiColor::Of(Define::Color::Yelow);
    const engine::Color gray = UiColor::Of(Define::Color::Gray);
    EXPECT_EQ(colourOf(0), yellow);
    EXPECT_EQ(colourOf(1), gray);

    std::vector<int> picked;
    // Added after the first frame, so the initial choice of index 0 isn't recorded; the second tap
    // on the same header must add nothing either.
    filter->OnActiveItemChangeEvent.Add([&](int index) { picked.push_back(index); });
    TapHeader(filter->GetTabHeaderByIndex(2));
    TapHeader(filter->GetTabHeaderByIndex(2));
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(filter->ActiveIndex(), 2);
    EXPECT_EQ(colourOf(0), gray);
    EXPECT_EQ(colourOf(2), yellow);
    EXPECT_EQ(filter->focus->transform().parent(), &filter->GetTabHeaderByIndex(2)->transform());
    EXPECT_EQ(filter->GetLastButtonHeader(),
              filter->GetTabHeaderByIndex(2)->GetComponent<engine::Button>());
    // Index 3 is past the last header and gives null.
    EXPECT_EQ(filter->GetTabHeaderByIndex(3), nullptr);
}

}  // namespace
}  // namespace ramparion
