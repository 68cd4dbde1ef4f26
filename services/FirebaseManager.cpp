/*
 * Init has the SDK check its dependencies on the worker pool; a positive answer sets an atomic
 * flag and posts InitServices to the main thread, which starts the remote configuration first,
 * then analytics and crash reports. The logging methods test that flag and silently drop events
 * until it is set. After a negative answer the flag stays false and no service is started.
 */
#include "services/FirebaseManager.h"

#include "engine/core/Application.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/Sdk.h"

namespace ramparion {

// The wrapper is built around the SDK's store right away, so RemoteConfig() can be asked for its
// status before Init has run.
FirebaseManager::FirebaseManager()
    : remoteConfig_(
          std::make_unique<FirebaseRemoteConfig>(engine::Sdk::Instance().remoteConfig())) {}

void FirebaseManager::Init(const IGameConfig& gameConfig) {
    engine::Application& app = engine::Application::Current();
    engine::MainThreadQueue* mainThread = &app.mainThread();
    // The callbacks run after this call has returned, so they capture pointers; the configuration
    // object must still exist when the posted set-up reads it.
    const IGameConfig* config = &gameConfig;
    // The vendor's continuation runs on a worker thread. It only sets the flags; the services
    // are set up on the main thread, where everything else that touches them runs.
    engine::Sdk::Instance().dependencies().CheckAndFixAsync(
        app.workers(), [this, config, mainThread](bool available) {
            if (!available) {
                isInitialized_ = false;
                return;
            }
            appKept_ = true;
            isInitialized_ = true;
            mainThread->Post([this, config, mainThread] { InitServices(*config, *mainThread); });
        });
}

void FirebaseManager::InitServices(const IGameConfig& gameConfig,
                                   engine::MainThreadQueue& mainThread) {
    // This installs the defaults and only queues the fetch, so the analytics and crash-report
    // set-up below does not wait for the network.
    remoteConfig_->Init(gameConfig, mainThread);
    engine::Sdk& sdk = engine::Sdk::Instance();
    // Never the device identifier: it is half of what the save's key is made from.
    sdk.analytics().SetUserId(engine::InstallIdentifier());
    sdk.analytics().SetCollectionEnabled(true);
    sdk.crashReports().SetCollectionEnabled(true);
    sdk.crashReports().SetReportUncaughtAsFatal(true);
}

void FirebaseManager::LogEvent(const std::string& eventName,
                               const std::optional<EventParams>& eventData) {
    if (!IsInitialized()) return;
    engine::AnalyticsSink& analytics = engine::Sdk::Instance().analytics();
    // No list at all takes the name-only call; an empty list still goes through the conversion and
    // is sent as an empty set of parameters.
    if (!eventData) {
        analytics.LogEvent(eventName);
        return;
    }
    struct Convert {
        std::optional<engine::AnalyticsValue> operator()(std::monostate) const {
            return std::nullopt;
        }
        std::optional<engine::AnalyticsValue> operator()(int32_t v) const { return int64_t{v}; }
        // 64-bit integers stay numbers here, whereas FirebaseEventLogger sends them as text;
        // moving an event from one to the other changes the type of its parameter.
        std::optional<engine::AnalyticsValue> operator()(int64_t v) const { return v; }
        std::optional<engine::AnalyticsValue> operator()(float v) const { return double{v}; }
        std::optional<engine::AnalyticsValue> operator()(double v) const { return v; }
        std::optional<engine::AnalyticsValue> operator()(bool v) const {
            return std::string(v ? "True" : "False");
        }
        std::optional<engine::AnalyticsValue> operator()(const std::string& v) const { return v; }
    };
    std::vector<engine::AnalyticsParam> params;
    for (const auto& [name, value] : *eventData)
        if (auto converted = std::visit(Convert{}, value)) params.push_back({name, *converted});
    analytics.LogEvent(eventName, std::move(params));
}

void FirebaseManager::LogEventLevelStart(double level) {
    if (IsInitialized())
        engine::Sdk::Instance().analytics().LogEvent("level_start", {{"level", level}});
}

void FirebaseManager::LogEventLevelEnd(double level) {
    if (IsInitialized())
        engine::Sdk::Instance().analytics().LogEvent("level_end", {{"level", level}});
}

void FirebaseManager::LogEventLevelUp(double level) {
    if (IsInitialized())
        engine::Sdk::Instance().analytics().LogEvent("level_up", {{"level", level}});
}

}  // namespace ramparion
