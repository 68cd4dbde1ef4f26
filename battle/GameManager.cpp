#include "battle/GameManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/boosts/PassiveAttributeBoostRegistry.h"
#include "battle/controllers/ColonyWallController.h"
#include "battle/managers/CastleArcherManager.h"
#include "battle/managers/CastleManager.h"
#include "battle/managers/HeroManager.h"
#include "battle/managers/LeaderManager.h"
#include "battle/managers/TowerManager.h"
#include "battle/spawning/MonsterSpawner.h"
#include "data/config/GameConfig.h"
#include "data/config/GameConfigKey.h"
#include "data/config/GeneralIMD.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Clock.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/widgets/ProgressBar1.h"
#include "screens/town/TownBuildingManager.h"
#include "services/GameClosed.h"
#include "state/GD_Appmetrica.h"
#include "state/GD_MonsterColony.h"
#include "state/GD_MonsterWave.h"
#include "state/GD_Player.h"
#include "state/GD_WorldMap.h"

namespace ramparion {

namespace {

void RemoveFrom(std::vector<engine::Ref<BaseCharacterController>>& list,
                BaseCharacterController* unit) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r == unit; });
    if (it != list.end()) list.erase(it);
    // Units destroyed without leaving would otherwise linger as empty handles.
    std::erase_if(list, [](const auto& r) { return !r; });
}

void AddToBar(ProgressBar1* bar, float amount) {
    if (bar) bar->SetPercent(bar->Percent() + amount);
}

// One step of the battle's end; a failure is logged so the steps after it still run.
template <class Fn>
void EndStep(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::Error("Battle end: {} failed: {}", what, e.what());
    }
}

const char* ResultText(Define::BattleEndStatus status) {
    switch (status) {
        case Define::BattleEndStatus::Win:
            return "win";
        case Define::BattleEndStatus::Lose:
            return "lose";
        default:
            return "leave";
    }
}

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

engine::Task<void> GameManager::Init(ProgressBar1* progressBar, float percentLoading) {
    bulletOPParent_ = engine::GameObject::Create("BulletOPParent");
    ground_ = engine::GameObject::Find("Ground");

    castleManager_ = std::make_unique<ramparion::CastleManager>();
    heroManager_ = std::make_unique<ramparion::HeroManager>();
    leaderManager_ = std::make_unique<ramparion::LeaderManager>(this);
    towerManager_ = std::make_unique<ramparion::TowerManager>();
    castleArcherManager_ = std::make_unique<ramparion::CastleArcherManager>();
    townBuildingManager_ = std::make_unique<ramparion::TownBuildingManager>();
    passiveAttributeBoostRegistry_ = std::make_unique<ramparion::PassiveAttributeBoostRegistry>(
        ramparion::PassiveAttributeBoostRegistry::Managers{
            castleManager_.get(), heroManager_.get(), leaderManager_.get(), towerManager_.get(),
            castleArcherManager_.get()});

    // Held weakly: the scene may be unloaded while a load is still on its way.
    engine::Ref<GameManager> self(this);
    engine::Ref<ProgressBar1> bar(progressBar);

    co_await castleManager_->LoadToMap();
    if (!self) co_return;
    AddToBar(bar.get(), 0.1f);
    percentLoading -= 0.1f;

    std::vector<engine::Task<void>> loads{
        heroManager_->LoadToMap(), towerManager_->LoadToMap(), leaderManager_->LoadToMap(),
        castleArcherManager_->LoadToMap(), townBuildingManager_->LoadToMap()};
    const float share = percentLoading / static_cast<float>(loads.size());
    while (!loads.empty()) {
        const size_t done = co_await engine::WhenAny(loads);
        engine::Task<void> finished = loads[done];
        loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(done));
        co_await finished;
        if (!self) co_return;
        AddToBar(bar.get(), share);
    }

    monsterSpawner_ = GetComponent<ramparion::MonsterSpawner>();
    battleState_ = ramparion::BattleState::Ready;
    initialized_ = true;
}

BaseCharacterManager* GameManager::GetCharacterManager(Define::CharacterType characterType) const {
    switch (characterType) {
        case Define::CharacterType::Hero:
            return heroManager_.get();
        case Define::CharacterType::Leader:
            return leaderManager_.get();
        case Define::CharacterType::Tower:
            return towerManager_.get();
        case Define::CharacterType::CastleArcher:
            return castleArcherManager_.get();
        case Define::CharacterType::Castle:
            return castleManager_.get();
        default:
            throw std::runtime_error("Type is not legal");
    }
}

void GameManager::StartNormalBattle(int32_t waveNumber, int32_t waveSkip) {
    if (battleState_ != ramparion::BattleState::Ready) return;
    battleLevelSkip_ = waveSkip;
    StartBattle(ramparion::BattleMode::Normal, waveNumber);
}

void GameManager::StartColonyBattle(int32_t colonyId) {
    if (battleState_ != ramparion::BattleState::Ready) return;
    StartBattle(ramparion::BattleMode::Colony, colonyId);
}

void GameManager::StartBattle(ramparion::BattleMode mode, int32_t level) {
    ramparion::MonsterSpawner* spawner = monsterSpawner_.get();
    if (!spawner) throw std::runtime_error("GameManager has no spawner to start a battle");
    utcTimeStartBattle = engine::Clock::Current().UtcNowOffset();
    battleMode = mode;
    battleLevel = level;
    if (mode == ramparion::BattleMode::Normal)
        isReplay = level != GD_Player::Instance().CurrentWave;
    try {
        if (mode == ramparion::BattleMode::Colony)
            spawner->StartSpawnMonstersForColony(level);
        else
            spawner->StartSpawnMonsters(level, battleLevelSkip_);
    } catch (...) {
        // Nothing has started: back to the state between battles.
        battleMode = ramparion::BattleMode::None;
        battleLevel = 0;
        isReplay = false;
        throw;
    }
    battleState_ = ramparion::BattleState::GoingOn;
    OnBattleStart.Invoke(battleMode, battleLevel, isReplay);
    GD_Appmetrica::Instance().LevelStart(battleMode, battleLevel);
}

int32_t GameManager::GetPercentProgress() const {
    const ramparion::MonsterSpawner* spawner = monsterSpawner_.get();
    if (!spawner) return 0;
    if (battleMode == ramparion::BattleMode::Normal) return spawner->GetPercentDiedPerTotal();
    const ColonyWallController* wall = spawner->ColonyWall();
    if (!wall || !wall->StatsModule()) return 100;
    const float full = wall->StatsModule()->FullHP();
    if (full <= 0) return 100;
    return 100 - static_cast<int32_t>(wall->StatsModule()->HP() / full * 100);
}

void GameManager::SaveAppmetricaForGameClosed() {
    if (battleState_ != ramparion::BattleState::GoingOn) return;
    GameClosed record(battleMode, battleLevel, GetPercentProgress(), utcTimeStartBattle);
    engine::Preferences::Instance().SetString(GameClosedKey, record.ToJson());
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused)
        SaveAppmetricaForGameClosed();
    else
        engine::Preferences::Instance().SetString(GameClosedKey, "");
}

void GameManager::OnApplicationQuit() {
    SaveAppmetricaForGameClosed();
}

void GameManager::AddAliveSummonee(BaseCharacterController* controller) {
    if (battleState_ != ramparion::BattleState::GoingOn || !controller) return;
    aliveSummonees.emplace_back(controller);
}

void GameManager::RemoveAliveSummonee(BaseCharacterController* controller) {
    RemoveFrom(aliveSummonees, controller);
}

void GameManager::AddDangerousMonster(BaseCharacterController* monster) {
    dangerousMonsters.emplace_back(monster);
    OnDangerousMonstersExist.Invoke();
}

void GameManager::RemoveDangerousMonster(BaseCharacterController* monster) {
    RemoveFrom(dangerousMonsters, monster);
    if (dangerousMonsters.empty()) OnDangerousMonstersClear.Invoke();
}

void GameManager::ClearBattleLists() {
    aliveSummonees.clear();
    dangerousMonsters.clear();
}

engine::Task<void> GameManager::ExitBattle(Define::BattleEndStatus battleEndStatus) {
    if (battleState_ != ramparion::BattleState::GoingOn) co_return;
    battleState_ = ramparion::BattleState::Ended;
    co_await EndBattle(battleEndStatus);
}

engine::Task<void> GameManager::EndBattle(Define::BattleEndStatus battleEndStatus) {
    engine::Ref<GameManager> self(this);
    EndStep("the interstitial count", [] {
        if (GD_Player::Instance().CurrentWave >
            GameConfig::Instance().GetIntValue(GameConfigKey::InterstitalStartAt))
            GeneralIMD::Instance().CountPlayForInterstitial += 1;
    });
    EndStep("the level report", [&] {
        const bool win = battleEndStatus == Define::BattleEndStatus::Win;
        GD_Appmetrica::Instance().LevelFinish(battleMode, battleLevel, ResultText(battleEndStatus),
                                              win ? 100 : GetPercentProgress(), utcTimeStartBattle);
    });
    if (battleEndStatus == Define::BattleEndStatus::Win ||
        battleEndStatus == Define::BattleEndStatus::Lose) {
        try {
            co_await EndPause();
        } catch (const std::exception& e) {
            engine::Log::Error("Battle end: the end pause failed: {}", e.what());
        }
        if (!self) co_return;
    }
    ClearBattleLists();
    if (battleEndStatus == Define::BattleEndStatus::Win)
        EndStep("the outcome", [&] { RecordWin(); });
    // A listener that throws must not keep the game out of Ready.
    EndStep("a battle-end listener",
            [&] { OnBattleEnd.Invoke(battleEndStatus, battleMode, battleLevel, isReplay); });
    if (!self) co_return;
    battleMode = ramparion::BattleMode::None;
    battleLevel = 0;
    battleState_ = ramparion::BattleState::Ready;
    isReplay = false;
    // The asset registry lets go of the loads of the battle's gone objects in the next frame's
    // update; after it, the memory they held goes back.
    co_await engine::Yield();
    engine::Memory::Collect();
}

engine::Task<void> GameManager::EndPause() {
    PopupPreventClickManager::Instance().Show();
    const float scale = engine::Application::Current().time().timeScale();
    // One second of battle time at the faster speeds, on the real clock.
    const int64_t ms = scale > 1 ? static_cast<int64_t>(1000 / scale) : 1000;
    co_await engine::Delay(static_cast<double>(ms) / 1000.0, true);
    PopupPreventClickManager::Instance().Hide();
}

void GameManager::RecordWin() {
    if (battleMode == ramparion::BattleMode::Normal) {
        if (isReplay) return;
        GD_Player& player = GD_Player::Instance();
        player.IncreaseWave(battleLevelSkip_);
        GD_MonsterWave::Instance().GenerateWave(player.CurrentWave);
    } else if (battleMode == ramparion::BattleMode::Colony) {
        GD_MonsterColony::Instance().RemoveColony(battleLevel);
        GD_WorldMap::Instance().UnlockColony(battleLevel);
    }
}

engine::Transform* GameManager::BulletOPParent() const {
    engine::GameObject* parent = bulletOPParent_.get();
    return parent ? &parent->transform() : nullptr;
}

void GameManager::OnDestroy() {
    if (GameAccessVariable::HasInstance()) GameAccessVariable::Instance().ClearData();
}

}  // namespace ramparion
