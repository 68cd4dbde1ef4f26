#pragma once
// Compares the running version with the remote minimum and target versions once the remote
// values are active, and asks for the forced or the optional update popup.
#include <string>

#include "data/config/IGameConfig.h"
#include "engine/core/Routine.h"
#include "framework/SingletonMono.h"
#include "services/IRemoteConfig.h"
#include "services/IUIService.h"

namespace ramparion {

class AppUpdateManager : public SingletonMono<AppUpdateManager> {
  public:
    // The services must outlive the check. A second Init replaces a check still waiting, so
    // the home screen opening again never stacks two popups.
    void Init(IRemoteConfig* remoteConfig, const IGameConfig* gameConfig, IUIService* uiService);
    bool IsInitialized() const { return isInitialized; }

    enum class Prompt { None, Optional, Forced };
    // Below the minimum: forced; else below the target: optional. An unreadable version
    // prompts nothing.
    static Prompt Decide(const std::string& appVersion, const std::string& minVersion,
                         const std::string& targetVersion);
    bool IsWaiting() const { return waiting_; }

  private:
    engine::Routine WaitRemoteConfigFetchData();
    void Compare();

    IRemoteConfig* remoteConfig = nullptr;
    const IGameConfig* gameConfig = nullptr;
    IUIService* uiService = nullptr;
    bool isInitialized = false;
    bool waiting_ = false;
    engine::RoutineHandle waitRt_;
};

}  // namespace ramparion
