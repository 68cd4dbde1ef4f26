#pragma once
// Asks the player to rate the game: the game's own star popup first (when the remote switch says
// so), sending only high ratings on to the store's in-app review, or the review at once. The
// store page stands in where the review cannot run.
#include <cstdint>

#include "framework/SingletonMono.h"

namespace ramparion {

class RateAppManager : public SingletonMono<RateAppManager> {
  public:
    // The build setting holding the game's store page.
    static constexpr const char* ANDROID_URL = "store_url";
    static constexpr int32_t kLastLevelWithoutReview = 20;

    void Show();
    void ShowInAppReview();
    void PopupRateUs_OnRate(int32_t star);
    // The platform's API level.
    int32_t GetSDKInt() const;

  private:
    void OpenStorePage();
};

}  // namespace ramparion
