/*
 * Keeps the registered scene builders and at most one requested load, which ProcessPendingLoad
 * carries out before completing the tasks waiting for it. A second request before then replaces
 * the first, and all waiting tasks end with the scene that is loaded.
 */
#include "engine/core/SceneManager.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    scenes_[buildIndex] = Scene{std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Has(buildIndex))
        throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) +
                                " is not registered");
    pending_ = buildIndex;
}

Task<void> SceneManager::LoadSceneAsync(int buildIndex) {
    LoadScene(buildIndex);
    TaskCompletionSource<void> tcs;
    waiting_.push_back(tcs);
    return tcs.GetTask();
}

void SceneManager::LoadSceneNow(int buildIndex) {
    if (!Has(buildIndex))
        throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) +
                                " is not registered");
    world_.DestroySceneObjects();
    // Set before the builder runs, so code in it already sees the new scene as active.
    active_ = buildIndex;
    scenes_.at(buildIndex).builder();
}

const std::string& SceneManager::activeSceneName() const {
    static const std::string none;
    auto it = scenes_.find(active_);
    return it == scenes_.end() ? none : it->second.name;
}

void SceneManager::ProcessPendingLoad() {
    if (pending_ < 0) return;
    int index = pending_;
    // The request and the waiting list are emptied before the builder runs, so a load requested
    // from inside it is kept for the next call.
    pending_ = -1;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    LoadSceneNow(index);
    for (auto& tcs : waiting) tcs.SetResult();
}

}  // namespace engine
