#pragma once
// Restarts the game from the loading scene when the player comes back after more than half an
// hour in the background (the window minimised or out of focus), behind a full-screen overlay.
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/MonoSingleton.h"

namespace ramparion {

class AppOpenFromBackgroundCheck : public MonoSingleton<AppOpenFromBackgroundCheck> {
  public:
    static constexpr double MaximumTimeInBackground = 1800;
    static constexpr double OverlaySeconds = 2.0;
    static constexpr int LoadingSceneBuildIndex = 0;

    engine::Ref<engine::GameObject> CanvasOverlay;
    bool IsLoadAppLoading = false;

    // Going to the background (true) or coming back (false).
    void OnPauseOrResume(bool pause);
    engine::Routine LoadSceneLoading();

    const std::optional<engine::DateTime>& timeStartToBackground() const {
        return timeStartToBackground_;
    }

  protected:
    void OnApplicationPause(bool paused) override { OnPauseOrResume(paused); }
    void OnApplicationFocus(bool focused) override { OnPauseOrResume(!focused); }

  private:
    std::optional<engine::DateTime> timeStartToBackground_;
};

}  // namespace ramparion
