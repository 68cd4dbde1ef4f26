#pragma once
// A save folder of its own for each test of the program, emptied of every singleton afterwards so
// the next test boots a game of its own.
#include <filesystem>
#include <random>
#include <string>

#include "data/storage/Database.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Paths.h"
#include "engine/sdk/Sdk.h"
#include "framework/SingletonRegistry.h"

namespace ramparion::app {

class ScratchSave {
  public:
    ScratchSave() {
        std::random_device random;
        dir_ = std::filesystem::temp_directory_path() /
               ("ramparion-app-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(dir_);
        engine::SetDataDir(dir_);
        engine::Preferences::Instance().ResetForTest();
        engine::Sdk::ResetForTest();
    }
    ~ScratchSave() {
        SingletonRegistry::ResetAllForTest();
        Database::CloseIdleSessions();
        engine::Sdk::ResetForTest();
        engine::Preferences::Instance().ResetForTest();
        engine::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchSave(const ScratchSave&) = delete;
    ScratchSave& operator=(const ScratchSave&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

}  // namespace ramparion::app
