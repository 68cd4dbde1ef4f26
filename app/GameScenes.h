#pragma once
// The game's two scenes: the loading scene (build index 0), which runs the start-up, and the game
// scene (build index 1), the battlefield with its start-up over it.
#include <functional>

#include "engine/core/Task.h"

namespace engine {
class Application;
}

namespace ramparion {
class GamePreload;
}

namespace ramparion::app {

inline constexpr int kLoadingScene = 0;
inline constexpr int kGameScene = 1;

// Told of the task of every start-up pass the loading scene begins.
using StartUpObserver = std::function<void(engine::Task<void>)>;
// Told of the game scene's start-up each time the scene is built, before it starts.
using GameSceneObserver = std::function<void(GamePreload&)>;

void RegisterGameScenes(engine::Application& app, StartUpObserver onStartUp = {},
                        GameSceneObserver onGameScene = {});

// The battlefield of the game scene: ground, cameras, canvases, the loading bar, the battle
// rewards and the start-up component; registers the unit and building templates from the loaded
// tables first.
GamePreload& BuildGameScene();

}  // namespace ramparion::app
