/*
 * Pause and focus events stamp the moment the game leaves the foreground; the return measures the
 * gap and, when it is over the limit, starts a routine that shows the overlay, waits and loads the
 * start scene.
 */
#include "services/AppOpenFromBackgroundCheck.h"

#include "engine/core/Application.h"
#include "engine/platform/Clock.h"

namespace ramparion {

void AppOpenFromBackgroundCheck::OnPauseOrResume(bool pause) {
    const engine::DateTime now = engine::Clock::Current().UtcNow();
    if (pause) {
        timeStartToBackground_ = now;
        return;
    }
    if (!timeStartToBackground_) return;
    const engine::TimeSpan away = now - *timeStartToBackground_;
    // Used once: the focus and restore events of one return must not both measure it.
    timeStartToBackground_.reset();
    // Strictly more: exactly 1800 seconds away continues the game, 1801 restarts it.
    if (away.TotalSeconds() > MaximumTimeInBackground) StartRoutine(LoadSceneLoading());
}

engine::Routine AppOpenFromBackgroundCheck::LoadSceneLoading() {
    IsLoadAppLoading = true;
    if (CanvasOverlay) CanvasOverlay->SetActive(true);
    // Counted in real time, so a time scale of 0 cannot hold it up.
    co_await engine::WaitForSecondsRealtime(OverlaySeconds);
    if (CanvasOverlay) CanvasOverlay->SetActive(false);
    engine::Application& app = engine::Application::Current();
    app.time().SetTimeScale(1);
    app.scenes().LoadScene(LoadingSceneBuildIndex);
}

}  // namespace ramparion
