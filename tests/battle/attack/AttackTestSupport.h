/*
 * Builds the units and services that the attack tests share and registers them where the battle
 * code looks them up. The fixture sets up physics, the game manager and a gold collector; its
 * builder methods then add monsters, towers, ground or a castle as a test asks. Monsters and
 * towers pass through Equip, which gives them stats and the modules that depend on those stats.
 * The manager, the castle and the collector are reached through global access points, so a test
 * must not expect them to be private to the code it calls.
 */
#pragma once
// Shared set-up of the attack and bullet tests: a battlefield with physics, a battle manager with
// its bullet parent and ground, monster bodies, a walking monster, a castle and a ranged shooter.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/CharacterCanBeAttackSerializeData.h"
#include "battle/GameManager.h"
#include "battle/MovementModule.h"
#include "battle/TowerRangedAttackData.h"
#include "battle/attack/IResourceCollectManager.h"
#include "battle/bullets/BulletPrefabs.h"
#include "battle/controllers/CastleController.h"
#include "battle/controllers/CastlePrefabs.h"
#include "data/config/Define/GameLayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace ramparion::battle_test {

// A monster that walks toward its movement destination every frame.
class WalkingUnit : public TestUnit {
  public:
    ramparion::MovementModule* MovementModule() const override { return &movement; }
    // Mutable because the const getter above hands out a non-const pointer to it.
    mutable ramparion::MovementModule movement;

  protected:
    void Update() override { movement.MoveStep(); }
};

// Keeps each gold steal with its position, so that a test can check the amount, the place and the
// number of calls.
class RecordingCollector : public IResourceCollectManager {
  public:
    void IncreaseGoldOnSteal(int32_t gold, engine::Vector3 position) override {
        steals.emplace_back(gold, position);
    }
    std::vector<std::pair<int32_t, engine::Vector3>> steals;
};

class AttackTest : public BattleTest {
  protected:
    AttackTest() {
        // Asking for the service creates it, so physics exists before the first collider is added.
        app.Service<engine::PhysicsWorld>();
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        gameManager = root->AddComponent<GameManager>();
        gameManager->SetBulletOPParent(engine::GameObject::Create("BulletOP"));
        GameAccessVariable::Instance().GameManager = gameManager;
        // The member is already constructed when this body runs, so the global pointer refers to a
        // live object.
        IResourceCollectManager::SetCurrent(&collector);
        // An empty lab entry under the default monster id, so that a lookup for the monsters built
        // here finds one without a weak point.
        state.lab[MonsterRecord{}.Id] = GameData::MonsterInLab{};
    }
    // The global pointer is cleared while the collector still exists, since members are destroyed
    // after this body; otherwise it would dangle into the next test.
    ~AttackTest() override { IResourceCollectManager::SetCurrent(nullptr); }

    // A monster body on layer 6 with a capsule and a hit point 1 above its feet.
    template <class Unit = TestUnit>
    Unit* Monster(const std::string& name, engine::Vector3 at, float hp = 500) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(static_cast<int>(Define::GameLayer::Monster));
        auto* unit = go->AddComponent<Unit>();
        MonsterRecord record;
        record.HP = hp;
        Equip(*unit, record);
        go->transform().SetPosition(at);
        auto* body = go->AddComponent<engine::CapsuleCollider>();
        body->SetRadius(0.5f);
        body->SetHeight(2);
        // With height 2 the capsule reaches from the feet at 0 up to 2, and the hit point below
        // sits at its middle.
        body->SetCenter({0, 1, 0});
        engine::GameObject* hitPoint = engine::GameObject::Create("HitPoint", go);
        hitPoint->transform().SetLocalPosition({0, 1, 0});
        go->AddComponent<CharacterCanBeAttackSerializeData>()->HitPoint = hitPoint;
        return unit;
    }

    // The ground box on layer 11, its top at height 0.
    engine::GameObject* Ground() {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(static_cast<int>(Define::GameLayer::Ground));
        auto* box = ground->AddComponent<engine::BoxCollider>();
        // Height 2 around a centre at -1 spans -2 to 0. The sides reach 50 from the origin, which
        // covers the places where the tests put their units.
        box->SetSize({100, 2, 100});
        ground->transform().SetPosition({0, -1, 0});
        gameManager->SetGround(ground);
        return ground;
    }

    // A tower at `at` whose fire point is 2 above it and whose head turns.
    TestUnit* Tower(engine::Vector3 at, float atk = 100) {
        engine::GameObject* go = engine::GameObject::Create("Tower");
        // Towers stand on the heroes' layer, although their record says Tower.
        go->SetLayer(static_cast<int>(Define::GameLayer::Hero));
        auto* unit = go->AddComponent<TestUnit>();
        CharacterRecord record;
        record.Type = Define::CharacterType::Tower;
        record.Elemental = Define::Elemental::Berum;
        record.ATK = atk;
        Equip(*unit, record);
        go->transform().SetPosition(at);
        auto* data = go->AddComponent<TowerRangedAttackData>();
        data->PrfBullet = BulletPrefabs::ArrowTemplate();
        engine::GameObject* firePoint = engine::GameObject::Create("FirePoint", go);
        firePoint->transform().SetLocalPosition({0, 2, 0});
        data->FirePoint = firePoint;
        data->TowerHead = engine::GameObject::Create("Head", go);
        return unit;
    }

    // The castle of the scene references, at `hp` of `fullHp`.
    CastleController* Castle(float hp, float fullHp) {
        engine::GameObject* go = CastlePrefabs::BuildCastle(1, nullptr);
        auto* castle = go->GetComponent<CastleController>();
        GameData::Character record;
        record.Id = 35;
        record.Type = Define::CharacterType::Castle;
        record.HP = fullHp;
        castle->Init(record);
        // Set after Init, so that the castle keeps the full HP of its record as maximum and starts
        // below it.
        castle->StatsModule()->SetHP(hp);
        // Published globally because the weapons are not handed a castle; healing from stolen HP
        // arrives at this one.
        GameAccessVariable::Instance().CastleController = castle;
        return castle;
    }

    // The other modules of a unit built here, after its stats.
    template <class Record>
    void Equip(TestUnit& unit, const Record& record) {
        Define::CharacterType type = Define::CharacterType::Monster;
        Define::Elemental element = Define::Elemental::None;
        // Decided at compile time: a record without a Type member keeps the Monster and None
        // defaults, and the branch that reads Type and Elemental is not compiled for it.
        if constexpr (requires { record.Type; }) {
            type = record.Type;
            element = record.Elemental;
        }
        unit.Init(record.Id, type, element);
        // The stats must come first, because both boosters below take a reference to them.
        unit.SetStatsModule(std::make_shared<StatsModule>(unit.gameObject(), record));
        unit.SetPassiveAttributeBooster(
            std::make_unique<PassiveAttributeBooster>(*unit.StatsModule(), nullptr));
        unit.SetEffectAttributeBooster(
            std::make_unique<EffectAttributeBooster>(*unit.StatsModule()));
        unit.SetEffectWeaponUpgrader(std::make_unique<WeaponUpgrader>(&unit));
        unit.SetPassiveWeaponUpgrader(std::make_unique<WeaponUpgrader>(&unit));
        // Comes last, as it is given the effect booster and the effect upgrader that the unit
        // received just before.
        unit.SetSkillEffectManager(std::make_unique<SkillEffectManager>(
            unit.EffectAttributeBooster(), unit.EffectWeaponUpgrader()));
    }

    // HP the unit has lost.
    static float Lost(const TestUnit& unit) {
        // Measured against the current maximum, so HP lowered by SetHP, or a maximum raised
        // without a refill, counts as lost too.
        return unit.StatsModule()->FullHP() - unit.StatsModule()->HP();
    }

    GameManager* gameManager = nullptr;
    RecordingCollector collector;
};

}  // namespace ramparion::battle_test
