#pragma once
// The game's two scenes: the loading scene (build index 0), which runs the start-up, and the game
// scene (build index 1).
#include <functional>

#include "engine/core/Task.h"

namespace engine {
class Application;
}

namespace ramparion::app {

inline constexpr int kLoadingScene = 0;
inline constexpr int kGameScene = 1;

// Told of the task of every start-up pass the loading scene begins.
using StartUpObserver = std::function<void(engine::Task<void>)>;

void RegisterGameScenes(engine::Application& app, StartUpObserver onStartUp = {});

}  // namespace ramparion::app
