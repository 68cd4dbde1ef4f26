/*
 * Keeps one rewarded ad and takes it through a cycle: LoadAd fetches it, RegisterEventHandlers
 * hooks its callbacks, ShowAd puts it up and OnClosed asks for the next. LoadAdStatus keeps a
 * second load from starting while one is running. The click blocker raised in ShowAd comes down in
 * OnOpened or OnShowFailed. OnOpened saves the sound switches that OnClosed puts back, so the two
 * belong together.
 */
#include "services/RewardedAdService.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/sdk/Sdk.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "services/GoogleAdsManager.h"

namespace ramparion {

RewardedAdService::RewardedAdService()
    : _adUnitId(engine::Settings::Instance().GetString(AdUnitIdSetting)) {}

RewardedAdService::~RewardedAdService() {
    if (_rewardedAd) _rewardedAd->Destroy();
}

bool RewardedAdService::IsAdLoaded() const {
    return _rewardedAd && _rewardedAd->CanShowAd() && LoadAdStatus == LoadAdStatus::LoadSucceed;
}

void RewardedAdService::LoadAd() {
    // A call before the ads are initialized does nothing and is not remembered, so it has to be
    // made again later.
    if (!GoogleAdsManager::Instance().Initialized() || LoadAdStatus == LoadAdStatus::Loading)
        return;
    LoadAdStatus = LoadAdStatus::Loading;
    // The old ad goes before the request, so IsAdLoaded is false until the new one arrives.
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
    engine::Sdk::Instance().ads().LoadRewardedAd(
        _adUnitId, [this](std::shared_ptr<engine::RewardedAd> ad, const auto& error) {
            // A missing ad counts as a failure even without an error. Nothing retries here, but
            // the status is no longer Loading, so the next LoadAd can.
            if (!ad || error) {
                LoadAdStatus = LoadAdStatus::LoadFailed;
                return;
            }
            _rewardedAd = ad;
            LoadAdStatus = LoadAdStatus::LoadSucceed;
            Raise(OnAdLoaded);
            RegisterEventHandlers(ad);
        });
}

void RewardedAdService::RegisterEventHandlers(const std::shared_ptr<engine::RewardedAd>& ad) {
    // The stand-in, like the SDK's main-thread executor, calls these on the main thread.
    ad->OnAdPaid = [] {};
    ad->OnAdImpressionRecorded = [] {};
    ad->OnAdClicked = [this] { Raise(OnAdClicked); };
    ad->OnAdFullScreenContentOpened = [this] { OnOpened(); };
    ad->OnAdFullScreenContentClosed = [this] { OnClosed(); };
    ad->OnAdFullScreenContentFailed = [this](const std::string&) { OnShowFailed(); };
}

void RewardedAdService::OnOpened() {
    PopupPreventClickManager::Instance().Hide();
    AudioManager& audio = AudioManager::Instance();
    // Read before the muting below; read after it, both would be false and the game would stay
    // silent once the ad closed.
    tmpMusic = audio.Music();
    tmpSoundFx = audio.SoundFx();
    // In memory only: a crash during the ad must not leave the player's stored switches off.
    audio.SetMusicOnlyMem(false);
    audio.SetSoundFxOnlyMem(false);
    Raise(OnAdOpened);
}

void RewardedAdService::OnClosed() {
    AudioManager& audio = AudioManager::Instance();
    audio.SetMusicOnlyMem(tmpMusic);
    audio.SetSoundFxOnlyMem(tmpSoundFx);
    // IsEarnedReward is left alone here, so listeners can still read it; the next ShowAd clears
    // it.
    Raise(OnAdClosed);
    LoadAd();
}

void RewardedAdService::OnShowFailed() {
    PopupPreventClickManager::Instance().Hide();
    Raise(OnAdShowFailed);
}

void RewardedAdService::ShowAd() {
    if (_rewardedAd && _rewardedAd->CanShowAd()) {
        // Cleared first so that a reward from an earlier ad does not count for this one.
        IsEarnedReward = false;
        PopupPreventClickManager::Instance().Show();
        _rewardedAd->Show([this] { IsEarnedReward = true; });
        return;
    }
    // Nothing is shown on this call; the load serves a later try.
    LoadAd();
    engine::Log::Error("Rewarded ad is not ready yet.");
}

}  // namespace ramparion
