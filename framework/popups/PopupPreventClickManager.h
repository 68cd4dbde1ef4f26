#pragma once
// A full-screen overlay that takes every click while any operation has asked for it: shows and
// hides are counted, tagged ones too, and an auto-hide gives its request back on game time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/MonoSingleton.h"
#include "framework/popups/IPopupPreventClick.h"

namespace ramparion {

class PopupPreventClickManager : public MonoSingleton<PopupPreventClickManager>,
                                 public IPopupPreventClick {
  public:
    static constexpr float kDefaultSecondsToHide = 0.6f;

    void Show() override;
    void ShowWithHash(const std::string& hash) override;
    void ShowWithAutoHide(float secondsToHide) override;
    void ShowWithAutoHide() { ShowWithAutoHide(kDefaultSecondsToHide); }
    void Hide() override;
    void HideWithHash(const std::string& hash) override;
    // Hides again even when `action` throws, so a failed operation cannot leave input blocked.
    void WrapInShowHide(const std::function<void()>& action);

    int32_t RequestShowCount() const { return requestShowCount; }
    const std::vector<std::string>& ListHash() const { return listHash; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine AutoHideRt(float secondsToHide);
    void HideAtZero();

    int32_t requestShowCount = 0;
    std::vector<std::string> listHash;
};

}  // namespace ramparion
