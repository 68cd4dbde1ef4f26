/*
 * Turns a cached spawn list into monsters on the field over time. A start call picks the list and
 * hands a copy to a routine, which waits for each unit's offset and then has it instantiated,
 * initialised and added to the living list. A monster's death comes back through its stats module;
 * the kill is counted, and a win is declared once spawning is complete and nobody is left. Init
 * has to run before a start, since it finds the GameManager and subscribes to the battle's end,
 * which stops the routine and releases the loaded prefabs.
 */
#include "battle/spawning/MonsterSpawner.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/MovementModule.h"
#include "battle/StatsModule.h"
#include "battle/controllers/ColonyWallController.h"
#include "battle/monsters/MonsterController.h"
#include "battle/waves/ColonyGenerator.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "state/GD_MonsterColony.h"
#include "state/GD_MonsterLab.h"
#include "state/GD_MonsterWave.h"

namespace ramparion {

namespace {

constexpr int32_t kFirstBossId = 16;
// Upper end of the boss draw; 21 is also kColonyWallId, so the draw must stop below it.
constexpr int32_t kBossIdEnd = 21;
constexpr int32_t kDoubledEvery = 10;
constexpr float kBossOffsetAfterLast = 1;
constexpr double kPauseBetweenPasses = 1;
constexpr int32_t kColonyPasses = 1000000;
constexpr float kColonyWallScale = 3;
constexpr engine::Vector3 kColonyWallPosition{12.52f, 0, 52};

// The first 8 characters of a fresh GUID without its dashes: names only, so it stays off the
// game's seeded generator.
std::string ShortGuid() {
    // The engine yields 32 bits, which "%08x" pads to exactly 8 digits; the ninth byte of the
    // buffer holds the terminator.
    static thread_local std::mt19937 engine{std::random_device{}()};
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(engine()));
    return text;
}

engine::Quaternion FacingTheCastle() {
    return engine::Quaternion::Euler(0, 180, 0);
}

}  // namespace

// Goes by the configured Quality, not by the id range used for the boss draw, so a boss outside
// that range is still recognised.
bool MonsterSpawner::IsBoss(int32_t monsterId) {
    return DatabaseConfigManager::Instance().MonsterSO.GetById(monsterId).Quality ==
           Define::MonsterQuality::Boss;
}

void MonsterSpawner::Init() {
    aliveMonsterCtrls.clear();
    dicPrefab.clear();
    GameManager* gm = GetComponent<GameManager>();
    if (!gm && GameAccessVariable::HasInstance())
        gm = GameAccessVariable::Instance().GameManager.get();
    if (!gm) throw std::runtime_error("MonsterSpawner needs a GameManager to follow");
    gameManager_ = gm;
    // A spawner already registered with the manager is left in place.
    if (!gm->MonsterSpawner()) gm->SetMonsterSpawner(this);
    battleEnd_ = gm->OnBattleEnd.Subscribe([this](Define::BattleEndStatus s, BattleMode m,
                                                  int32_t l, bool r) { OnBattleEnd(s, m, l, r); });
}

void MonsterSpawner::OnDestroy() {
    battleEnd_.Reset();
    // The `this` passed here is the owner token SpawnUnit gave to OnDied.Add, so handlers that
    // others put on the same event stay.
    for (const auto& monster : aliveMonsterCtrls)
        if (monster && monster->StatsModule()) monster->StatsModule()->OnDied.RemoveAll(this);
}

std::vector<GameData::MonsterSpawnUnit> MonsterSpawner::BuildWaveSkipList(
    const std::vector<GameData::MonsterSpawnUnit>& cached, int32_t waveSkip,
    bool cachedEndsWithBoss, int32_t bossId) {
    std::vector<GameData::MonsterSpawnUnit> units;
    // Room for the list, one copy per full ten and the boss, so the vector does not reallocate
    // while it grows.
    units.reserve(cached.size() + cached.size() / kDoubledEvery + 1);
    for (size_t i = 0; i < cached.size(); ++i) {
        GameData::MonsterSpawnUnit unit = cached[i];
        unit.Level = unit.Level + waveSkip + WAVE_SKIP_LEVEL;
        units.push_back(unit);
        bool tenth = (i + 1) % kDoubledEvery == 0;
        // The last unit is not doubled even when it is a tenth, which keeps a closing boss single:
        // 20 cached units give one copy, 21 in all. A copy shares its original's OffsetTime, so
        // the two come together.
        if (tenth && i + 1 < cached.size()) units.push_back(unit);
    }
    if (!cachedEndsWithBoss && !units.empty()) {
        const GameData::MonsterSpawnUnit& last = units.back();
        // `last` already carries the raised level and the boss adds the raise to it again: with
        // waveSkip 2, a cached last level of 11 becomes 18 and the boss gets 25.
        units.push_back({bossId, last.Level + waveSkip + WAVE_SKIP_LEVEL,
                         last.OffsetTime + kBossOffsetAfterLast});
    }
    return units;
}

void MonsterSpawner::StartSpawnMonsters(int32_t waveNumber, int32_t waveSkip) {
    spawnCompleted = false;
    countEnemyDied = 0;
    const GameData::MonsterWave* wave = GD_MonsterWave::Instance().FindWave(waveNumber);
    if (!wave)
        throw std::runtime_error("No cached spawn list for wave " + std::to_string(waveNumber));
    const std::vector<GameData::MonsterSpawnUnit>& cached = wave->SpawnUnits;
    bool cachedEndsWithBoss = !cached.empty() && IsBoss(cached.back().MonsterId);

    std::vector<GameData::MonsterSpawnUnit> units;
    if (waveSkip == 0) {
        units = cached;
    } else {
        // The 0 is a placeholder that BuildWaveSkipList ignores when the list already ends with a
        // boss; the shared generator is then not advanced either.
        int32_t bossId =
            cachedEndsWithBoss ? 0 : engine::Random::Default().Range(kFirstBossId, kBossIdEnd);
        units = BuildWaveSkipList(cached, waveSkip, cachedEndsWithBoss, bossId);
    }
    // Counts the list really played, copies and added boss included, because
    // GetPercentDiedPerTotal divides by it.
    totalEnemy = static_cast<int32_t>(units.size());
    if (!units.empty() && IsBoss(units.back().MonsterId)) ShowBossBar();
    StartRoutine(SpawnMonstersRt(std::move(units), BattleMode::Normal));
}

// Shows the bar before the boss is on the field, hence the null character and zero values. A
// missing scene, screen or bar makes this a silent no-op, so a battle runs without the UI.
void MonsterSpawner::ShowBossBar() const {
    if (!GameAccessVariable::HasInstance()) return;
    IHomeUI* home = GameAccessVariable::Instance().HomeUI.get();
    IBossHPBar* bar = home ? home->bossHPBar() : nullptr;
    if (!bar) return;
    bar->gameObject()->SetActive(true);
    bar->Init(nullptr, 0, 0, 0, ColonyWallController::BarTitle("Boss"));
}

void MonsterSpawner::StartSpawnMonstersForColony(int32_t colonyId) {
    GD_MonsterColony& colonies = GD_MonsterColony::Instance();
    const GameData::MonsterColony* colony = colonies.FindColony(colonyId);
    // All units of a colony share one level, colonyId * 12, so the first one tells whether the
    // cached list fits: colony 3 needs level 36. A missing or empty list, or another level, leads
    // to a new one.
    bool current =
        colony && !colony->SpawnUnits.empty() &&
        colony->SpawnUnits.front().Level == ColonyGenerator::GetLevelSpawnUnitByColonyId(colonyId);
    if (!current) {
        colonies.GenerateColony(colonyId);
        colony = colonies.FindColony(colonyId);
        if (!colony)
            throw std::runtime_error("No spawn list for colony " + std::to_string(colonyId));
    }
    spawnCompleted = false;

    engine::GameObject* wallObject = PlaceCopy(kColonyWallId, kColonyWallPosition);
    wallObject->transform().SetLocalScale(wallObject->transform().localScale() * kColonyWallScale);
    auto* wall = wallObject->GetComponent<ColonyWallController>();
    // Without the controller the copy is useless, and it is already in the scene, so it is
    // destroyed before the throw.
    if (!wall) {
        engine::Destroy(wallObject);
        throw std::runtime_error("The colony wall template has no ColonyWallController");
    }
    try {
        wall->Init(kColonyWallId, colonyId * 2);
    } catch (...) {
        // A refused start leaves no wall standing on the field.
        engine::Destroy(wallObject);
        throw;
    }
    // Set after Init has succeeded, so ColonyWallExists does not report a wall whose start was
    // refused.
    colonyWall = wall;

    StartRoutine(SpawnMonstersRt(colony->SpawnUnits, BattleMode::Colony));
}

// Takes the list by value so that it lives in the coroutine's frame across the waits, whatever
// happens to the cached one. A normal battle plays it once; a colony repeats it with a pause
// between passes, and each pass raises the levels by one: level 36 comes back as 37, then 38.
engine::Routine MonsterSpawner::SpawnMonstersRt(std::vector<GameData::MonsterSpawnUnit> units,
                                                BattleMode mode) {
    engine::Application& app = engine::Application::Current();
    const int32_t passes = mode == BattleMode::Colony ? kColonyPasses : 1;
    int32_t done = 0;
    double start = app.time().time();
    size_t i = 0;
    while (true) {
        while (i < units.size()) {
            const GameData::MonsterSpawnUnit& unit = units[i];
            int32_t level = unit.Level + done;
            // Waits for what is left until the unit's moment on the pass's clock, so delays do not
            // add up: an offset of 4 seconds reached at 3.1 waits 0.9.
            co_await engine::WaitForSeconds(unit.OffsetTime - (app.time().time() - start));
            SpawnUnit(unit.MonsterId, level, mode);
            ++i;
        }
        ++done;
        if (done == passes) {
            // Must be set before the win check and before any later death, since Monster_OnDied
            // declares no win while it is false. An empty list gets here at once and wins a normal
            // battle.
            spawnCompleted = true;
            if (mode == BattleMode::Normal) CheckWin();
            co_return;
        }
        co_await engine::WaitForSeconds(kPauseBetweenPasses);
        // Offsets count from the start of a pass, so the clock restarts along with the index.
        start = app.time().time();
        i = 0;
    }
}

// Loads a prefab on first use, blocking until it is there, and keeps the handle for later units
// with the same id. A failed load is released and not stored, so the next request tries again.
std::shared_ptr<engine::Prefab> MonsterSpawner::LoadPrefab(int32_t monsterId) {
    auto it = dicPrefab.find(monsterId);
    if (it == dicPrefab.end()) {
        const std::string& address =
            DatabaseConfigManager::Instance().MonsterSO.GetById(monsterId).PrfAddress;
        auto handle = engine::AssetRegistry::Current().LoadAssetAsync<engine::Prefab>(address);
        try {
            handle.WaitForCompletion();
        } catch (...) {
            handle.Release();
            throw;
        }
        it = dicPrefab.emplace(monsterId, handle).first;
    }
    return it->second.Get();
}

engine::GameObject* MonsterSpawner::PlaceCopy(int32_t monsterId, engine::Vector3 position) {
    std::shared_ptr<engine::Prefab> prefab = LoadPrefab(monsterId);
    engine::GameObject* copy = prefab->Instantiate(position, FacingTheCastle());
    copy->SetName(copy->name() + "-" + ShortGuid());
    return copy;
}

void MonsterSpawner::SpawnUnit(int32_t monsterId, int32_t level, BattleMode mode) {
    // The same edge bounds the z draw and the Right border below, so both move together when the
    // mode's lane changes.
    const float r = mode == BattleMode::Colony ? kColonySpawnZ : kNormalSpawnZ;
    engine::Random& random = engine::Random::Default();
    float x = random.Range(kSpawnMinX, kSpawnMaxX);
    float z = random.Range(r - 1, r);

    engine::GameObject* copy = nullptr;
    MonsterController* monster = nullptr;
    try {
        copy = PlaceCopy(monsterId, {x, 0, z});
        monster = copy->GetComponent<MonsterController>();
        if (!monster) throw std::runtime_error("The template has no MonsterController");
        // Listed before Init runs, which is why the handler below has to take the monster out
        // again when Init throws.
        aliveMonsterCtrls.emplace_back(monster);
        monster->Init(monsterId, level);
        monster->MovementModule()->SetMoveBorders({{MoveDirection::Left, 33.6f},
                                                   {MoveDirection::Right, r},
                                                   {MoveDirection::Near, 16.4f},
                                                   {MoveDirection::Far, 8.4f}});
    } catch (const std::exception& e) {
        // The rest of the wave still comes, and the battle can still be won without this one.
        std::erase_if(aliveMonsterCtrls, [&](const auto& m) { return !m || m == monster; });
        if (copy) engine::Destroy(copy);
        engine::Log::Error("Monster {} (level {}) could not be spawned: {}", monsterId, level,
                           e.what());
        return;
    }

    // The handler may run after the spawner or the monster is gone, so it captures Refs and checks
    // them instead of holding raw pointers.
    engine::Ref<MonsterController> ref(monster);
    engine::Ref<MonsterSpawner> self(this);
    monster->StatsModule()->OnDied.Add(
        [self, ref](engine::GameObject*) {
            if (MonsterSpawner* spawner = self.get()) spawner->Monster_OnDied(ref).Forget();
        },
        this);
    // Comes after the OnDied subscription, so a monster killed by one of these listeners is still
    // counted.
    OnMonsterSpawned.Invoke(monster);
}

// Runs detached from the death event. The lab and the listeners are each guarded, because an
// exception from them would otherwise skip the removal and the win check, and the battle could
// hang with nobody left.
engine::Task<void> MonsterSpawner::Monster_OnDied(engine::Ref<MonsterController> monster) {
    MonsterController* dead = monster.get();
    if (!dead) co_return;
    countEnemyDied += 1;
    try {
        GD_MonsterLab::Instance().AddMoreKillOnlyInMemory(dead->CharacterId);
    } catch (const std::exception& e) {
        engine::Log::Error("Monster lab: the kill of monster {} is not counted: {}",
                           dead->CharacterId, e.what());
    }
    try {
        // The dead monster is still in AliveMonsters while these listeners run; it is removed
        // right after.
        OnMonsterDied.Invoke(dead);
    } catch (const std::exception& e) {
        engine::Log::Error("A handler of a monster's death failed: {}", e.what());
    }
    std::erase_if(aliveMonsterCtrls, [&](const auto& m) { return !m || m == dead; });
    if (spawnCompleted && aliveMonsterCtrls.empty()) {
        if (GameManager* gm = gameManager_.get())
            co_await gm->ExitBattle(Define::BattleEndStatus::Win);
    }
}

void MonsterSpawner::CheckWin() {
    // Drops Refs whose monster has vanished without a death event, which would otherwise block the
    // win.
    std::erase_if(aliveMonsterCtrls, [](const auto& m) { return !m; });
    if (!aliveMonsterCtrls.empty()) return;
    if (GameManager* gm = gameManager_.get()) gm->ExitBattle(Define::BattleEndStatus::Win).Forget();
}

void MonsterSpawner::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    // The routine stops first, so no unit can be spawned into the lists emptied below or use a
    // prefab handle that is being released.
    StopAllRoutines();
    colonyWall = nullptr;
    for (const auto& monster : aliveMonsterCtrls)
        if (monster && monster->StatsModule()) monster->StatsModule()->OnDied.RemoveAll(this);
    aliveMonsterCtrls.clear();
    for (auto& [id, handle] : dicPrefab) handle.Release();
    dicPrefab.clear();
    try {
        GD_MonsterLab::Instance().SaveKillToDisk();
    } catch (const std::exception& e) {
        // The kills stay in memory and go out with the next battle's save.
        engine::Log::Error("Monster lab: the battle's kills were not saved: {}", e.what());
    }
}

// Counts live Refs instead of taking the vector's size, since entries of destroyed monsters stay
// until the next purge.
int32_t MonsterSpawner::NumAliveMonsters() const {
    return static_cast<int32_t>(std::count_if(aliveMonsterCtrls.begin(), aliveMonsterCtrls.end(),
                                              [](const auto& m) { return static_cast<bool>(m); }));
}

bool MonsterSpawner::BossMonsterExists() const {
    return std::any_of(aliveMonsterCtrls.begin(), aliveMonsterCtrls.end(),
                       [](const auto& m) { return m && m->IsBoss(); });
}

bool MonsterSpawner::ColonyWallExists() const {
    return static_cast<bool>(colonyWall);
}

ColonyWallController* MonsterSpawner::ColonyWall() const {
    return colonyWall.get();
}

int32_t MonsterSpawner::GetPercentDiedPerTotal() const {
    if (totalEnemy <= 0) return 0;
    // The float cast avoids an integer division that would give 0 until the end; the result is
    // cut, not rounded, so 2 of 3 dead gives 66.
    return static_cast<int32_t>(static_cast<float>(countEnemyDied) / totalEnemy * 100);
}

}  // namespace ramparion
