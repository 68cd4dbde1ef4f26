#pragma once
// The counted input blocker as the game-data layer sees it; the scene's blocker provides it.
#include <string>

namespace ramparion {

class IPopupPreventClick {
  public:
    virtual ~IPopupPreventClick() = default;
    virtual void Show() = 0;
    virtual void ShowWithHash(const std::string& hash) = 0;
    virtual void ShowWithAutoHide(float secondsToHide) = 0;
    virtual void Hide() = 0;
    virtual void HideWithHash(const std::string& hash) = 0;

    // The blocker registers itself while it exists; null when there is none.
    static void SetProvider(IPopupPreventClick* provider) { provider_ = provider; }
    static IPopupPreventClick* Provider() { return provider_; }

  private:
    static inline IPopupPreventClick* provider_ = nullptr;
};

}  // namespace ramparion
