#pragma once
// The loading scene's start-up: once per process the configuration tables and their patches,
// then on every pass the app-version record, a new player's database content when there is no
// player yet, the 21 player-state loads, the report of a battle cut short by closing the app, and
// the game scene.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace ramparion {

class AppLoading : public engine::Component {
  public:
    using Load = void (*)();

    static constexpr int HomeSceneBuildIndex = 1;
    // The running battle's record, written by the battle while it runs.
    static constexpr const char* GameClosedKey = "appmetrica_game_closed";

    // The player-state loads in the order the start-up runs them, with their class names.
    static const std::vector<std::pair<const char*, Load>>& CacheLoads();

    // Where the first pass reads the shipped tables when no configuration manager exists yet.
    std::filesystem::path configDir;
    // Told of every pass the scene starts (the front end and tests wait on it). The task ends
    // once the game scene is loaded, or faults with the first failure, after which the pass does
    // nothing more: a save that cannot be opened is never mistaken for a missing player.
    std::function<void(engine::Task<void>)> onPassStarted;

    // The bar's fraction, 0..1.
    float Percent() const { return percent_; }

    engine::Task<void> LoginFlow();
    engine::Task<void> LoadGameAssets();
    engine::Task<void> LoadDataAndGotoHome(bool firstRegisterUser);
    void LoadCacheData();
    // Reports a battle interrupted by closing the app as finished with "game_closed", then
    // empties the record. An unreadable record is logged and dropped like an empty one.
    void CheckAppmetricaEventGameClosed();
    engine::Task<void> LoadHomeScene();

  protected:
    void Start() override;

  private:
    engine::Task<void> RunPass();
    void LoadNIncreasePercent(float step, Load action);
    void AddPercent(float step);

    float percent_ = 0;
};

}  // namespace ramparion
