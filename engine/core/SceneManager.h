#pragma once
// Scenes by build index, each made by a registered builder. Loading destroys the current scene's
// objects except those kept across loads, then runs the builder.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Task.h"

namespace engine {

class World;

class SceneManager {
  public:
    using Builder = std::function<void()>;
    explicit SceneManager(World& world) : world_(world) {}

    void Register(int buildIndex, std::string name, Builder builder);
    bool Has(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
    // Takes effect at the end of the current frame.
    void LoadScene(int buildIndex);
    // Loads over the next frames; the task ends once the new scene's objects exist.
    Task<void> LoadSceneAsync(int buildIndex);
    // Loads right now; for start-up and tests.
    void LoadSceneNow(int buildIndex);
    int activeSceneIndex() const { return active_; }
    const std::string& activeSceneName() const;

    // Frame phase: runs a requested load.
    void ProcessPendingLoad();

  private:
    struct Scene {
        std::string name;
        Builder builder;
    };
    World& world_;
    std::map<int, Scene> scenes_;
    int active_ = -1;
    int pending_ = -1;
    std::vector<TaskCompletionSource<void>> waiting_;
};

}  // namespace engine
