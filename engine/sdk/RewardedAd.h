#pragma once
// Stand-in for one loaded rewarded ad: shown as a full-screen overlay with a close button that
// plays for a set real time, then grants its reward and closes by itself. Closing it earlier
// grants nothing. Every event reaches the game through the main-thread queue.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sdk/StandInAnswer.h"

namespace engine {

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
  public:
    static constexpr const char* kOverlayName = "RewardedAdOverlay";
    static constexpr const char* kCloseButtonName = "BtnCloseAd";

    RewardedAd(std::string adUnitId, double adSeconds, bool showFails);
    ~RewardedAd();

    std::function<void()> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;

    const std::string& adUnitId() const { return adUnitId_; }
    // Loaded, not yet shown and not destroyed.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    void Show(std::function<void()> onUserEarnedReward);
    // The player's close button: ends the ad now, without a reward if it has not played out.
    void Close();
    void Destroy();
    bool showing() const { return showing_; }
    GameObject* overlay() const { return overlay_.get(); }

  private:
    void Post(std::function<void()> fn);
    void BuildOverlay();

    std::string adUnitId_;
    double adSeconds_;
    bool showFails_;
    bool shown_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
    Ref<GameObject> overlay_;
};

}  // namespace engine
