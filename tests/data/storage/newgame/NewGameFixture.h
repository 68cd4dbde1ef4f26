#pragma once
// Fixture of the new-game tests: the storage fixture with the shipped tables, the game
// configuration's local defaults, a fixed clock, and a way to run the new game to its end.
#include <chrono>
#include <memory>
#include <thread>

#include "../dao/StorageFixture.h"
#include "data/config/GameConfig.h"
#include "data/storage/newgame/NewGameCache.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/Paths.h"

namespace ramparion::test {

class NewGameFixture : public StorageFixture {
  protected:
    NewGameFixture() {
        tables->LoadTables(engine::AssetsDir() / "config");
        GameConfig::Instance().Init(nullptr);
        clock = std::make_shared<engine::FakeClock>(
            engine::DateTime(2025, 3, 14, 15, 9, 26, engine::DateTimeKind::Utc), "Asia/Tokyo");
        engine::Clock::SetCurrent(clock);
        engine::Random::Default().SetSeed(77);
    }
    ~NewGameFixture() override {
        engine::Clock::SetCurrent(nullptr);
        GameConfig::ResetForTest();
    }

    // Steps frames until the task ends; the worker needs no more than a moment.
    void RunToEnd(const engine::Task<void>& task) {
        for (int i = 0; i < 20000 && !task.IsCompleted(); ++i) {
            app.Step();
            if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(task.IsCompleted()) << "the new game never finished";
    }
    void CreateNewGame() {
        auto task = DiskData::NewGameCache::CreateNewCache(files.Config());
        RunToEnd(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    std::shared_ptr<engine::FakeClock> clock;
};

}  // namespace ramparion::test
