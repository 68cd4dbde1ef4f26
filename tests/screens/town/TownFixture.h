#pragma once
// Fixture of the town tests: the player-state fixture with the gold-mine and storage tables, a
// built storage, a level-1 mine making 3 gold a second, the town's templates registered, and a
// fake wall clock that moves with the frames (and jumps when a test sends the game away).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/config/Define/Resource.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/platform/FakeClock.h"
#include "screens/town/TownPrefabs.h"
#include "state/GD_GoldMine.h"
#include "state/GD_StorageBuilding.h"
#include "state/StateFixture.h"

namespace ramparion::test {

class TownFixture : public StateFixture {
  public:
    static constexpr int64_t kGoldPerSecond = 3;  // "2+level" at level 1

  protected:
    TownFixture() {
        engine::Clock::SetCurrent(clock);
        app.AddPhaseHook(engine::Phase::Input,
                         [this] { clock->Set(wallStart + FramesSpan(app.time().frameCount())); });
        GoldMineCollectSO::Row collect;
        collect.MinLevel = 1;
        collect.MaxLevel = 9;
        collect.Value = "2+level";
        tables->GoldMineCollectSO.SetRows({collect});
        SetCapacity("1000*level");
        tables->TownBuildingSO.SetRows({TownRow(1, "Gold Mine"), TownRow(5, "Storage"),
                                        TownRow(3, "Temple"), TownRow(2, "Monster Lab")});
        TownPrefabs::Register(engine::AssetRegistry::Current(), tables->TownBuildingSO);
        GD_GoldMine::Instance().GoldMineLevel = 1;
        GD_StorageBuilding::Instance().UnlockStorageBuilding();
    }
    ~TownFixture() override { engine::Clock::SetCurrent(nullptr); }

    void SetCapacity(std::string formula) {
        StorageMaxCapSO::Row cap;
        cap.MinLevel = 1;
        cap.MaxLevel = 5;
        cap.MaxCap = std::move(formula);
        tables->StorageMaxCapSO.SetRows({cap});
    }
    static TownBuildingSO::Row TownRow(int32_t id, std::string name) {
        TownBuildingSO::Row row;
        row.Id = id;
        row.Name = std::move(name);
        row.OnDeserialized();
        return row;
    }

    // Whole frames of 1/60 s as wall-clock ticks, rounded once so spans of 60 frames are exact.
    static engine::TimeSpan FramesSpan(int64_t frames) {
        return engine::TimeSpan::FromTicks(
            std::llround(static_cast<double>(frames) * engine::TimeSpan::TicksPerSecond / 60.0));
    }
    // One frame delivers the pause, the wall clock moves by `away` with no frame stepped, and
    // the next frame delivers the return.
    void SendAway(engine::TimeSpan away) {
        app.PostPause(true);
        app.Step();
        wallStart = wallStart + away;
        app.PostPause(false);
        app.Step();
    }

    static int64_t StoredGold() { return GD_StorageBuilding::Instance().GoldInStorage(); }

    const engine::DateTime start =
        engine::DateTime(2025, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    engine::DateTime wallStart = start;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(start);
};

}  // namespace ramparion::test
