#include "screens/town/StorageBuilding.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "state/GD_GoldMine.h"
#include "state/GD_StorageBuilding.h"

namespace ramparion::Gameplay::Building {

void StorageBuilding::WorkerBringResourceIntoStorage(Define::Resource resource, int64_t amount) {
    if (resource != Define::Resource::Gold) return;
    GD_StorageBuilding::Instance().IncreaseGoldStorage(amount);
    OnResourceChanged.Invoke(Define::Resource::Gold, amount);
}

void StorageBuilding::CollectResource() {
    GD_StorageBuilding::Instance().CollectResourceStorage();
}

void StorageBuilding::Start() {
    // Our platform layer sends no resume notice when an object starts; this stands in for it,
    // so the first real return from the background is credited.
    if (engine::Application::Current().paused()) {
        isFirstTimeOpenApp = false;
        OnApplicationPause(true);
    } else {
        OnApplicationPause(false);
    }
    StartRoutine(TimerSaveResourceToDisk());
}

engine::Routine StorageBuilding::TimerSaveResourceToDisk() {
    for (;;) {
        co_await realTime_.WaitForSeconds(kSaveIntervalSeconds);
        // The gold mine's tick of this frame is in before the snapshot is written.
        co_await engine::WaitForEndOfFrame();
        // The gold stays in memory when a save fails; the next round tries again.
        try {
            GD_StorageBuilding::Instance().SaveResourceStorage();
            saveFailing_ = false;
        } catch (const std::exception& e) {
            if (!saveFailing_) engine::Log::Error("Cannot save the storage's gold: {}", e.what());
            saveFailing_ = true;
        }
    }
}

void StorageBuilding::OnApplicationPause(bool paused) {
    if (paused) {
        utcTimeIntoBackground = engine::Clock::Current().UtcNowOffset();
        realTime_.EnterBackground();
        wentToBackground_ = true;
        return;
    }
    realTime_.ReturnFromBackground();
    if (isFirstTimeOpenApp) {
        isFirstTimeOpenApp = false;
        wentToBackground_ = false;
        return;
    }
    // A resume with no stay in the background before it has nothing to credit.
    if (!wentToBackground_) return;
    wentToBackground_ = false;
    CreditTimeAway();
}

void StorageBuilding::CreditTimeAway() {
    auto& storage = GD_StorageBuilding::Instance();
    const int64_t before = storage.GoldInStorage();
    const engine::TimeSpan away = engine::Clock::Current().UtcNowOffset() - utcTimeIntoBackground;
    const int64_t minutes = away.Ticks() / engine::TimeSpan::TicksPerMinute;
    if (minutes <= 0) return;
    storage.IncreaseGoldStorage(GD_GoldMine::Instance().GetGoldPerMinute() * minutes);
    const int64_t growth = storage.GoldInStorage() - before;
    if (growth >= 1) OnResourceChanged.Invoke(Define::Resource::Gold, growth);
}

}  // namespace ramparion::Gameplay::Building
