#pragma once
// Fixture of the wave tests: an application, the configuration manager with the shipped tables,
// and the game configuration with its local defaults.
#include <gtest/gtest.h>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/GameConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"

namespace ramparion::test {

class WaveTables : public ::testing::Test {
  protected:
    WaveTables() {
        tables = engine::GameObject::Create("[DatabaseConfigManager]")
                     ->AddComponent<DatabaseConfigManager>();
        tables->LoadTables(engine::AssetsDir() / "config");
        GameConfig::Instance().Init(nullptr);
        engine::Random::Default().SetSeed(20240601);
    }
    ~WaveTables() override {
        DatabaseConfigManager::ResetForTest();
        GameConfig::ResetForTest();
    }

    engine::Application app;
    DatabaseConfigManager* tables = nullptr;
};

}  // namespace ramparion::test
