#pragma once
// Starts the analytics, crash-report and remote-configuration services once per process, after
// the SDK's dependency check.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "data/config/IGameConfig.h"
#include "framework/Singleton.h"
#include "services/EventParamValue.h"
#include "services/FirebaseRemoteConfig.h"

namespace engine {
class MainThreadQueue;
}

namespace ramparion {

class FirebaseManager : public Singleton<FirebaseManager> {
  public:
    // Starts the dependency check and returns at once; services start when it answers.
    void Init(const IGameConfig& gameConfig);
    bool IsInitialized() const { return isInitialized_.load(); }
    FirebaseRemoteConfig& RemoteConfig() { return *remoteConfig_; }

    // Custom event; nothing happens before the services are up.
    void LogEvent(const std::string& eventName, const std::optional<EventParams>& eventData);
    void LogEventLevelStart(double level);
    void LogEventLevelEnd(double level);
    void LogEventLevelUp(double level);

  private:
    friend Singleton<FirebaseManager>;
    FirebaseManager();
    void InitServices(const IGameConfig& gameConfig, engine::MainThreadQueue& mainThread);

    std::unique_ptr<FirebaseRemoteConfig> remoteConfig_;
    std::atomic<bool> isInitialized_{false};
    std::atomic<bool> appKept_{false};
};

}  // namespace ramparion
