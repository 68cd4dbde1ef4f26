#pragma once
// The game's remote configuration: installs the local defaults, fetches with a 3-hour cache,
// activates, and answers typed reads once ready.
#include "data/config/IGameConfig.h"
#include "engine/core/Task.h"
#include "services/IRemoteConfig.h"

namespace engine {
class MainThreadQueue;
class RemoteConfigStore;
}  // namespace engine

namespace ramparion {

class FirebaseRemoteConfig : public IRemoteConfig {
  public:
    explicit FirebaseRemoteConfig(engine::RemoteConfigStore& store) : store_(store) {}

    // Installs the defaults; the fetch starts on a later frame through `mainThread`.
    void Init(const IGameConfig& gameConfig, engine::MainThreadQueue& mainThread);
    engine::Task<void> FetchDataAsync();

    FetchDataStatus Status() const override { return status_; }
    std::string GetStringValue(const std::string& key) const override;
    int32_t GetIntValue(const std::string& key) const override;
    float GetFloatValue(const std::string& key) const override;
    double GetDoubleValue(const std::string& key) const override;
    bool GetBooleanValue(const std::string& key) const override;

  private:
    void RequireFetched() const;
    engine::RemoteConfigStore& store_;
    FetchDataStatus status_ = FetchDataStatus::None;
};

}  // namespace ramparion
