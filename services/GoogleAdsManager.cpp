/*
 * Starts the ads SDK and shows rewarded videos through the one ad unit it owns. A show request
 * either plays the loaded ad or puts up an alert and starts a load.
 */
#include "services/GoogleAdsManager.h"

#include "engine/localization/Localization.h"
#include "engine/sdk/Sdk.h"
#include "framework/popups/AlertPopupBuilder.h"

namespace ramparion {

GoogleAdsManager::GoogleAdsManager() : rewardedAdService_(std::make_unique<RewardedAdService>()) {}

void GoogleAdsManager::Init() {
    if (initialized_) return;
    engine::RewardedAdsSdk& sdk = engine::Sdk::Instance().ads();
    sdk.SetRaiseAdEventsOnMainThread(true);
    // The flag is set by the SDK's callback, so Initialized() stays false until the SDK reports
    // back.
    sdk.Initialize([] { Instance().initialized_ = true; });
}

void GoogleAdsManager::LoadAdsFirtTime() {
    rewardedAdService_->LoadAd();
}

void GoogleAdsManager::ShowRewardVideo(std::function<void(bool)> onAdClosed) {
    RewardedAdService& unit = *rewardedAdService_;
    if (!unit.IsAdLoaded()) {
        AlertPopupBuilder()
            .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
            .SetText_Info(engine::Localization::Current().GetLocalizedString(NotReadyText))
            .DeactivateAllButton()
            .Show();
        unit.LoadAd();
        return;
    }
    unit.ShowAd();
    // IsEarnedReward is read when the ad closes, not when the handler is stored. An empty
    // `onAdClosed` is accepted.
    unit.OnAdClosed = [&unit, onAdClosed = std::move(onAdClosed)] {
        if (onAdClosed) onAdClosed(unit.IsEarnedReward);
    };
}

}  // namespace ramparion
