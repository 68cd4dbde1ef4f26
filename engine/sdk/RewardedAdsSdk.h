#pragma once
// Stand-in for the mobile ads SDK: its initialisation, rewarded-ad loads and the consent
// setters of its three mediation networks.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/RewardedAd.h"
#include "engine/sdk/SdkScript.h"

namespace engine {

class RewardedAdsSdk {
  public:
    using Loaded = std::function<void(std::shared_ptr<RewardedAd> ad,
                                      const std::optional<std::string>& error)>;

    explicit RewardedAdsSdk(AdsScript script) : script_(std::move(script)) {}

    AdsScript& script() { return script_; }
    const CallLog& log() const { return log_; }

    void SetRaiseAdEventsOnMainThread(bool value);
    // `done` follows on a later frame, whatever the outcome (the status is not the game's concern).
    void Initialize(std::function<void()> done);
    bool initialized() const { return initialized_; }
    // Refused with an error before the SDK is initialised.
    void LoadRewardedAd(const std::string& adUnitId, Loaded done);
    // The ad shown last, while it is on screen (tests and the window close it through this).
    std::shared_ptr<RewardedAd> showingAd() const;

    // Mediation consent, in the order the game passes it.
    void Network1SetHasUserConsent(bool consent);
    void Network2SetConsentMetaData(const std::string& key, bool consent);
    void Network3SetConsent(bool consent);

  private:
    AdsScript script_;
    CallLog log_;
    bool initialized_ = false;
    std::weak_ptr<RewardedAd> lastAd_;
};

}  // namespace engine
