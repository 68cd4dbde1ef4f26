#pragma once
// Where the shipped assets and the player's data folder are on this machine.
#include <filesystem>

namespace engine {

// $RAMPARION_ASSETS, else the source tree's assets/ when it exists, else assets/ beside the
// program.
std::filesystem::path AssetsDir();

// $XDG_DATA_HOME/ramparion, else ~/.local/share/ramparion.
std::filesystem::path DefaultDataDir();

// The chosen data folder (--data-dir, else the default), created on first use.
// Throws std::runtime_error when it cannot be created.
std::filesystem::path DataDir();

// An empty path goes back to the default.
void SetDataDir(const std::filesystem::path& dir);

// The folder holding the running program.
std::filesystem::path ExecutableDir();

}  // namespace engine
