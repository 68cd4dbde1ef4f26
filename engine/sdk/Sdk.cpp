#include "engine/sdk/Sdk.h"

#include <mutex>

#include "engine/platform/Paths.h"

namespace engine {

namespace {
std::mutex mutex;
std::unique_ptr<Sdk> instance;
}  // namespace

// Members are built in the header's order, where sharedPreferences_ precedes consent_ and
// devicePlugins_, which receive it.
Sdk::Sdk(SdkScript script)
    : remoteConfig_(DataDir()),
      analytics_(DataDir() / "analytics.jsonl", "analytics"),
      levelAnalytics_(DataDir() / "level_analytics.jsonl", "level_analytics"),
      crashReports_(DataDir() / "crash_reports.jsonl"),
      consent_(script.consent, sharedPreferences_),
      devicePlugins_(script.device, sharedPreferences_),
      ads_(script.ads),
      review_(script.review),
      social_(script.socialInit),
      cloud_(script.cloud) {}

Sdk& Sdk::Instance() {
    std::lock_guard lock(mutex);
    if (!instance) instance.reset(new Sdk(SdkScript::Load(DataDir() / SdkScript::kFileName)));
    return *instance;
}

void Sdk::ResetForTest() {
    std::lock_guard lock(mutex);
    // References obtained earlier from Instance() are dangling after this.
    instance.reset();
}

}  // namespace engine
