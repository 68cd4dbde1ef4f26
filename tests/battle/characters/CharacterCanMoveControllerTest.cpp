/*
 * Drives a moving battle unit through its states and checks state, targets, animator and events
 * after each change. The fixture sets up the config rows, a running battle and a recording HP bar
 * manager, then Unit() and Enemy() place fighters along z from a shared home point. Enemies come
 * into play through physics detection, so a step is needed before a new one is noticed, while
 * kills, stuns, spell stops and battle end are checked right after the call. Later tests cover
 * summons, borders, published damage and refused templates.
 */
#include "battle/characters/CharacterCanMoveController.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/GameManager.h"
#include "battle/characters/CharacterPrefabs.h"
#include "battle/ui/IHPBarManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "framework/DmgTaken.h"
#include "framework/SingletonObserver.h"

namespace ramparion::battle_test {
namespace {

using State = CharacterCanMoveController::State;
using CT = Define::CharacterType;

// Records the calls instead of drawing bars. Entries keep the instance ID and not the pointer, so
// they stay readable after the unit is destroyed.
class RecordingBars : public IHPBarManager {
  public:
    void AddObject(engine::GameObject* character, float hp, CT type) override {
        added.push_back({character->GetInstanceID(), hp, type});
    }
    struct Entry {
        int64_t id;
        float hp;
        CT type;
    };
    std::vector<Entry> added;
};

// Units stand on the lane's centre line; the enemies in front of them, further along z.
class CharacterCanMoveControllerTest : public BattleTest {
  protected:
    static constexpr int32_t kLeader = 21;
    static constexpr int32_t kSummon = 36;
    static constexpr engine::Vector3 kHome{12.5f, 0, 35.6f};

    CharacterCanMoveControllerTest() {
        app.Service<engine::PhysicsWorld>();
        std::vector<CharacterSORow> rows;
        // The rows must carry the same ids that Unit() puts into its records, kLeader and kSummon.
        for (auto [id, type, name] : std::vector<std::tuple<int32_t, CT, const char*>>{
                 {kLeader, CT::Leader, "Matthew"}, {kSummon, CT::SummonUnit, "Holy Knight"}}) {
            CharacterSORow row;
            row.Id = id;
            row.Type = type;
            row.Name = name;
            // Rows made in code do not pass through loading, so the hook is called by hand before
            // they are stored.
            row.OnDeserialized();
            rows.push_back(row);
        }
        Config().CharacterSO.SetRows(rows);
        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameAccessVariable::Instance().GameManager = gm;
        gm->battleMode = BattleMode::Normal;
        gm->SetBattleState(BattleState::GoingOn);
        bars = engine::GameObject::Create("HPBars")->AddComponent<RecordingBars>();
        GameAccessVariable::Instance().HPBarManager = bars;
    }
    // The observer is shared across tests, and one test adds a listener that captures a local
    // vector. The reset keeps that listener from being called after the vector is gone.
    ~CharacterCanMoveControllerTest() override { SingletonObserver<DmgTaken>::ResetForTest(); }

    // Defaults give one attack per second, a range of 1.5 and a move speed of 4; the timings in
    // the tests build on these. Any type other than Leader gets the summon id.
    CharacterCanMoveController* Unit(float atkSpeed = 1, CT type = CT::Leader,
                                     float atkRange = 1.5f) {
        GameData::Character record;
        record.Id = type == CT::Leader ? kLeader : kSummon;
        record.Type = type;
        record.Elemental = Define::Elemental::Thera;
        record.level = 1;
        record.ATK = 100;
        record.ATKSpeed = atkSpeed;
        record.CritDMG = 50;
        record.HP = 1000;
        record.MoveSpeed = 4;
        record.ATKRange = atkRange;
        record.BossDMG = 100;
        engine::GameObject* go = CharacterPrefabs::BuildMoving(record.Id, nullptr);
        go->transform().SetPosition(kHome);
        auto* unit = go->GetComponent<CharacterCanMoveController>();
        unit->Init(record, type);
        return unit;
    }
    // A monster that stands still and takes hits; `ahead` is its distance in front of home.
    TestUnit* Enemy(float ahead, float hp = 1e6f) {
        // The default 1e6 HP outlasts the hits of a unit with 100 ATK for the length of these
        // tests. The record keeps its default id, so several enemies share one lab entry.
        MonsterRecord record;
        record.HP = hp;
        state.lab[record.Id] = GameData::MonsterInLab{};
        TestUnit* enemy = MakeUnit(record, CharacterCanMoveController::kEnemyLayer);
        // The unit finds enemies through physics, so the enemy needs a collider as well as the
        // enemy layer.
        enemy->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        enemy->transform().SetPosition(kHome + engine::Vector3{0, 0, ahead});
        return enemy;
    }
    // The damage is far above the largest HP used here, 1e6, so one call is enough. The death is
    // handled inside the call, and tests read the unit's new state without stepping.
    static void Kill(BaseCharacterController* unit) {
        unit->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    }
    static bool AllOff(const engine::Animator& a) {
        return !a.GetBool("Move") && !a.GetBool("Attack") && !a.GetBool("WaitToAttack") &&
               !a.GetBool("Spell");
    }
    // Raises the event directly. Listeners have run by the time it returns, so states can be
    // checked at once.
    void EndBattle() {
        gm->OnBattleEnd.Invoke(Define::BattleEndStatus::Win, BattleMode::Normal, 1, false);
    }

    GameManager* gm = nullptr;
    RecordingBars* bars = nullptr;
};

TEST_F(CharacterCanMoveControllerTest, IdleUntilSensedThenWalksAndAttacksInRange) {
    CharacterCanMoveController* unit = Unit();
    app.Step();
    EXPECT_EQ(unit->currentState(), State::Idle);

    // At 6 ahead the enemy is sensed but outside the attack range of 1.5, which forces a walk
    // first.
    TestUnit* enemy = Enemy(6);
    app.Step();
    EXPECT_EQ(unit->currentState(), State::Move);
    EXPECT_EQ(unit->MovementModule()->Enemy.get(), enemy);
    app.StepSeconds(0.5);
    EXPECT_GT(unit->Velocity().z, 0);

    // Closing from 6 to 1.5 at speed 4 takes about 4.5 / 4 = 1.1 s, so the 2 s in total leave room
    // for getting up to speed.
    app.StepSeconds(1.5);
    EXPECT_EQ(unit->currentState(), State::Attack);
    EXPECT_EQ(unit->EnemyBeingAttacked(), enemy);
    // Once the attack starts the walk target is cleared, and the enemy is held only as the one
    // being attacked.
    EXPECT_EQ(unit->MovementModule()->Enemy.get(), nullptr);
    EXPECT_EQ(unit->NumEnemiesInAttackRange(), 1);
    app.StepSeconds(1);
    EXPECT_LT(enemy->StatsModule()->HP(), 1e6f);
}

TEST_F(CharacterCanMoveControllerTest, EnemyInsideBothSpheresIsFirstWalkedToThenAttacked) {
    CharacterCanMoveController* unit = Unit();
    std::vector<State> seen;
    // Reads the state while the enter event is being handled. Move and Attack both happen within
    // one step, so a check after the step would see just Attack and miss the walk in between.
    auto sub = unit->enemyDetection()->OnEnemyEnter.Subscribe(
        [&](BaseCharacterController*) { seen.push_back(unit->currentState()); });
    Enemy(1);
    app.Step();
    EXPECT_EQ(seen, (std::vector<State>{State::Move}));
    EXPECT_EQ(unit->currentState(), State::Attack);
}

TEST_F(CharacterCanMoveControllerTest, AttackPaceFollowsAttackSpeed) {
    struct Case {
        float atkSpeed;
        float animatorSpeed;
        float pause;
        int hitsIn4s;
    };
    // The numbers fit a one-second attack. Speed 0.5 plays it at normal pace and waits 1 s, a 2 s
    // cycle with 2 hits in 4 s; speed 1 has no wait and gives 4; speed 2 doubles the animator for
    // 0.5 s cycles and 8 hits.
    for (const Case& c : std::vector<Case>{{0.5f, 1, 1, 2}, {1, 1, 0, 4}, {2, 2, 0, 8}}) {
        SCOPED_TRACE(c.atkSpeed);
        CharacterCanMoveController* unit = Unit(c.atkSpeed);
        TestUnit* enemy = Enemy(1);
        int hits = 0;
        auto sub = enemy->StatsModule()->OnHPChanged.Subscribe(
            [&](engine::GameObject*, float, float) { ++hits; });
        app.Step();
        ASSERT_EQ(unit->currentState(), State::Attack);
        EXPECT_FLOAT_EQ(unit->animator()->speed(), c.animatorSpeed);
        EXPECT_FLOAT_EQ(unit->timeWaitToAttack(), c.pause);
        app.StepSeconds(4);
        // The margin of 1 allows for where in its cycle the attack stands when the 4 s end.
        EXPECT_NEAR(hits, c.hitsIn4s, 1);
        // Both fighters go before the next case, which would otherwise start with an old enemy in
        // range and an old unit sharing the hits.
        engine::DestroyImmediate(unit->gameObject());
        engine::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(CharacterCanMoveControllerTest, TargetLostPicksTheNextOneByWhatIsLeft) {
    // Another enemy in range: switch without leaving the attack.
    {
        CharacterCanMoveController* unit = Unit();
        TestUnit* a = Enemy(1);
        TestUnit* b = Enemy(1.2f);
        app.Step();
        ASSERT_EQ(unit->currentState(), State::Attack);
        // Both enemies are in range, and which one is picked first is not assumed, so the test
        // asks the unit.
        BaseCharacterController* first = unit->EnemyBeingAttacked();
        Kill(first);
        EXPECT_EQ(unit->currentState(), State::Attack);
        ASSERT_NE(unit->EnemyBeingAttacked(), nullptr);
        EXPECT_NE(unit->EnemyBeingAttacked(), first);
        for (engine::GameObject* go : {unit->gameObject(), a->gameObject(), b->gameObject()})
            engine::DestroyImmediate(go);
    }
    // Only a sensed one left: walk to it again at normal speed.
    {
        // Attack speed 2 makes the reset visible: the animator runs at 2 while attacking and must
        // be back at 1 for the walk. At speed 1 both values would be equal.
        CharacterCanMoveController* unit = Unit(2);
        TestUnit* near = Enemy(1);
        TestUnit* far = Enemy(9);
        app.Step();
        ASSERT_EQ(unit->currentState(), State::Attack);
        EXPECT_FLOAT_EQ(unit->animator()->speed(), 2);
        Kill(near);
        EXPECT_EQ(unit->currentState(), State::Move);
        EXPECT_FLOAT_EQ(unit->animator()->speed(), 1);
        EXPECT_EQ(unit->MovementModule()->Enemy.get(), far);
        EXPECT_EQ(unit->EnemyBeingAttacked(), nullptr);
        // With the last sensed enemy gone there is nothing to walk to, so the unit falls back to
        // Idle.
        Kill(far);
        EXPECT_EQ(unit->currentState(), State::Idle);
    }
}

TEST_F(CharacterCanMoveControllerTest, SpellReleasesAtItsFrameAndEndsTowardWhatIsAround) {
    CharacterCanMoveController* unit = Unit();
    int casts = 0;
    auto sub = unit->OnSpellCast.Subscribe([&] { ++casts; });
    unit->PlayCastSpellAnim();
    EXPECT_EQ(unit->currentState(), State::CastSpell);
    EXPECT_TRUE(unit->animator()->GetBool("Spell"));
    app.StepSeconds(CharacterPrefabs::kSpellReleaseTime + 0.1);
    EXPECT_EQ(casts, 1);
    // A whole further clip length passes, so the clip is over and a second release would have been
    // counted.
    app.StepSeconds(CharacterPrefabs::kSpellClipLength);
    EXPECT_EQ(casts, 1);
    EXPECT_EQ(unit->currentState(), State::Idle);
    EXPECT_TRUE(AllOff(*unit->animator()));

    // An enemy that arrived in range during the cast is attacked when it ends.
    unit->PlayCastSpellAnim();
    Enemy(1);
    app.Step();
    EXPECT_EQ(unit->currentState(), State::CastSpell);
    // The cast is cut short before its clip ends. The choice of the next state is made inside this
    // call, so Attack is expected without another step.
    unit->StopCastSpellAnim();
    EXPECT_EQ(unit->currentState(), State::Attack);
}

TEST_F(CharacterCanMoveControllerTest, CastingWalksOnOnlyWhenAsked) {
    for (bool moveWhileCasting : {false, true}) {
        SCOPED_TRACE(moveWhileCasting);
        CharacterCanMoveController* unit = Unit();
        // At 8 ahead the enemy is far outside the range of 1.5, so the unit is still walking when
        // the cast begins.
        TestUnit* enemy = Enemy(8);
        app.Step();
        ASSERT_EQ(unit->currentState(), State::Move);
        unit->MoveWhenCastSpell = moveWhileCasting;
        unit->PlayCastSpellAnim();
        float z = unit->transform().position().z;
        app.StepFrames(10);
        // Comparing with the flag covers both cases: z must grow when moving is allowed and must
        // not when it is not.
        EXPECT_EQ(unit->transform().position().z > z, moveWhileCasting);
        engine::DestroyImmediate(unit->gameObject());
        engine::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(CharacterCanMoveControllerTest, CastingWalkerTakesTheNextSensedEnemyWhenItsOwnDies) {
    CharacterCanMoveController* unit = Unit();
    TestUnit* a = Enemy(8);
    TestUnit* b = Enemy(9);
    app.Step();
    unit->MoveWhenCastSpell = true;
    unit->PlayCastSpellAnim();
    // Either enemy may be the one followed, so the test reads the current target and treats the
    // remaining one as the expected successor.
    BaseCharacterController* followed = unit->MovementModule()->Enemy.get();
    ASSERT_NE(followed, nullptr);
    BaseCharacterController* other = followed == a ? static_cast<BaseCharacterController*>(b) : a;
    Kill(followed);
    app.Step();
    EXPECT_EQ(unit->currentState(), State::CastSpell);
    EXPECT_EQ(unit->MovementModule()->Enemy.get(), other);
}

// The first stun would end at 2 s. The second, given at 1 s, moves the end to 3 s, so the unit is
// still stunned at 2.5 s and free at 3.1 s. Adding the times up would end at 4 s and fail the last
// check.
TEST_F(CharacterCanMoveControllerTest, NewStunReplacesTheRemainingTime) {
    CharacterCanMoveController* unit = Unit();
    unit->Stun(2);
    EXPECT_TRUE(unit->isStun());
    EXPECT_EQ(unit->currentState(), State::Stun);
    EXPECT_TRUE(AllOff(*unit->animator()));
    app.StepSeconds(1);
    unit->Stun(2);
    app.StepSeconds(1.5);
    EXPECT_EQ(unit->currentState(), State::Stun);
    app.StepSeconds(0.6);
    EXPECT_FALSE(unit->isStun());
    EXPECT_EQ(unit->currentState(), State::Idle);
    // The controller's state changes at once, but the animator gets two more frames to arrive in
    // its Idle state.
    app.StepFrames(2);
    EXPECT_TRUE(unit->animator()->IsInState("Idle"));
}

TEST_F(CharacterCanMoveControllerTest, BattleEndDuringASpellOrAStunReturnsToIdle) {
    for (bool stun : {false, true}) {
        SCOPED_TRACE(stun);
        CharacterCanMoveController* unit = Unit();
        // This enemy stays in attack range throughout, so Idle after the battle's end shows that
        // the unit has really let go of it.
        Enemy(1);
        app.Step();
        if (stun)
            unit->Stun(5);
        else
            unit->PlayCastSpellAnim();
        EndBattle();
        EXPECT_EQ(unit->currentState(), State::Idle);
        EXPECT_FALSE(unit->isStun());
        EXPECT_TRUE(AllOff(*unit->animator()));
        EXPECT_TRUE(unit->enemyDetection()->EnemiesInDectection().empty());
        EXPECT_EQ(unit->NumEnemiesInAttackRange(), 0);
        // The stun's end must not wake it later.
        app.StepSeconds(6);
        EXPECT_EQ(unit->currentState(), State::Idle);
    }
}

TEST_F(CharacterCanMoveControllerTest, SummonedUnitDrainsOverItsLifetimeAndLeavesTheBattle) {
    CharacterCanMoveController* unit = Unit(1, CT::SummonUnit);
    // The ref turns false once the unit is destroyed, which a raw pointer could not show.
    engine::Ref<CharacterCanMoveController> ref = unit;
    unit->StatsModule()->LimitLifeTime(10);
    gm->AddAliveSummonee(unit);
    // The checks sit on both sides of the 10 s limit: alive at 9.8 s, dead at 10.2 s.
    app.StepSeconds(9.8);
    EXPECT_NE(unit->currentState(), State::Die);
    EXPECT_EQ(gm->AliveSummonees().size(), 1u);
    app.StepSeconds(0.4);
    EXPECT_EQ(unit->currentState(), State::Die);
    EXPECT_TRUE(gm->AliveSummonees().empty());
    // A dead summon leaves the alive list at once, but its object stays until the die clip has
    // played.
    app.StepSeconds(unit->clipDieLength() + 0.1);
    EXPECT_FALSE(ref);
}

TEST_F(CharacterCanMoveControllerTest, SummonedUnitIsRemovedAtBattleEndLeaderStays) {
    engine::Ref<CharacterCanMoveController> summon = Unit(1, CT::SummonUnit);
    engine::Ref<CharacterCanMoveController> leader = Unit(1, CT::Leader);
    EndBattle();
    // Removal is checked after one more frame, so it may be deferred to the end of the step.
    app.Step();
    EXPECT_FALSE(summon);
    EXPECT_TRUE(leader);
}

TEST_F(CharacterCanMoveControllerTest, BattleStartSetsBordersByModeAndTheLeaderBar) {
    struct Case {
        BattleMode mode;
        float right;
    };
    // The modes differ in the right border alone, 53 against 50.
    for (const Case& c : std::vector<Case>{{BattleMode::Normal, 53}, {BattleMode::Colony, 50}}) {
        bars->added.clear();
        CharacterCanMoveController* leader = Unit(1, CT::Leader);
        CharacterCanMoveController* summon = Unit(1, CT::SummonUnit);
        gm->OnBattleStart.Invoke(c.mode, 1, false);
        const auto& borders = leader->MovementModule()->moveBorders;
        EXPECT_FLOAT_EQ(borders.at(MoveDirection::Left), 33.6f);
        EXPECT_FLOAT_EQ(borders.at(MoveDirection::Right), c.right);
        EXPECT_FLOAT_EQ(borders.at(MoveDirection::Near), 16.4f);
        EXPECT_FLOAT_EQ(borders.at(MoveDirection::Far), 8.4f);
        // Two units hear the battle start but one bar is added: the summon must not ask for one
        // here.
        ASSERT_EQ(bars->added.size(), 1u);
        EXPECT_EQ(bars->added[0].id, leader->gameObject()->GetInstanceID());
        EXPECT_EQ(bars->added[0].type, CT::Leader);
        EXPECT_FLOAT_EQ(bars->added[0].hp, 1000);
        // Units left over would hear the next case's battle start too, and the old leader could
        // add a second bar.
        engine::DestroyImmediate(leader->gameObject());
        engine::DestroyImmediate(summon->gameObject());
    }
}

TEST_F(CharacterCanMoveControllerTest, HPChangesArePublishedForTheBars) {
    CharacterCanMoveController* unit = Unit();
    std::vector<DmgTaken> sent;
    SingletonObserver<DmgTaken>::Instance().AddListen(
        [&](const DmgTaken& d) { sent.push_back(d); });
    unit->StatsModule()->TakeDMG(100, Define::Elemental::None);
    ASSERT_EQ(sent.size(), 1u);
    // The receiver is identified by the object's hash cut to 32 bits, so whoever matches it must
    // apply the same cast.
    EXPECT_EQ(sent[0].Hash, static_cast<int32_t>(unit->gameObject()->GetHashCode()));
    // The message carries the loss and the HP left after it, 1000 - 100 = 900, and is sent inside
    // TakeDMG without waiting for a frame.
    EXPECT_FLOAT_EQ(sent[0].DmgTakenValue, 100);
    EXPECT_FLOAT_EQ(sent[0].CurrentHP, 900);
}

TEST_F(CharacterCanMoveControllerTest, DeadUnitIgnoresStunsSpellsAndEnemies) {
    CharacterCanMoveController* unit = Unit();
    Kill(unit);
    EXPECT_EQ(unit->currentState(), State::Die);
    // Die is final: a stun, a spell and an enemy in range are each thrown at the dead unit, and
    // none may move it to another state.
    unit->Stun(1);
    unit->PlayCastSpellAnim();
    Enemy(1);
    app.Step();
    EXPECT_EQ(unit->currentState(), State::Die);
    EXPECT_TRUE(unit->animator()->IsInState("Die"));
}

TEST_F(CharacterCanMoveControllerTest, TemplateWithoutTheNeededClipsIsRefused) {
    struct Case {
        bool animator;
        const char* message;
    };
    // The clips are looked up in order, Attack before Die. Without an animator the first lookup
    // fails already; with just an Attack clip the error moves on to Die.
    for (const Case& c : std::vector<Case>{{false, "Cannot find animation clip: Attack"},
                                           {true, "Cannot find animation clip: Die"}}) {
        engine::GameObject* go = engine::GameObject::Create("Bare");
        if (c.animator) {
            auto controller = std::make_shared<engine::AnimatorController>("OnlyAttack");
            controller->AddClip({"Attack", 1.0f, true, {}});
            controller->AddState("Attack", "Attack");
            controller->SetDefaultState("Attack");
            go->AddComponent<engine::Animator>(controller);
        }
        // The component is added to a bare object, bypassing CharacterPrefabs, so that Init meets
        // a template without the clips it needs.
        auto* unit = go->AddComponent<CharacterCanMoveController>();
        GameData::Character record;
        record.Id = kLeader;
        record.Type = CT::Leader;
        record.HP = 100;
        try {
            unit->Init(record, CT::Leader);
            // Reached only when Init did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace ramparion::battle_test
