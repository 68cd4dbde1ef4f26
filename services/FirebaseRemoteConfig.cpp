/*
 * Init copies the game's defaults into the store and queues FetchDataAsync, a coroutine that moves
 * status_ to FetchingData and then, by the outcome, to one of three end states. The typed getters
 * answer only in the ready state and throw in the others, so callers check Status() first.
 */
#include "services/FirebaseRemoteConfig.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/sdk/RemoteConfigStore.h"

namespace ramparion {

namespace {
const engine::TimeSpan kCacheExpiration = engine::TimeSpan::FromHours(3);

engine::RemoteValue ToRemote(const GameConfigValue& v) {
    struct V {
        engine::RemoteValue operator()(const std::string& s) const { return s; }
        engine::RemoteValue operator()(int32_t i) const { return static_cast<int64_t>(i); }
        engine::RemoteValue operator()(bool b) const { return b; }
    };
    return std::visit(V{}, v);
}
}  // namespace

void FirebaseRemoteConfig::Init(const IGameConfig& gameConfig,
                                engine::MainThreadQueue& mainThread) {
    const GameConfigDefaults* defaults = gameConfig.DefaultValues();
    // Without defaults nothing is fetched either: status_ stays as it was, and code waiting for
    // the ready status keeps waiting.
    if (!defaults) {
        engine::Log::Error("gameConfig.DefaultValues is null");
        return;
    }
    std::map<std::string, engine::RemoteValue> values;
    for (const auto& [key, value] : defaults->entries()) values[key] = ToRemote(value);
    store_.SetDefaults(std::move(values));
    mainThread.Post([this] { FetchDataAsync().Forget(); });
}

engine::Task<void> FirebaseRemoteConfig::FetchDataAsync() {
    status_ = FetchDataStatus::FetchingData;
    engine::FetchTaskOutcome outcome = co_await store_.FetchAsync(kCacheExpiration);
    // Judged first, so that lastFetchStatus() is consulted only for a fetch that ran to its end.
    if (outcome == engine::FetchTaskOutcome::NotCompleted) {
        status_ = FetchDataStatus::RetrievalNotCompleted;
    } else if (store_.lastFetchStatus() == engine::LastFetchStatus::Success) {
        co_await store_.ActivateAsync();
        // Set only after activation, because this status opens the getters and releases whoever
        // polls for it; set before the co_await, it would let them read values not yet active.
        status_ = FetchDataStatus::FetchCompletedAndReadyToUse;
    } else {
        status_ = FetchDataStatus::FetchUnsuccessful;
    }
}

// Also throws while a later fetch is running: FetchDataAsync leaves the ready state at its start,
// which closes the getters until it succeeds again.
void FirebaseRemoteConfig::RequireFetched() const {
    if (status_ != FetchDataStatus::FetchCompletedAndReadyToUse)
        throw std::runtime_error("Firebase is not fetched data");
}

std::string FirebaseRemoteConfig::GetStringValue(const std::string& key) const {
    RequireFetched();
    return store_.GetString(key);
}

int32_t FirebaseRemoteConfig::GetIntValue(const std::string& key) const {
    RequireFetched();
    return store_.GetInt(key);
}

float FirebaseRemoteConfig::GetFloatValue(const std::string& key) const {
    RequireFetched();
    // Read as a double and narrowed, so digits beyond float precision are lost.
    return static_cast<float>(store_.GetDouble(key));
}

double FirebaseRemoteConfig::GetDoubleValue(const std::string& key) const {
    RequireFetched();
    return store_.GetDouble(key);
}

bool FirebaseRemoteConfig::GetBooleanValue(const std::string& key) const {
    RequireFetched();
    return store_.GetBool(key);
}

}  // namespace ramparion
