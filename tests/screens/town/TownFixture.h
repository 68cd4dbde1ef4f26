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

inline void SetStorageCapacity(DatabaseConfigManager& tables, std::string formula) {
    StorageMaxCapSO::Row cap;
    cap.MinLevel = 1;
    cap.MaxLevel = 5;
    cap.MaxCap = std::move(formula);
    tables.StorageMaxCapSO.SetRows({cap});
}

inline TownBuildingSO::Row MakeTownRow(int32_t id, std::string name) {
    TownBuildingSO::Row row;
    row.Id = id;
    row.Name = std::move(name);
    row.OnDeserialized();
    return row;
}

// A mine making 2 + level gold a second up to level 9, a storage holding 1000 x level, and the
// gold mine, the storage, the temple and the monster lab in the town table.
inline void SetTownTables(DatabaseConfigManager& tables) {
    GoldMineCollectSO::Row collect;
    collect.MinLevel = 1;
    collect.MaxLevel = 9;
    collect.Value = "2+level";
    tables.GoldMineCollectSO.SetRows({collect});
    SetStorageCapacity(tables, "1000*level");
    tables.TownBuildingSO.SetRows({MakeTownRow(1, "Gold Mine"), MakeTownRow(5, "Storage"),
                                   MakeTownRow(3, "Temple"), MakeTownRow(2, "Monster Lab")});
}

class TownFixture : public StateFixture {
  public:
    static constexpr int64_t kGoldPerSecond = 3;  // "2+level" at level 1

  protected:
    TownFixture() {
        engine::Clock::SetCurrent(clock);
        app.AddPhaseHook(engine::Phase::Input,
                         [this] { clock->Set(wallStart + FramesSpan(app.time().frameCount())); });
        SetTownTables(*tables);
        TownPrefabs::Register(engine::AssetRegistry::Current(), tables->TownBuildingSO);
        GD_GoldMine::Instance().GoldMineLevel = 1;
        GD_StorageBuilding::Instance().UnlockStorageBuilding();
    }
    ~TownFixture() override { engine::Clock::SetCurrent(nullptr); }

    void SetCapacity(std::string formula) { SetStorageCapacity(*tables, std::move(formula)); }
    static TownBuildingSO::Row TownRow(int32_t id, std::string name) {
        return MakeTownRow(id, std::move(name));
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
