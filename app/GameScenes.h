#pragma once
// The game's two scenes: the loading scene (build index 0) and the game scene (build index 1).
namespace engine {
class Application;
}

namespace ramparion::app {

inline constexpr int kLoadingScene = 0;
inline constexpr int kGameScene = 1;

void RegisterGameScenes(engine::Application& app);

}  // namespace ramparion::app
