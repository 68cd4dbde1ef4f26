/*
 * Leads a rating request through its steps and records the outcome on GD_Player. Show reads the
 * config switch and either goes straight to ShowInAppReview or opens the star popup and waits for
 * PopupRateUs_OnRate. A rating below the configured minimum ends there with a counter raised; any
 * other goes on to ShowInAppReview.
 */
#include "services/RateAppManager.h"

#include "data/config/GameConfig.h"
#include "data/config/GameConfigKey.h"
#include "engine/sdk/Sdk.h"
#include "framework/popups/ReferencePopup.h"
#include "services/PopupRateUsUI.h"
#include "services/UpdatePanel.h"
#include "state/GD_Player.h"

namespace ramparion {

void RateAppManager::Show() {
    if (!GameConfig::Instance().GetBooleanValue(GameConfigKey::IsShowInternalPopupRateApp)) {
        ShowInAppReview();
        return;
    }
    GD_Player& player = GD_Player::Instance();
    // Counted before the popup opens, so the count goes up even if its content is not found.
    player.SetPopupRateUsCountShowed(player.PopupRateUsCountShowed() + 1);
    PopupUICtrl* popup = ReferencePopup::Show(PopupRateUsUI::kAddress);
    if (auto* rate = ReferencePopup::ContentOf<PopupRateUsUI>(popup))
        rate->OnRateApp.Add([this](int32_t star) { PopupRateUs_OnRate(star); }, this);
}

void RateAppManager::PopupRateUs_OnRate(int32_t star) {
    // The minimum itself passes: with a minimum of 4, ratings 4 and 5 go to the review and 3 is
    // counted as low.
    if (star >= GameConfig::Instance().GetIntValue(GameConfigKey::MinStarToShowInAppReview)) {
        ShowInAppReview();
        return;
    }
    GD_Player& player = GD_Player::Instance();
    player.SetPopupRateUsCountPickedLowStar(player.PopupRateUsCountPickedLowStar() + 1);
}

void RateAppManager::ShowInAppReview() {
    // Level 20 still gets the store page; 21 is the first to ask for a review.
    if (GetSDKInt() <= kLastLevelWithoutReview) {
        OpenStorePage();
    } else {
        // The review takes two steps, request and then launch, each answering through a callback.
        // The manager may be gone by then, so the Ref is tested each time, and an error in either
        // step opens the store page.
        engine::Ref<RateAppManager> self(this);
        engine::Sdk::Instance().review().RequestReviewFlow(
            [self](const std::optional<std::string>& error) {
                if (!self) return;
                if (error) {
                    self->OpenStorePage();
                    return;
                }
                engine::Sdk::Instance().review().LaunchReviewFlow(
                    [self](const std::optional<std::string>& launchError) {
                        if (self && launchError) self->OpenStorePage();
                    });
            });
    }
    // At once, before the review answers: the home screen never asks again.
    GD_Player::Instance().SetPopupRateUsRated(true);
}

int32_t RateAppManager::GetSDKInt() const {
    return engine::Sdk::Instance().devicePlugins().SdkLevel();
}

void RateAppManager::OpenStorePage() {
    UpdatePanel::OpenStorePage();
}

}  // namespace ramparion
