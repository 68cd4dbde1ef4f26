#pragma once
// Base of the ad units: the load status and the callbacks a unit raises on the main thread.
#include <functional>

#include "services/LoadAdStatus.h"

namespace ramparion {

class BaseAdUnit {
  public:
    virtual ~BaseAdUnit() = default;

    ramparion::LoadAdStatus LoadAdStatus = ramparion::LoadAdStatus::None;
    // Plain callbacks: assigning one replaces the earlier one.
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdOpened;
    std::function<void()> OnAdShowFailed;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdLoaded;

    virtual bool IsAdLoaded() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAd() = 0;

    // A screen over 6.5 inches across whose long side is less than twice its short side.
    bool IsTablet() const;
    static bool IsTablet(int32_t width, int32_t height, float dpi);

  protected:
    static void Raise(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

}  // namespace ramparion
