/*
 * Logs each call and answers initialisation and loads from the script on a later frame. A
 * successful initialisation sets the flag that loads depend on, and a successful load hands a new
 * ad to the caller. The consent setters do nothing beyond logging their values.
 */
#include "engine/sdk/RewardedAdsSdk.h"

namespace engine {

void RewardedAdsSdk::SetRaiseAdEventsOnMainThread(bool value) {
    log_.Add(value ? "raise_events_on_main_thread" : "raise_events_anywhere");
}

void RewardedAdsSdk::Initialize(std::function<void()> done) {
    log_.Add("initialize");
    DeliverLater(script_.init, [this, done = std::move(done)](const auto& error) {
        // `done` carries no error, so a caller learns of a failure from initialized().
        initialized_ = !error;
        if (done) done();
    });
}

void RewardedAdsSdk::LoadRewardedAd(const std::string& adUnitId, Loaded done) {
    log_.Add("load_rewarded");
    // Decided at the time of the call: a load made while initialisation is still pending fails,
    // even if that finishes before the answer.
    StandInAnswer answer =
        initialized_ ? script_.load : StandInAnswer::Failing("The ads SDK is not initialised");
    DeliverLater(answer, [this, adUnitId, done = std::move(done)](const auto& error) {
        if (error) {
            done(nullptr, error);
            return;
        }
        auto ad = std::make_shared<RewardedAd>(adUnitId, script_.adSeconds, script_.showFails);
        // A weak reference, so the caller's pointer alone decides how long the ad lives.
        lastAd_ = ad;
        done(ad, std::nullopt);
    });
}

std::shared_ptr<RewardedAd> RewardedAdsSdk::showingAd() const {
    auto ad = lastAd_.lock();
    return ad && ad->showing() ? ad : nullptr;
}

void RewardedAdsSdk::Network1SetHasUserConsent(bool consent) {
    log_.Add(std::string("network1.has_user_consent=") + (consent ? "true" : "false"));
}

void RewardedAdsSdk::Network2SetConsentMetaData(const std::string& key, bool consent) {
    log_.Add("network2." + key + "=" + (consent ? "true" : "false"));
}

void RewardedAdsSdk::Network3SetConsent(bool consent) {
    log_.Add(std::string("network3.consent=") + (consent ? "true" : "false"));
}

}  // namespace engine
