/*
 * Gives the ad-reward popups their common steps, working on the player and inventory singletons.
 * Granting and announcing are separate calls: ShowGotReward displays the rewards but adds nothing
 * to the inventory.
 */
#include "services/AdRewardFlow.h"

#include "framework/audio/AudioManager.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/widgets/WidgetPrefabs.h"
#include "framework/widgets/YouGotReward.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"

namespace ramparion {

bool AdRewardFlow::AdRemoved() {
    return GD_Player::Instance().BuyedAdRemove;
}

void AdRewardFlow::Grant(const GameData::Resource& reward) {
    GD_Inventory::Instance().ChangeResouce(reward.ResourceId, reward.Amount, true);
}

void AdRewardFlow::ShowGotReward(const std::vector<GameData::Resource>& rewards, bool playSound) {
    PopupUICtrl* popup = ReferencePopup::Show(WidgetPrefabs::kPopupGotReward);
    // The popup is already showing when its content receives the rewards.
    if (auto* got = ReferencePopup::ContentOf<YouGotReward>(popup)) got->Init(rewards);
    if (playSound && AudioManager::HasInstance()) AudioManager::Instance().PlayGotReward();
}

}  // namespace ramparion
