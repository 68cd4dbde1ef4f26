/*
 * Runs once loading is over and takes one of two paths: a pending reward is credited, cleared and
 * shown, or else the first valid home tutorial step is queued. The screen is passed in as the
 * button getter, which lets the tutorial code ask it for the button to spotlight.
 */
#include "screens/home/HomeStartSteps.h"

#include "data/storage/DbHelper.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/tutorial/TutorialHomeSteps.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/widgets/WidgetPrefabs.h"
#include "framework/widgets/YouGotReward.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"

namespace ramparion {

void HomeStartSteps::OnLoadingHide(IButtonGetterForTutorial& homeScreen) {
    GD_Player& player = GD_Player::Instance();
    if (!player.UnusualReward) {
        CheckShowTutorial(homeScreen);
        return;
    }
    // A copy, because the reset below empties the optional while the popup still needs the message
    // and resources.
    const GameData::UnusualReward reward = *player.UnusualReward;
    DiskData::DbHelper::WriteTogether(
        [&] { GD_Inventory::Instance().ChangeResouces(reward.Resources, true); });
    // Cleared so that the next call does not credit the same reward again. The credit comes before
    // the popup, so the player has the resources even if no popup content is found.
    player.UnusualReward.reset();
    PopupUICtrl* popup = ReferencePopup::Show(WidgetPrefabs::kPopupGotReward);
    if (auto* got = ReferencePopup::ContentOf<YouGotReward>(popup))
        got->Init(reward.Message, reward.Resources);
}

bool HomeStartSteps::CheckShowTutorial(IButtonGetterForTutorial& homeScreen) {
    return TutorialHomeSteps::QueueFirstValid(TutorialManager::Instance(), homeScreen) !=
           TutorialStepEnum::None;
}

}  // namespace ramparion
