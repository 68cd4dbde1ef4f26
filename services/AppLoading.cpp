#include "services/AppLoading.h"

#include <algorithm>
#include <stdexcept>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/storage/dao/AllDAO.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Ref.h"
#include "engine/platform/Paths.h"
#include "framework/audio/AudioManager.h"
#include "services/GameClosed.h"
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

template <class T>
void LoadOf() {
    T::Instance().LoadFromDb();
}

// The pass runs on this object; another scene replacing it midway ends the pass.
void RequireScene(const engine::Ref<AppLoading>& self) {
    if (!self) throw std::runtime_error("The loading scene closed before the start-up finished");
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

void AppLoading::Start() {
    engine::Task<void> pass = RunPass();
    // Whoever waits on the pass reports its failure; without one the log does.
    if (onPassStarted) {
        onPassStarted(pass);
    } else {
        pass.Forget();
    }
}

engine::Task<void> AppLoading::RunPass() {
    percent_ = 0;
    GD_Common::Instance().GetAppVersion();
    co_await LoginFlow();
}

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
    // A later pass keeps the first pass's tables, already patched.
    if (!GD_Common::Instance().IsFirstOpenApp) co_return;
    if (!GameConfig::Instance().IsInitialized()) GameConfig::Instance().Init(nullptr);
    if (!DatabaseConfigManager::HasInstance()) {
        auto* holder = engine::GameObject::Create("[DatabaseConfigManager]");
        auto* manager = holder->AddComponent<DatabaseConfigManager>();
        manager->LoadTables(configDir.empty() ? engine::AssetsDir() / "config" : configDir);
    }
    // The skill branches are built here, so this precedes every read of player data.
    DatabaseConfigManager::Instance().InitData();
}

engine::Task<void> AppLoading::LoadDataAndGotoHome(bool /*firstRegisterUser*/) {
    LoadCacheData();
    CheckAppmetricaEventGameClosed();
    co_await LoadHomeScene();
}

void AppLoading::LoadCacheData() {
    percent_ = 0;
    const auto& loads = CacheLoads();
    const float step = (1 - percent_) / static_cast<float>(loads.size());
    for (const auto& [name, load] : loads) LoadNIncreasePercent(step, load);
    if (AudioManager::HasInstance()) AudioManager::Instance().LoadSettingFromDisk();
}

void AppLoading::LoadNIncreasePercent(float step, Load action) {
    action();
    AddPercent(step);
}

void AppLoading::AddPercent(float step) {
    percent_ = std::min(1.0f, percent_ + step);
}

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
    prefs.SetString(GameClosedKey, "");
}

engine::Task<void> AppLoading::LoadHomeScene() {
    GD_Common::Instance().IsFirstOpenApp = false;
    const float remainder = 1 - percent_;
    // The new scene replaces this object; only touch it while it is still there.
    engine::Ref<AppLoading> self(this);
    engine::Task<void> load =
        engine::Application::Current().scenes().LoadSceneAsync(HomeSceneBuildIndex);
    while (!load.IsCompleted()) {
        if (self) self->AddPercent(remainder / 3);
        co_await engine::NextFrame();
    }
    load.Result();
}

}  // namespace ramparion
