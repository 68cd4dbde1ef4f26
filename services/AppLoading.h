#pragma once
// The loading scene's start-up. Once per process: device language and region, localisation, the
// configuration and analytics services, consent and ads, the popup shell, the cloud services, the
// social SDK, the wait for remote values and the patched configuration tables. Every pass:
// connectivity, the app-version record, a new player's database content when there is no player
// yet, the 21 player-state loads, the report of a battle cut short by closing the app, and the
// game scene. Optional platform steps have time-outs: the start-up never stalls on them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Text;
}

namespace ramparion {

class ProgressBar1;

class AppLoading : public engine::Component {
  public:
    using Load = void (*)();

    static constexpr int HomeSceneBuildIndex = 1;
    // The running battle's record, written by the battle while it runs.
    static constexpr const char* GameClosedKey = "appmetrica_game_closed";
    static constexpr const char* CloudEnvironment = "production";
    // The remote-value wait polls this often and gives up after this much game time.
    static constexpr double RemoteWaitPollSeconds = 0.25;
    static constexpr double RemoteWaitSeconds = 3.0;
    // Real time the optional platform steps may take before the start-up goes on without them.
    static constexpr double PlatformStepTimeoutSeconds = 5.0;

    // The player-state loads in the order the start-up runs them, with their class names.
    static const std::vector<std::pair<const char*, Load>>& CacheLoads();

    engine::Ref<ProgressBar1> loadingbar;
    engine::Ref<engine::Text> textLoading;

    // Where the first pass reads the shipped tables when no configuration manager exists yet.
    std::filesystem::path configDir;
    // Told of every pass the scene starts (the front end and tests wait on it). The task ends
    // once the game scene is loaded, or faults with the first failure, after which the pass does
    // nothing more: a save that cannot be opened is never mistaken for a missing player.
    std::function<void(engine::Task<void>)> onPassStarted;

    // The bar's fraction, 0..1.
    float Percent() const;

    engine::Task<void> Initialize();
    engine::Task<void> LoginFlow();
    engine::Task<void> LoadGameAssets();
    engine::Task<void> LoadDataAndGotoHome(bool firstRegisterUser);
    void LoadCacheData();
    // Reports a battle interrupted by closing the app as finished with "game_closed", then
    // empties the record. An unreadable record is logged and dropped like an empty one.
    void CheckAppmetricaEventGameClosed();
    engine::Task<void> LoadHomeScene();
    void EnableProgressbar(const std::string& text);
    void HideProgress();
    // The social SDK's initialisation answer.
    static void FB_InitCallback();

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Task<void> RunPass();
    engine::Task<void> ReadDeviceInformation();
    engine::Task<void> WaitForRemoteValues();
    void StartPlatformServices();
    void LoadNIncreasePercent(float step, Load action);
    ProgressBar1& Bar() const;
};

}  // namespace ramparion
