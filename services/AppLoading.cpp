/*
 * Runs the start-up as one chain of coroutines, from device information and services through the
 * player's data to the home scene. Start launches RunPass, which awaits Initialize, the connection
 * check and LoginFlow; LoginFlow loads the game assets, creates a new game where needed and then
 * fills the state caches. Steps wrapped in AwaitOptional or StartOptional may fail without ending
 * the pass, while other exceptions travel up to whoever holds the pass's task. IsFirstOpenApp in
 * GD_Common makes later passes skip the one-time work. The object can be destroyed during a wait,
 * so the scene is checked again after waits before its members are used.
 */
#include "services/AppLoading.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/storage/dao/AllDAO.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Routine.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Paths.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Text.h"
#include "framework/Helper.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/widgets/ProgressBar1.h"
#include "services/FirebaseManager.h"
#include "services/GameClosed.h"
#include "services/GoogleUMP.h"
#include "services/LoadingScene.h"
#include "state/GD_Account.h"
#include "state/GD_AdsChain.h"
#include "state/GD_Appmetrica.h"
#include "state/GD_Building.h"
#include "state/GD_Castle.h"
#include "state/GD_CastleDefenseUnit.h"
#include "state/GD_Character.h"
#include "state/GD_Common.h"
#include "state/GD_DailyReward.h"
#include "state/GD_GoldMine.h"
#include "state/GD_Inventory.h"
#include "state/GD_LuckyWheel.h"
#include "state/GD_MonsterColony.h"
#include "state/GD_MonsterLab.h"
#include "state/GD_MonsterWave.h"
#include "state/GD_Player.h"
#include "state/GD_PlayerSkill.h"
#include "state/GD_StorageBuilding.h"
#include "state/GD_Temple.h"
#include "state/GD_Tutorial.h"
#include "state/GD_WorldMap.h"

namespace ramparion {
namespace {

// Gives each state class a plain function of the same type, so that CacheLoads can hold them in
// one table.
template <class T>
void LoadOf() {
    T::Instance().LoadFromDb();
}

// The pass runs on this object; another scene replacing it midway ends the pass.
void RequireScene(const engine::Ref<AppLoading>& self) {
    if (!self) throw std::runtime_error("The loading scene closed before the start-up finished");
}

std::string Localized(const char* key) {
    return engine::Localization::Current().GetLocalizedString(key);
}

// An optional platform step: waited for at most a few seconds of real time; its failure or its
// silence is logged and the start-up goes on without it.
void ReportOptional(const engine::Task<void>& step, const char* what) {
    // Completion is tested first: a step still pending has no outcome yet and counts as a timeout.
    if (!step.IsCompleted()) {
        engine::Log::Error("{} did not answer within {} s; the start-up goes on without it", what,
                           AppLoading::PlatformStepTimeoutSeconds);
    } else if (step.IsFaulted()) {
        engine::Log::Error("{} failed: {}", what, step.FaultMessage());
    }
}

// Waits for whichever ends first, the step or the real-time delay. The step is not cancelled on a
// timeout, so a late answer still runs its callback. Its failure is logged and not rethrown here.
engine::Task<void> AwaitOptional(engine::Task<void> step, const char* what) {
    engine::Task<void> timeout = engine::Delay(AppLoading::PlatformStepTimeoutSeconds, true);
    std::vector<engine::Task<void>> steps{step, timeout};
    co_await engine::WhenAny(steps);
    ReportOptional(step, what);
}

// A step started but not awaited: a throw is logged, never the end of the start-up.
template <class Fn>
void StartOptional(const char* what, Fn&& start) {
    try {
        start();
    } catch (const std::exception& e) {
        engine::Log::Error("{} did not start: {}", what, e.what());
    }
}

}  // namespace

const std::vector<std::pair<const char*, AppLoading::Load>>& AppLoading::CacheLoads() {
    // The player comes before everything that reads its level and before the analytics, whose
    // level-up listener the player's load clears; buildings before the mine and the storage,
    // whose rows they may write; the mine before the storage's offline gold.
    static const std::vector<std::pair<const char*, Load>> loads = {
        {"GD_Account", &LoadOf<GD_Account>},
        {"GD_Common", &LoadOf<GD_Common>},
        {"GD_Player", &LoadOf<GD_Player>},
        {"GD_Inventory", &LoadOf<GD_Inventory>},
        {"GD_Castle", &LoadOf<GD_Castle>},
        {"GD_CastleDefenseUnit", &LoadOf<GD_CastleDefenseUnit>},
        {"GD_Character", &LoadOf<GD_Character>},
        {"GD_MonsterLab", &LoadOf<GD_MonsterLab>},
        {"GD_WorldMap", &LoadOf<GD_WorldMap>},
        {"GD_AdsChain", &LoadOf<GD_AdsChain>},
        {"GD_LuckyWheel", &LoadOf<GD_LuckyWheel>},
        {"GD_DailyReward", &LoadOf<GD_DailyReward>},
        {"GD_Tutorial", &LoadOf<GD_Tutorial>},
        {"GD_Appmetrica", &LoadOf<GD_Appmetrica>},
        {"GD_MonsterWave", &LoadOf<GD_MonsterWave>},
        {"GD_MonsterColony", &LoadOf<GD_MonsterColony>},
        {"GD_Building", &LoadOf<GD_Building>},
        {"GD_GoldMine", &LoadOf<GD_GoldMine>},
        {"GD_Temple", &LoadOf<GD_Temple>},
        {"GD_PlayerSkill", &LoadOf<GD_PlayerSkill>},
        {"GD_StorageBuilding", &LoadOf<GD_StorageBuilding>},
    };
    return loads;
}

void AppLoading::Awake() {
    if (!Helper::HaveInternetReach()) engine::Log::Warn("internet not reachable");
}

void AppLoading::Start() {
    engine::Task<void> pass = RunPass();
    // Whoever waits on the pass reports its failure; without one the log does.
    if (onPassStarted) {
        onPassStarted(pass);
    } else {
        pass.Forget();
    }
}

// The bar is required, so a missing one throws, while textLoading may be absent. HideProgress
// tests loadingbar itself and therefore does not throw.
ProgressBar1& AppLoading::Bar() const {
    if (!loadingbar) throw std::runtime_error("AppLoading has no loading bar");
    return *loadingbar;
}

float AppLoading::Percent() const {
    return Bar().Percent();
}

// Runs twice in a pass, for the assets and for the user data. The second call brings back what
// HideProgress hid and starts the bar from 0 again.
void AppLoading::EnableProgressbar(const std::string& text) {
    if (textLoading) {
        textLoading->SetText(text);
        textLoading->gameObject()->SetActive(true);
    }
    Bar().gameObject()->SetActive(true);
    Bar().SetPercent(0);
}

void AppLoading::HideProgress() {
    if (textLoading) textLoading->gameObject()->SetActive(false);
    if (loadingbar) loadingbar->gameObject()->SetActive(false);
}

// The coroutine outlives single frames, and a scene change can destroy this object while it is
// suspended. The Ref lives in the coroutine's own frame, so it can still be tested after a wait,
// and RequireScene throws before a member is touched. Nothing follows LoginFlow, so no check is
// needed there.
engine::Task<void> AppLoading::RunPass() {
    engine::Ref<AppLoading> self(this);
    EnableProgressbar(Localized("Loading game assets"));
    co_await Initialize();
    RequireScene(self);
    // Without reachability no request is made; a probe that fails or times out means offline.
    co_await GD_Common::Instance().CheckAutualHaveInternetConnect();
    RequireScene(self);
    GD_Common::Instance().GetAppVersion();
    co_await Bar().FillValueAsync(0.3f, 0.1f);
    RequireScene(self);
    co_await LoginFlow();
}

engine::Task<void> AppLoading::Initialize() {
    GD_Common& common = GD_Common::Instance();
    // The flag stays true until LoadHomeScene, so a pass that failed earlier is followed by one
    // that repeats these steps. IsDummyAssetLoaded keeps the asset load from being repeated with
    // them.
    if (!common.IsFirstOpenApp) co_return;
    co_await ReadDeviceInformation();
    co_await engine::Localization::Current().InitializeAsync();
    if (!common.IsDummyAssetLoaded) {
        common.IsDummyAssetLoaded = true;
        // Never released: the asset system keeps it, and what it shares, for the whole process.
        engine::AssetRegistry::Current().LoadAssetAsync<engine::Prefab>(
            LoadingScene::kDummyKeepAddressables);
    }
}

// Turns the plug-in's callback into a task that can be awaited with a time limit. If the request
// throws at the start, nothing completes the task and the timeout ends the wait.
engine::Task<void> AppLoading::ReadDeviceInformation() {
    engine::TaskCompletionSource<void> answered;
    StartOptional("The device-information plug-in", [&] {
        // The completion source is captured by value because the callback may come after the
        // timeout, when this coroutine's locals are gone. The answer goes to the GD_Common
        // singleton, not to this object, for the same reason.
        engine::Sdk::Instance().devicePlugins().RequestDeviceInformation(
            [answered](std::optional<engine::DeviceInformation> info,
                       const std::optional<std::string>& error) mutable {
                if (!info) {
                    answered.SetException(
                        std::make_exception_ptr(std::runtime_error(error.value_or("no answer"))));
                    return;
                }
                GD_Common& common = GD_Common::Instance();
                common.DeviceLanguage = info->language;
                common.DeviceRegion = info->country;
                answered.SetResult();
            });
    });
    co_await AwaitOptional(answered.GetTask(), "The device-information plug-in");
}

// The order matters: the assets step prepares the tables before player data is read, and a new
// game's rows must exist before the caches load them.
engine::Task<void> AppLoading::LoginFlow() {
    engine::Ref<AppLoading> self(this);
    co_await LoadGameAssets();
    co_await engine::NextFrame();
    RequireScene(self);
    GD_Common::Instance().SetAppVersion();
    // Any account row means a player who has played before; only a device with neither an
    // account nor a player row gets a new game. A file that cannot be read throws here.
    if (!GD_Account::Instance().HaveData() && !GD_Player::Instance().HaveData()) {
        engine::Task<void> created = DiskData::AllDAO().CreateNewCache();
        co_await created;
        RequireScene(self);
    }
    co_await LoadDataAndGotoHome(false);
}

engine::Task<void> AppLoading::LoadGameAssets() {
    // A later pass keeps the first pass's services and tables, already patched.
    if (!GD_Common::Instance().IsFirstOpenApp) co_return;
    engine::Ref<AppLoading> self(this);
    FirebaseManager& firebase = FirebaseManager::Instance();
    GameConfig& gameConfig = GameConfig::Instance();
    // GameConfig receives the remote config object first, because Firebase's own Init below takes
    // the finished GameConfig.
    if (!gameConfig.IsInitialized()) gameConfig.Init(&firebase.RemoteConfig());
    if (!DatabaseConfigManager::HasInstance()) {
        auto* holder = engine::GameObject::Create("[DatabaseConfigManager]");
        auto* manager = holder->AddComponent<DatabaseConfigManager>();
        // An empty configDir selects the "config" folder in the assets directory.
        manager->LoadTables(configDir.empty() ? engine::AssetsDir() / "config" : configDir);
    }
    if (!firebase.IsInitialized()) firebase.Init(gameConfig);
    StartPlatformServices();

    PopupManager& popups = PopupManager::Instance();
    if (!popups.IsInitialize()) {
        auto shell = engine::AssetRegistry::Current().LoadAssetAsync<engine::Prefab>(
            PopupPrefabs::kPopupWrapper);
        std::shared_ptr<const engine::Prefab> loaded = co_await shell;
        // The popup manager gets its shell before the scene check. Even if this scene has closed
        // meanwhile, the manager is initialised and a later pass does not load the shell again.
        popups.Initialize(std::move(loaded));
        RequireScene(self);
    }
    co_await AwaitOptional(engine::Sdk::Instance().cloud().InitializeAsync(CloudEnvironment),
                           "The cloud services");
    RequireScene(self);
    StartOptional("The social SDK", [] {
        engine::SocialSdk& social = engine::Sdk::Instance().social();
        // An SDK that is already running is activated directly; otherwise activation waits for the
        // init callback.
        if (social.IsInitialized())
            social.ActivateApp();
        else
            social.Init(&FB_InitCallback);
    });

    co_await Bar().FillValueAsync(0.8f, 0.1f);
    RequireScene(self);
    // Popups still open from before are removed ahead of the user-data stage and the home scene.
    popups.ForceDestroyAll();
    co_await Bar().FillValueAsync(1.0f, 0.1f);
    RequireScene(self);
    co_await engine::Delay(0.05);
    RequireScene(self);
    HideProgress();
    // This wait comes before InitData, so a fetch that ends in time has finished when the data is
    // built.
    co_await WaitForRemoteValues();
    RequireScene(self);
    // The skill branches are built here, so this precedes every read of player data.
    DatabaseConfigManager::Instance().InitData();
}

void AppLoading::StartPlatformServices() {
    StartOptional("The consent flow", [] {
        GoogleUMP& consent = GoogleUMP::Instance();
        if (!consent.Initialized()) consent.Init();
    });
}

// Returns without saying how the fetch ended: offline, failed, ready and timed out all let the
// start-up continue.
engine::Task<void> AppLoading::WaitForRemoteValues() {
    if (!Helper::HaveInternetReach()) co_return;
    const FirebaseRemoteConfig& remote = FirebaseManager::Instance().RemoteConfig();
    auto ended = [&remote] {
        const FetchDataStatus status = remote.Status();
        return status == FetchDataStatus::FetchUnsuccessful ||
               status == FetchDataStatus::FetchCompletedAndReadyToUse;
    };
    if (ended()) co_return;
    const engine::Time& time = engine::Application::Current().time();
    const double start = time.time();
    // The time limit is tested after each pause, so the wait can run over RemoteWaitSeconds by
    // about one poll interval. A fetch that ends during a pause is noticed at the next test.
    do {
        co_await engine::WaitForSeconds(RemoteWaitPollSeconds);
    } while (!ended() && time.time() - start <= RemoteWaitSeconds);
}

void AppLoading::FB_InitCallback() {
    engine::SocialSdk& social = engine::Sdk::Instance().social();
    // The callback also comes after an unsuccessful init, so the state is tested before
    // activating.
    if (social.IsInitialized()) social.ActivateApp();
}

// The caches load first, since the report of an interrupted battle goes through GD_Appmetrica,
// which is one of them. The report in turn precedes the scene change.
engine::Task<void> AppLoading::LoadDataAndGotoHome(bool /*firstRegisterUser*/) {
    LoadCacheData();
    CheckAppmetricaEventGameClosed();
    co_await LoadHomeScene();
}

void AppLoading::LoadCacheData() {
    EnableProgressbar(Localized("Loading user data"));
    const auto& loads = CacheLoads();
    // The remaining part of the bar is shared equally among the loads: from 0, the 21 entries move
    // it by 1/21, about 0.048, each.
    const float step = (1 - Bar().Percent()) / static_cast<float>(loads.size());
    for (const auto& [name, load] : loads) LoadNIncreasePercent(step, load);
    AudioManager::Instance().LoadSettingFromDisk();
}

// The bar moves after the load has returned. A load that throws leaves it where it was, and the
// exception ends the pass.
void AppLoading::LoadNIncreasePercent(float step, Load action) {
    action();
    Bar().SetPercent(Bar().Percent() + step);
}

// Reports a battle that was cut off when the game closed, from the record left in the preferences.
// No record means nothing to report, and a record with BattleMode::None is dropped silently.
void AppLoading::CheckAppmetricaEventGameClosed() {
    auto& prefs = engine::Preferences::Instance();
    const std::string text = prefs.GetString(GameClosedKey);
    if (text.empty()) return;
    auto record = GameClosed::FromJson(text);
    if (!record) {
        engine::Log::Error("Dropped an unreadable record of an interrupted battle");
    } else if (record->BattleMode != BattleMode::None) {
        GD_Appmetrica::Instance().LevelFinish(record->BattleMode, record->LevelNumber,
                                              "game_closed", record->Progress,
                                              record->UTCTimeStart);
    }
    // The key is cleared for unreadable records too, so the next start does not meet the same one
    // again.
    prefs.SetString(GameClosedKey, "");
}

engine::Task<void> AppLoading::LoadHomeScene() {
    // From here on a later pass skips Initialize and LoadGameAssets.
    GD_Common::Instance().IsFirstOpenApp = false;
    // The new scene replaces this object and its bar; only touch the bar while it is there.
    engine::Ref<ProgressBar1> bar = loadingbar;
    // The gap is measured once, before the loop, so the frames add equal steps: a gap of 0.3 gives
    // 0.1 per frame.
    const float remainder = 1 - Bar().Percent();
    engine::Task<void> load =
        engine::Application::Current().scenes().LoadSceneAsync(HomeSceneBuildIndex);
    while (!load.IsCompleted()) {
        if (bar) bar->SetPercent(bar->Percent() + remainder / 3);
        co_await engine::NextFrame();
    }
    // The load was polled and not awaited, so its result is asked for here to bring out a failure.
    load.Result();
}

}  // namespace ramparion
