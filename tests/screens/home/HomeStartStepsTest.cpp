// The home screen's first moment after the loading bar: a reward the server granted is credited
// (saved), shown with its message, cleared, and no tutorial starts with it.
#include "screens/home/HomeStartSteps.h"

#include <gtest/gtest.h>

#include "framework/popups/ReferencePopup.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/widgets/YouGotReward.h"
#include "services/ScreenPopupFixture.h"

namespace ramparion {
namespace {

class NoButtons : public IButtonGetterForTutorial {
  public:
    engine::Button* GetButtonForTutorial(int32_t, int32_t) override {
        ++asked;
        return nullptr;
    }
    int asked = 0;
};

using HomeStartStepsTest = test::ScreenPopupFixture;

TEST_F(HomeStartStepsTest, AGrantedRewardIsCreditedShownAndClearedAndNoTutorialIsAsked) {
    GD_Player::Instance().UnusualReward = GameData::UnusualReward{
        "Sorry for the outage", {GameData::Resource(2, 500), GameData::Resource(1, 7)}};
    NoButtons screen;
    HomeStartSteps::OnLoadingHide(screen);
    driver.StepFrames(2);
    EXPECT_FALSE(GD_Player::Instance().UnusualReward.has_value());
    EXPECT_EQ(screen.asked, 0) << "no tutorial in a start that shows a reward";
    auto* got = ReferencePopup::ContentOf<YouGotReward>(PopupManager::Instance().Popups().back());
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->textMsg->text(), "Sorry for the outage");
    EXPECT_EQ(got->Resources(),
              (std::vector{GameData::Resource(2, 500), GameData::Resource(1, 7)}));
    GD_Inventory::ResetForTest();
    GD_Inventory::Instance().LoadFromDb();
    EXPECT_EQ(Owned(2), 500) << "saved";
    EXPECT_EQ(Owned(1), 7);
}

}  // namespace
}  // namespace ramparion
