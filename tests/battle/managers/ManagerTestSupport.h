/*
 * Tests get a scene in which real managers turn stored records into units, and can read back what
 * the managers announced as plain text. The constructor fills the config tables first, registers
 * the templates made from them, then creates the battle manager and the castle record; the
 * managers themselves wait for MakeManagers. A test then stores records, starts an asynchronous
 * call and steps frames until its task has ended. Much of the state lives in singletons, so
 * teardown releases the managers first and clears the singletons after.
 */
#pragma once
// A game scene for the character-manager tests: the real unit templates registered by address,
// the owned characters, castle and archers in memory, a battle manager with the passive boost
// registry over the five real managers, and a recorder of the managers' events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/GameManager.h"
#include "battle/boosts/PassiveAttributeBoostRegistry.h"
#include "battle/characters/CharacterPrefabs.h"
#include "battle/managers/CastleArcherManager.h"
#include "battle/managers/CastleManager.h"
#include "battle/managers/HeroManager.h"
#include "battle/managers/LeaderManager.h"
#include "battle/managers/TowerManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/DmgTaken.h"
#include "framework/SingletonObserver.h"
#include "state/GD_Castle.h"
#include "state/GD_CastleDefenseUnit.h"
#include "state/GD_Character.h"

namespace ramparion::battle_test {

using CT = Define::CharacterType;

// What the listeners heard, one line per event: "equip 1@2", "takeoff 1@2", "move 1 2->3",
// "level 1@2=5", "reset 1@2", "unlock 1@2#7".
class EventLog {
  public:
    // Can be called for several managers; their lines then share one list in the order they
    // occurred, with no mark of the sender. The handlers capture this, so the log must stay at the
    // same address while it listens.
    void Listen(CharacterManagerEvents& m) {
        subs.push_back(m.OnCharacterEquip.Subscribe([this](BaseCharacterController* c, int32_t p) {
            Add("equip " + Name(c) + "@" + std::to_string(p));
        }));
        subs.push_back(
            m.OnCharacterTakeOff.Subscribe([this](BaseCharacterController* c, int32_t p) {
                Add("takeoff " + Name(c) + "@" + std::to_string(p));
            }));
        subs.push_back(m.OnCharacterChangePlace.Subscribe(
            [this](BaseCharacterController* c, int32_t from, int32_t to) {
                // The only format with two places: a move from 1 to 3 by unit 2 reads "move 2
                // 1->3".
                Add("move " + Name(c) + " " + std::to_string(from) + "->" + std::to_string(to));
            }));
        subs.push_back(m.OnCharacterLevelUp.Subscribe(
            [this](BaseCharacterController* c, int32_t p, int32_t level) {
                Add("level " + Name(c) + "@" + std::to_string(p) + "=" + std::to_string(level));
            }));
        subs.push_back(
            m.OnCharacterResetSkill.Subscribe([this](BaseCharacterController* c, int32_t p) {
                Add("reset " + Name(c) + "@" + std::to_string(p));
            }));
        subs.push_back(m.OnCharacterUnlockSkill.Subscribe(
            [this](BaseCharacterController* c, int32_t p, int32_t skill) {
                Add("unlock " + Name(c) + "@" + std::to_string(p) + "#" + std::to_string(skill));
            }));
    }
    // Tests clear this to leave setup events out of a later comparison; the subscriptions go on.
    std::vector<std::string> lines;

  private:
    // The unit is read while the event runs and only text is kept, so lines stay valid after the
    // unit is destroyed.
    static std::string Name(BaseCharacterController* c) { return std::to_string(c->CharacterId); }
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Kept for the life of the log. Being declared after lines, they are destroyed before it,
    // while the list the handlers write to still exists.
    std::vector<engine::Subscription> subs;
};

// Derived fixtures call MakeManagers themselves and choose which managers the log hears; until
// then the manager pointers are null.
class ManagerScene : public BattleTest {
  protected:
    static constexpr int32_t kArcher = 1;     // a hero that shoots
    static constexpr int32_t kBowMaster = 2;  // another hero that shoots
    static constexpr int32_t kBuilder = 8;    // a hero that only casts
    static constexpr int32_t kLeader = 21;
    static constexpr int32_t kCrossbow = 27;  // a tower that shoots
    static constexpr int32_t kBarrack = 31;   // a tower that only casts
    static constexpr int32_t kCastleArcher = 34;
    static constexpr int32_t kCastle = 35;

    ManagerScene() {
        app.Service<engine::PhysicsWorld>();
        std::vector<CharacterSORow> rows;
        for (auto [id, type, name] : std::vector<std::tuple<int32_t, CT, const char*>>{
                 {kArcher, CT::Hero, "Archer"},
                 {kBowMaster, CT::Hero, "Bow Master"},
                 {kBuilder, CT::Hero, "Builder"},
                 {kLeader, CT::Leader, "Matthew"},
                 {kCrossbow, CT::Tower, "Crossbow"},
                 {kBarrack, CT::Tower, "Barrack"},
                 {kCastleArcher, CT::CastleArcher, "Castle Archer"},
                 {kCastle, CT::Castle, "Castle"}}) {
            CharacterSORow row;
            row.Id = id;
            row.Type = type;
            row.Name = name;
            row.Elemental = Define::Elemental::Thera;
            // Rows built in code don't pass through a loader, so the hook is called here before
            // the row is copied into the table.
            row.OnDeserialized();
            rows.push_back(row);
        }
        Config().CharacterSO.SetRows(rows);
        std::vector<CastleSORow> castles;
        // Both ends of a band belong to it: level 9 still has wall 1, level 10 has wall 2 and
        // level 30 has wall 3.
        for (auto [min, max, wall] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{
                 {1, 9, 1}, {10, 29, 2}, {30, 300, 3}}) {
            CastleSORow row;
            row.MinLevel = min;
            row.MaxLevel = max;
            row.Wall = wall;
            row.OnDeserialized();
            castles.push_back(row);
        }
        Config().CastleSO.SetRows(castles);
        // Has to follow both SetRows calls, since the templates are made from these tables. A row
        // added later has no template.
        CharacterPrefabs::Register(app.Service<engine::AssetRegistry>(), Config().CharacterSO,
                                   Config().CastleSO);

        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Units and managers may reach the battle manager through this global, so it is set before
        // any of them is made.
        GameAccessVariable::Instance().GameManager = gm;
        gm->battleMode = BattleMode::Normal;
        gm->SetBattleState(BattleState::Ready);

        GD_Castle& castle = GD_Castle::Instance();
        // 5000 HP sets the castle apart from the default of 1000 for other records.
        castle.Castle = Record(kCastle, CT::Castle, 1, 5000);
        castle.Castle.level = 1;
        castle.LeaderPlacesUnlocked = {1};
    }
    ~ManagerScene() override {
        // Released by hand, because members are destroyed only after this body has run, and the
        // managers would then outlive the singleton data cleared below.
        heroes.reset();
        leaders.reset();
        towers.reset();
        archers.reset();
        castles.reset();
        // The singletons outlive the fixture, and Own only appends, so records left here would
        // turn up in the next test.
        GD_Character::ResetForTest();
        GD_Castle::ResetForTest();
        GD_CastleDefenseUnit::ResetForTest();
        SingletonObserver<DmgTaken>::ResetForTest();
    }

    // Fixed, round numbers let the tests state exact results; id, type, place and HP are what they
    // vary.
    static GameData::Character Record(int32_t id, CT type, int32_t place, float hp = 1000) {
        GameData::Character r;
        r.Id = id;
        r.Type = type;
        r.Elemental = Define::Elemental::Thera;
        r.level = 1;
        r.Place = place;
        r.ATK = 100;
        r.ATKSpeed = 1;
        r.CritDMG = 50;
        r.HP = hp;
        r.MoveSpeed = 5;
        r.ATKRange = 1.5f;
        r.BossDMG = 100;
        return r;
    }
    // Place 0 means owned but not placed. Nothing checks for an earlier record with the same id,
    // so owning one twice leaves two records.
    void Own(int32_t id, CT type, int32_t place, float hp = 1000) {
        GD_Character::Instance().Characters.push_back(Record(id, type, place, hp));
    }
    void OwnArchers(int32_t count) {
        auto& archersData = GD_CastleDefenseUnit::Instance().Archers;
        // Places run from 1 to count, one archer each; a count of 0 adds none.
        for (int32_t place = 1; place <= count; ++place)
            archersData.push_back(Record(kCastleArcher, CT::CastleArcher, place));
    }

    // The five managers, heard by the registry on the battle manager, in the scene's order.
    void MakeManagers() {
        // Has to run before anything uses a manager. The leader manager needs gm, which the
        // constructor has already set.
        castles = std::make_unique<CastleManager>();
        heroes = std::make_unique<HeroManager>();
        leaders = std::make_unique<LeaderManager>(gm);
        towers = std::make_unique<TowerManager>();
        archers = std::make_unique<CastleArcherManager>();
        // Built last because it takes plain pointers to all five managers, which stay owned by the
        // fixture.
        auto owned =
            std::make_unique<PassiveAttributeBoostRegistry>(PassiveAttributeBoostRegistry::Managers{
                castles.get(), heroes.get(), leaders.get(), towers.get(), archers.get()});
        // The pointer is taken before the move, which leaves owned empty. From then on the battle
        // manager owns the registry and this is a borrowed view.
        registry = owned.get();
        gm->SetPassiveAttributeBoostRegistry(std::move(owned));
    }

    // Steps frames until the task ends; fails the test if it never does.
    template <class T>
    void Await(const engine::Task<T>& task, int maxFrames = 30) {
        // Completion is checked before each step, so a task that has already ended costs no frame.
        // At the default limit a stuck task stops the wait after 30 frames.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) app.Step();
        // A fatal assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(task.IsCompleted()) << "the task did not end";
    }
    template <class T>
    void AwaitOk(const engine::Task<T>& task) {
        Await(task);
        if (task.IsFaulted()) {
            try {
                // Asking a faulted task for its result throws the stored error, whose text then
                // becomes the failure message.
                task.Result();
            } catch (const std::exception& e) {
                FAIL() << e.what();
            }
        }
    }

    GameManager* gm = nullptr;
    PassiveAttributeBoostRegistry* registry = nullptr;
    std::unique_ptr<CastleManager> castles;
    std::unique_ptr<HeroManager> heroes;
    std::unique_ptr<LeaderManager> leaders;
    std::unique_ptr<TowerManager> towers;
    std::unique_ptr<CastleArcherManager> archers;
    // Destroyed after the destructor body has released the managers, so it can still record what
    // they announce on the way out.
    EventLog log;
};

}  // namespace ramparion::battle_test
