/*
 * Init stores the three services and starts a routine that sleeps until the remote values are
 * active; Compare then reads the minimum and target versions, and Decide turns them into at most
 * one popup. waiting_ marks a routine still pending, which lets a repeated Init stop it first.
 * Unless the fetch reaches its ready status, no popup appears.
 */
#include "services/AppUpdateManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "state/AppVersion.h"

namespace ramparion {

void AppUpdateManager::Init(IRemoteConfig* remote, const IGameConfig* config, IUIService* ui) {
    remoteConfig = remote;
    gameConfig = config;
    uiService = ui;
    if (waiting_) StopRoutine(waitRt_);
    // Cleared before the new routine starts, because that routine sets it to true itself; clearing
    // it afterwards could wipe out the new mark.
    waiting_ = false;
    waitRt_ = StartRoutine(WaitRemoteConfigFetchData());
    isInitialized = true;
}

engine::Routine AppUpdateManager::WaitRemoteConfigFetchData() {
    waiting_ = true;
    co_await engine::WaitUntil([this] {
        return remoteConfig &&
               remoteConfig->Status() == FetchDataStatus::FetchCompletedAndReadyToUse;
    });
    waiting_ = false;
    Compare();
}

AppUpdateManager::Prompt AppUpdateManager::Decide(const std::string& appVersion,
                                                  const std::string& minVersion,
                                                  const std::string& targetVersion) {
    const auto current = AppVersion::TryParse(appVersion);
    const auto minimum = AppVersion::TryParse(minVersion);
    const auto target = AppVersion::TryParse(targetVersion);
    if (!current || !minimum || !target) {
        engine::Log::Error("The update check cannot read a version");
        return Prompt::None;
    }
    // The minimum is tested first, so it wins: with minimum 1.2.0 and target 1.5.0, version 1.1.0
    // is forced, 1.3.0 is optional and 1.5.0 gets nothing.
    if (*current < *minimum) return Prompt::Forced;
    if (*current < *target) return Prompt::Optional;
    return Prompt::None;
}

void AppUpdateManager::Compare() {
    if (!gameConfig || !uiService) return;
    switch (Decide(engine::ApplicationVersion(), gameConfig->AppUpdate_MinVersionAndroid(),
                   gameConfig->AppUpdate_TargetVersionAndroid())) {
        case Prompt::Forced:
            uiService->ShowPopupForceUpdate();
            break;
        case Prompt::Optional:
            uiService->ShowPopupUpdate();
            break;
        case Prompt::None:
            break;
    }
}

}  // namespace ramparion
