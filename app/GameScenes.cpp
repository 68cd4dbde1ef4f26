#include "app/GameScenes.h"

#include "engine/core/Application.h"
#include "services/AppLoading.h"

namespace ramparion::app {

static_assert(kGameScene == AppLoading::HomeSceneBuildIndex);

void RegisterGameScenes(engine::Application& app, StartUpObserver onStartUp) {
    // Each scene's root; the battlefield hangs its objects below the game scene's.
    app.scenes().Register(kLoadingScene, "Loading", [onStartUp] {
        auto* loading = engine::GameObject::Create("Loading")->AddComponent<AppLoading>();
        loading->onPassStarted = onStartUp;
    });
    app.scenes().Register(kGameScene, "Game", [] { engine::GameObject::Create("Game"); });
}

}  // namespace ramparion::app
