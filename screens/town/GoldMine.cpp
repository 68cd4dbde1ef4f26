#include "screens/town/GoldMine.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "screens/town/StorageBuilding.h"
#include "state/GD_GoldMine.h"

namespace ramparion::Gameplay::Building {

void GoldMine::SetStorageBuilding(StorageBuilding* storage) {
    storageBuilding = engine::Ref<StorageBuilding>(storage);
}

void GoldMine::Start() {
    if (engine::Application::Current().paused()) realTime_.EnterBackground();
    StartRoutine(ProduceGoldRt());
}

void GoldMine::OnApplicationPause(bool paused) {
    if (paused)
        realTime_.EnterBackground();
    else
        realTime_.ReturnFromBackground();
}

engine::Routine GoldMine::ProduceGoldRt() {
    for (;;) {
        co_await realTime_.WaitForSeconds(kTickSeconds);
        if (!storageBuilding) continue;
        // A broken table must not stop the mine for good: report the first failure, go on.
        try {
            // Read every tick, so a level-up counts from the next one.
            storageBuilding->WorkerBringResourceIntoStorage(
                Define::Resource::Gold, GD_GoldMine::Instance().GetGoldPerSecond());
            failing_ = false;
        } catch (const std::exception& e) {
            if (!failing_) engine::Log::Error("Gold mine tick failed: {}", e.what());
            failing_ = true;
        }
    }
}

}  // namespace ramparion::Gameplay::Building
