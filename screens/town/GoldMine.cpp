#include "screens/town/GoldMine.h"

#include "engine/core/Application.h"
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
        // Read every tick, so a level-up counts from the next one.
        if (storageBuilding)
            storageBuilding->WorkerBringResourceIntoStorage(
                Define::Resource::Gold, GD_GoldMine::Instance().GetGoldPerSecond());
    }
}

}  // namespace ramparion::Gameplay::Building
