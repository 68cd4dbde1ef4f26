/*
 * Places heroes, towers and castle archers that do not move in a battle scene and follows them
 * from finding a target to going idle again. A monster in range becomes the target and switches
 * the unit to attacking, which sets the animator's Attack flag; clip events then fire the shots
 * and time the pauses. A target's death, its leaving, a monster in the castle's danger zone or the
 * end of the battle changes that state, and the tests check the controller and the animator
 * together. Monsters are frozen in place so that distances alone decide who is in range.
 */
#include "battle/controllers/CharacterNotMoveController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/RangedAttackData.h"
#include "battle/TowerRangedAttackData.h"
#include "battle/attack/MultiEnemiesAimedBulletAttackModuleForTower.h"
#include "battle/bullets/BulletPrefabs.h"
#include "battle/controllers/CastleArcherController.h"
#include "battle/controllers/CharacterNotAttackController.h"
#include "battle/monsters/BattleSceneTestSupport.h"

namespace ramparion::battle_test {
namespace {

using engine::AnimatorConditionMode;
using engine::Vector3;
using State = CharacterNotMoveController::State;

constexpr int32_t kHeroId = 1;
constexpr int32_t kTowerId = 20;
constexpr int32_t kArcherId = 34;
constexpr float kClip = 1.0f;

// Idle <-> Attack over "Attack", with the pause of slow attackers after each clip.
engine::AnimatorControllerPtr ShooterAnimator() {
    auto c = std::make_shared<engine::AnimatorController>("Shooter");
    c->AddClip({"Idle", 1, true, {}});
    c->AddClip({"Attack",
                kClip,
                true,
                {{0.3f, "AnimationEvent_OnAttack"}, {kClip, "AnimationEvent_OnAttackCompleted"}}});
    // CastSpell is declared but drives no transition in this animator.
    for (const char* b : {"Attack", "CastSpell", "WaitToAttack"})
        c->AddParameter(b, engine::AnimatorParameterType::Bool);
    auto& idle = c->AddState("Idle", "Idle");
    idle.AddTransition("Attack").When("Attack");
    auto& attack = c->AddState("Attack", "Attack");
    attack.AddTransition("Wait").When("WaitToAttack").AtExitTime(1);
    // No exit time here, unlike the way into Wait: once Attack drops, the clip is left without
    // playing to its end.
    attack.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);
    auto& wait = c->AddState("Wait");
    // An attack that ends during the pause clears both Attack and WaitToAttack, so both ways out
    // of Wait hold at once. The one to Idle is listed first.
    wait.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);
    wait.AddTransition("Attack").When("WaitToAttack", AnimatorConditionMode::IfNot);
    return c;
}

class StationaryTest : public BattleScene {
  protected:
    // Replaces the character table with one bare row for each id used here. The rows carry the id
    // and element; the combat figures come from Record.
    StationaryTest() {
        std::vector<CharacterSO::Row> rows;
        for (int32_t id : {kHeroId, kTowerId, kArcherId}) {
            CharacterSO::Row r;
            r.Id = id;
            r.Elemental = Define::Elemental::Berum;
            rows.push_back(r);
        }
        Config().CharacterSO.SetRows(rows);
    }

    // Range and attack speed are the figures the tests vary. With the 1 s clip, the default speed
    // of 1 leaves no pause between attacks, and 0.5 leaves 1 s.
    static GameData::Character Record(int32_t id, Define::CharacterType type, float range,
                                      float atkSpeed = 1) {
        GameData::Character r;
        r.Id = id;
        r.Type = type;
        r.Elemental = Define::Elemental::Berum;
        r.ATK = 30;
        r.ATKSpeed = atkSpeed;
        r.HP = 500;
        r.ATKRange = range;
        r.BossDMG = 100;
        return r;
    }

    // A unit on a castle place, built as its template would be, then initialised.
    template <class Controller = CharacterNotMoveController>
    Controller* Place(int32_t id, Define::CharacterType type, Vector3 at, float range,
                      float atkSpeed = 1) {
        engine::GameObject* go = engine::GameObject::Create("Unit" + std::to_string(id));
        go->SetLayer(7);
        go->transform().SetPosition(at);
        go->AddComponent<engine::Animator>(ShooterAnimator());
        RangedAttackData* data = type == Define::CharacterType::Tower
                                     ? go->AddComponent<TowerRangedAttackData>()
                                     : go->AddComponent<RangedAttackData>();
        data->PrfBullet = BulletPrefabs::ArrowTemplate();
        data->FirePoint = engine::GameObject::Create("FirePoint", go);
        // Just the tower's data has a head to fill in; for the other types the cast gives null and
        // the step is skipped.
        if (auto* tower = dynamic_cast<TowerRangedAttackData*>(data))
            tower->TowerHead = engine::GameObject::Create("Head", go);
        auto* unit = go->AddComponent<Controller>();
        unit->Init(Record(id, type, range, atkSpeed), type);
        return unit;
    }

    // With no speed the monster stays where a test puts it, so it enters or leaves a range only
    // when the test moves it.
    MonsterController* Standing(Vector3 at) {
        MonsterController* m = Spawn(kGrunt, at);
        m->MovementModule()->MoveSpeed = 0;
        return m;
    }

    // Unwraps the references into plain pointers, keeping their order, so that a test can compare
    // the whole target list in one check.
    static std::vector<BaseCharacterController*> Targets(CharacterNotMoveController* unit) {
        std::vector<BaseCharacterController*> out;
        for (const auto& r : unit->EnemiesBeingAttacked()) out.push_back(r.get());
        return out;
    }
};

TEST_F(StationaryTest, TowerShootsTheMonsterThatEntersItsRangeAndHitsIt) {
    auto* tower = Place(kTowerId, Define::CharacterType::Tower, {12.35f, 0, 34}, 8);
    EXPECT_NE(dynamic_cast<MultiEnemiesAimedBulletAttackModuleForTower*>(tower->attackModule()),
              nullptr);
    EXPECT_EQ(tower->attackModule()->MaxEnemies, 1);
    EXPECT_EQ(tower->Elemental, Define::Elemental::Berum);
    // Layer 13 is the one the colony wall is built on, so a tower can aim at walls as well as
    // monsters.
    EXPECT_EQ(tower->enemyInAttackRangeDetection()->EnemyLayers, (std::vector<int32_t>{6, 13}));
    MonsterController* m = Standing({12, 0, 40});
    app.Step();
    EXPECT_TRUE(tower->IsAttacking());
    EXPECT_EQ(Targets(tower), (std::vector<BaseCharacterController*>{m}));
    EXPECT_TRUE(tower->animator()->GetBool("Attack"));
    // Damage is awaited separately from the attack state because the arrow is fired partway
    // through the clip and then has to reach the monster.
    StepUntil([&] { return m->StatsModule()->HP() < m->StatsModule()->FullHP(); }, 3);
    EXPECT_LT(m->StatsModule()->HP(), m->StatsModule()->FullHP());
}

TEST_F(StationaryTest, ADeadTargetGivesWayToTheNextAndTheLastToLeaveEndsTheAttack) {
    auto* hero = Place(kHeroId, Define::CharacterType::Hero, {12.35f, 0, 34}, 8, 0.5f);
    MonsterController* a = Standing({12, 0, 40});
    app.Step();
    MonsterController* b = Standing({13, 0, 40});
    app.Step();
    // The hero stays with the first monster although the second is in range too; a newcomer alone
    // does not change the target.
    ASSERT_EQ(Targets(hero), (std::vector<BaseCharacterController*>{a}));

    // The next target is taken over within the TakeDMG call, so the hero never drops out of
    // attacking in between.
    a->StatsModule()->TakeDMG(1000, Define::Elemental::None);
    EXPECT_TRUE(hero->IsAttacking());
    EXPECT_EQ(Targets(hero), (std::vector<BaseCharacterController*>{b}));

    // The half attack speed is there to give a pause, and the last target is taken away in the
    // middle of it. Leaving the attack must clear the pause on the controller and on the animator,
    // or the next attack would begin with a stale wait.
    StepUntil([&] { return hero->isWaitToAttack(); }, 3);
    ASSERT_TRUE(hero->isWaitToAttack());
    b->transform().SetPosition({12, 0, 60});
    app.Step();
    EXPECT_EQ(hero->currentState(), State::Idle);
    EXPECT_FALSE(hero->animator()->GetBool("Attack"));
    EXPECT_FALSE(hero->animator()->GetBool("WaitToAttack"));
    EXPECT_FALSE(hero->isWaitToAttack());
    EXPECT_TRUE(Targets(hero).empty());
}

TEST_F(StationaryTest, AMonsterEnteringTheDangerZoneMakesTheTowerRetarget) {
    auto* tower = Place(kTowerId, Define::CharacterType::Tower, {12.35f, 0, 32}, 16);
    MakeCastle();
    // Both monsters are inside the range of 16, at about 14 and 15.1 units, but beyond the danger
    // zone, which ends at z 44.19. The tower therefore starts on the one that came first.
    MonsterController* far = Standing({12, 0, 46});
    app.Step();
    MonsterController* near = Standing({14, 0, 47});
    app.Step();
    ASSERT_EQ(Targets(tower), (std::vector<BaseCharacterController*>{far}));
    EXPECT_TRUE(gm->DangerousMonsters().empty());

    // Moving to z 40 puts this monster in the zone. The tower gives up a target that is still
    // alive and in range, which it did not do for a mere newcomer.
    near->transform().SetPosition({14, 0, 40});
    app.Step();
    ASSERT_EQ(gm->DangerousMonsters().size(), 1u);
    EXPECT_EQ(Targets(tower), (std::vector<BaseCharacterController*>{near}));
    EXPECT_TRUE(tower->IsAttacking());
}

TEST_F(StationaryTest, ADangerousMonsterOutOfRangeLeavesTheTowerOnWhatItCanReach) {
    // From z 44 with a range of 4, the monster at z 47 is about 3 units away and the one at z 36
    // about 8. The second is dangerous but cannot be reached, so switching to it would leave the
    // tower without a target it can hit.
    auto* tower = Place(kTowerId, Define::CharacterType::Tower, {12.35f, 0, 44}, 4);
    MakeCastle();
    MonsterController* inRange = Standing({12, 0, 47});
    app.Step();
    Standing({12, 0, 36});  // in the zone, out of the tower's reach
    app.Step();
    ASSERT_EQ(gm->DangerousMonsters().size(), 1u);
    EXPECT_EQ(Targets(tower), (std::vector<BaseCharacterController*>{inRange}));
}

TEST_F(StationaryTest, AttackSpeedEffectsRetimeTheAttackAndOthersDoNot) {
    auto* hero = Place(kHeroId, Define::CharacterType::Hero, {12.35f, 0, 34}, 8, 0.5f);
    Standing({12, 0, 40});
    app.Step();
    EXPECT_FLOAT_EQ(hero->timeWaitToAttack(), 1);
    Afflict(hero, Effect("DEF", 50, 5));
    EXPECT_FLOAT_EQ(hero->timeWaitToAttack(), 1);
    // A bonus of 300 percent raises the speed from 0.5 to 2, so a cycle lasts 0.5 s. The 1 s clip
    // has to play at double speed and the earlier pause of 2 - 1 = 1 s falls to 0.
    Afflict(hero, Effect("ATKSpeed", 300, 5));
    EXPECT_FLOAT_EQ(hero->timeWaitToAttack(), 0);
    EXPECT_FLOAT_EQ(hero->animator()->speed(), 2);
}

TEST_F(StationaryTest, BattleEndReturnsTheUnitToIdleWithItsEffectsOff) {
    auto* hero = Place(kHeroId, Define::CharacterType::Hero, {12.35f, 0, 34}, 8);
    Standing({12, 0, 40});
    app.Step();
    Afflict(hero, Effect("ATK", 50, 100));
    ASSERT_TRUE(hero->IsAttacking());
    // The monster is still standing in range, so the empty list and the idle state come from the
    // end of the battle and not from a lost target.
    FinishBattle(Define::BattleEndStatus::Lose);
    EXPECT_EQ(hero->currentState(), State::Idle);
    EXPECT_TRUE(hero->SkillEffectManager()->managedEffects().empty());
    EXPECT_TRUE(hero->EnemiesInAttackRange().empty());
    EXPECT_FLOAT_EQ(hero->StatsModule()->EffectBonusStats.ATK, 0);
}

TEST_F(StationaryTest, CastleArcherStartsItsAttackAnimationWithinASecond) {
    // The delay before an archer's animation is random, so the seed is fixed to make the run
    // repeatable.
    engine::Random::Default().SetSeed(3);
    auto* archer = Place<CastleArcherController>(kArcherId, Define::CharacterType::CastleArcher,
                                                 {12.35f, 0, 34}, 8);
    Standing({12, 0, 40});
    app.Step();
    // For an archer, being in the attack state and playing the attack are two steps: the state
    // changes at once, while the Attack flag waits for the pending start. The extra 0.05 s below
    // leaves room for a delay of nearly a full second.
    EXPECT_TRUE(archer->IsAttacking());
    EXPECT_TRUE(archer->HasPendingStart());
    EXPECT_FALSE(archer->animator()->GetBool("Attack"));
    app.StepSeconds(1.05);
    EXPECT_TRUE(archer->animator()->GetBool("Attack"));
    EXPECT_FALSE(archer->HasPendingStart());
}

TEST_F(StationaryTest, CastleArcherLeavingTheAttackEarlyNeverStartsIt) {
    engine::Random::Default().SetSeed(11);
    auto* archer = Place<CastleArcherController>(kArcherId, Define::CharacterType::CastleArcher,
                                                 {12.35f, 0, 34}, 8);
    MonsterController* m = Standing({12, 0, 40});
    app.Step();
    ASSERT_TRUE(archer->HasPendingStart());
    // The target leaves while the start is still pending. Waiting 1.2 s outlasts the longest
    // delay, so a start that had not been cancelled would show up as the Attack flag on an idle
    // archer.
    m->transform().SetPosition({12, 0, 60});
    app.Step();
    EXPECT_EQ(archer->currentState(), State::Idle);
    app.StepSeconds(1.2);
    EXPECT_FALSE(archer->animator()->GetBool("Attack"));
}

TEST_F(StationaryTest, NonAttackingUnitDropsItsEffectsAtBattleEnd) {
    // This unit gets neither an animator nor ranged data, and its Init must do without them.
    engine::GameObject* go = engine::GameObject::Create("Support");
    auto* unit = go->AddComponent<CharacterNotAttackController>();
    unit->Init(Record(kHeroId, Define::CharacterType::Hero, 8), Define::CharacterType::Hero);
    EXPECT_EQ(unit->AttackModule(), nullptr);
    Afflict(unit, Effect("ATK", 50, 100));
    EXPECT_FLOAT_EQ(unit->StatsModule()->EffectBonusStats.ATK, 50);
    FinishBattle(Define::BattleEndStatus::Win);
    EXPECT_TRUE(unit->SkillEffectManager()->managedEffects().empty());
    EXPECT_FLOAT_EQ(unit->StatsModule()->EffectBonusStats.ATK, 0);
}

TEST_F(StationaryTest, InitFailsWithoutAnAttackClipOrRangedData) {
    // Each half leaves out one thing: this object has the Attack clip but no ranged data, the
    // second has complete ranged data but no Attack clip.
    engine::GameObject* noData = engine::GameObject::Create("NoData");
    noData->AddComponent<engine::Animator>(ShooterAnimator());
    EXPECT_THROW(noData->AddComponent<CharacterNotMoveController>()->Init(
                     Record(kHeroId, Define::CharacterType::Hero, 8), Define::CharacterType::Hero),
                 std::runtime_error);

    engine::GameObject* noClip = engine::GameObject::Create("NoClip");
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddClip({"Idle", 1, true, {}});
    c->AddState("Idle", "Idle");
    noClip->AddComponent<engine::Animator>(c);
    auto* data = noClip->AddComponent<RangedAttackData>();
    data->PrfBullet = BulletPrefabs::ArrowTemplate();
    data->FirePoint = engine::GameObject::Create("FirePoint", noClip);
    // Caught by hand instead of with EXPECT_THROW because the message matters here: it must name
    // the missing clip, which also shows that Init did not fail for another reason.
    try {
        noClip->AddComponent<CharacterNotMoveController>()->Init(
            Record(kHeroId, Define::CharacterType::Hero, 8), Define::CharacterType::Hero);
        FAIL() << "no Attack clip";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot find animation clip: Attack");
    }
}

}  // namespace
}  // namespace ramparion::battle_test
