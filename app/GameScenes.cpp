#include "app/GameScenes.h"

#include "engine/core/Application.h"

namespace ramparion::app {

void RegisterGameScenes(engine::Application& app) {
    // Each scene's root; the start-up sequence and the battlefield hang their objects below it.
    app.scenes().Register(kLoadingScene, "Loading", [] { engine::GameObject::Create("Loading"); });
    app.scenes().Register(kGameScene, "Game", [] { engine::GameObject::Create("Game"); });
}

}  // namespace ramparion::app
