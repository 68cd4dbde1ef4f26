/*
 * Controller tests get units that can move, sense and hit each other without any screen, and are
 * advanced frame by frame. The constructor prepares the monster table and a running battle;
 * castle, leaders and monsters are added by the test through the Make and Spawn helpers. Effects
 * are built and applied through separate helpers, so a test can keep hold of the effect. Waiting
 * is done in game time and gives up quietly at a limit, so the caller has to check the state it
 * waited for.
 */
#pragma once
// A headless battlefield for the controller tests: physics, a battle manager that is going on,
// the castle model where the castle manager puts it, monsters from their templates with the
// spawner's lane borders, and recording stand-ins for the screen's HP bars.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/GameManager.h"
#include "battle/controllers/CastleController.h"
#include "battle/controllers/CastlePrefabs.h"
#include "battle/monsters/MonsterController.h"
#include "battle/monsters/MonsterPrefabs.h"
#include "battle/skills/SkillHelper.h"
#include "battle/skills/TimedEffectAttributeBoost.h"
#include "battle/ui/IHPBarManager.h"
#include "battle/ui/IHomeUI.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "framework/DmgTaken.h"
#include "framework/EffectAddRemove.h"
#include "framework/SingletonObserver.h"

namespace ramparion::battle_test {

class RecordingHPBarManager : public IHPBarManager {
  public:
    void AddObject(engine::GameObject* character, float hp,
                   Define::CharacterType characterType) override {
        // The instance id is stored in place of the pointer, so an entry can still be compared
        // after its object has been destroyed.
        added.push_back({character->GetInstanceID(), hp, characterType});
    }
    struct Entry {
        int64_t id;
        float hp;
        Define::CharacterType type;
    };
    std::vector<Entry> added;
};

class RecordingBossBar : public IBossHPBar {
  public:
    // The start value is the current HP and not the maximum, so a bar can open partly filled.
    void Init(engine::GameObject* c, float maxValue, float currentValue, float offsetY) override {
        character = c;
        max = maxValue;
        value = currentValue;
        offset = offsetY;
    }
    // Forwards to the shorter form and then adds the title. The shorter form leaves title alone,
    // so a name from an earlier call would remain.
    void Init(engine::GameObject* c, float maxValue, float currentValue, float offsetY,
              const std::string& bossName) override {
        Init(c, maxValue, currentValue, offsetY);
        title = bossName;
    }
    void SetValue(float v) override { value = v; }
    // Nothing is clamped: the sum may fall below 0 or rise above max, and a test sees just what
    // the caller sent.
    void AddValue(float v) override { value += v; }
    float GetCurrentSliderValue() const override { return value; }
    void AddMaxValue(float v) override { max += v; }
    void ChangeMaxValue(float v) override { max = v; }

    engine::GameObject* character = nullptr;
    // The offset starts at -1 so that a bar that was never set up can be told from one given an
    // offset of 0.
    float max = 0, value = 0, offset = -1;
    std::string title;
};

class RecordingHomeUI : public IHomeUI {
  public:
    // Null until a test assigns bar, which stands for a screen without a boss bar.
    IBossHPBar* bossHPBar() const override { return bar.get(); }
    engine::Ref<RecordingBossBar> bar;
};

// Monster rows: melee grunts, a shooter, a boss and the wall, with flat formulas.
struct MonsterRowSpec {
    // Stats are text because the table holds formulas: the wall's "2000+300*level" comes to 2300
    // at level 1 and 2900 at level 3, while the others do not vary with level.
    int32_t id;
    const char* name;
    Define::MonsterQuality quality;
    const char* hp;
    const char* moveSpeed;
    const char* atkRange;
    const char* atkSpeed;
};

class BattleScene : public BattleTest {
  protected:
    static constexpr int32_t kGrunt = 1;
    static constexpr int32_t kLongRangeGrunt = 2;
    static constexpr int32_t kShooter = 3;
    static constexpr int32_t kShortReach = 5;
    static constexpr int32_t kBoss = 16;
    static constexpr int32_t kWall = 21;

    BattleScene() {
        app.Service<engine::PhysicsWorld>();
        std::vector<MonsterSO::Row> rows;
        // The grunts differ in reach alone, 0.61, 1.5 and 6, so a change in their behaviour can be
        // traced to attack range. The wall has speed 0.
        for (const MonsterRowSpec& s : std::vector<MonsterRowSpec>{
                 {kGrunt, "Grunt", Define::MonsterQuality::Normal, "100", "5", "1.5", "1"},
                 {kLongRangeGrunt, "Lancer", Define::MonsterQuality::Normal, "100", "5", "6", "1"},
                 {kShortReach, "Crawler", Define::MonsterQuality::Normal, "100", "5", "0.61", "1"},
                 {kShooter, "Shooter", Define::MonsterQuality::Normal, "100", "5", "4", "1"},
                 {kBoss, "Boss", Define::MonsterQuality::Boss, "10000", "5", "2.5", "0.5"},
                 {kWall, "Colony Wall", Define::MonsterQuality::Wall, "2000+300*level", "0", "1",
                  "1"}}) {
            MonsterSO::Row r;
            r.Id = s.id;
            r.Name = s.name;
            r.Quality = s.quality;
            r.ATK = "10";
            r.ATKSpeed = s.atkSpeed;
            r.CritRate = "0";
            r.CritDMG = "0";
            // Both HP formulas get the same text, so the result does not depend on which of them
            // is used.
            r.HP = r.HP2 = s.hp;
            r.DEF = "0";
            // With no defence and no resistance, a hit is not reduced by the target, which keeps
            // expected HP simple to work out.
            r.ResistBerum = r.ResistCendis = r.ResistOcus = r.ResistThera = "0";
            r.MoveSpeed = s.moveSpeed;
            r.ATKRange = s.atkRange;
            r.DiamondDropRate = r.DiamondDrop = r.GoldDrop = r.XPDrop = "0";
            r.OnDeserialized();
            rows.push_back(r);
            // Each row also gets a lab entry under its id, so the constructor covers every monster
            // that Spawn can be asked for.
            state.lab[s.id] = GameData::MonsterInLab{};
        }
        Config().MonsterSO.SetRows(rows);
        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameAccessVariable::Instance().GameManager = gm;
        gm->battleMode = BattleMode::Normal;
        // The battle is already running, so units may act from the first frame without a start
        // sequence.
        gm->SetBattleState(BattleState::GoingOn);
    }
    // These two observers are shared across tests; resetting them keeps listeners of one scene
    // from hearing the next.
    ~BattleScene() override {
        SingletonObserver<DmgTaken>::ResetForTest();
        SingletonObserver<EffectAddRemove>::ResetForTest();
    }

    // Builds the castle without a castle manager. Nothing else is set up for it, so a test that
    // needs one calls this before spawning monsters that should head for it.
    CastleController* MakeCastle(float hp = 1000) {
        engine::GameObject* go = CastlePrefabs::BuildCastle(1, nullptr);
        go->transform().SetPosition(CastlePrefabs::kCastlePosition);
        auto* castle = go->GetComponent<CastleController>();
        GameData::Character record;
        record.Id = 35;
        record.Type = Define::CharacterType::Castle;
        record.HP = hp;
        castle->Init(record);
        // Set after Init, so whoever finds the castle through the global gets one that already has
        // its HP.
        GameAccessVariable::Instance().CastleController = castle;
        return castle;
    }

    // A player unit the monsters sense and hit: a body on the leader layer.
    TestUnit* MakeLeader(engine::Vector3 at, float hp = 1000) {
        CharacterRecord record;
        record.Type = Define::CharacterType::Leader;
        record.HP = hp;
        TestUnit* u = MakeUnit(record, 9, false, "Leader");
        // The collider gives the unit a body that physics queries can hit; the layer passed above
        // decides who looks for it.
        u->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        u->transform().SetPosition(at);
        return u;
    }

    // The object is placed and turned before Init, so the controller starts from its final
    // position. The castle preference and the borders are set after Init and before the first
    // frame is stepped.
    MonsterController* Spawn(int32_t id, engine::Vector3 at, bool castlePreferred = true,
                             int32_t level = 1) {
        engine::GameObject* go = MonsterPrefabs::BuildMonster(id, nullptr);
        go->transform().SetPosition(at);
        go->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
        auto* m = go->GetComponent<MonsterController>();
        m->Init(id, level);
        m->CastlePerferred = castlePreferred;
        // The borders span 33.6 to 53 from left to right, 19.4 wide, and 8.4 to 16.4 from far to
        // near, 8 deep. Near is the larger number of its pair.
        m->MovementModule()->SetMoveBorders({{MoveDirection::Left, 33.6f},
                                             {MoveDirection::Right, 53},
                                             {MoveDirection::Near, 16.4f},
                                             {MoveDirection::Far, 8.4f}});
        return m;
    }

    // Without a key, the attribute's name serves as one. Passing a key lets a test give two
    // effects on the same attribute separate identities.
    static TimedEffectAttributeBoostPtr Effect(const std::string& attribute, float change,
                                               float seconds, const std::string& key = "") {
        return std::make_shared<TimedEffectAttributeBoost>(key.empty() ? attribute : key, attribute,
                                                           change, seconds);
    }

    // The way a skill's side effects reach a unit.
    static void Afflict(BaseCharacterController* unit, const TimedEffectAttributeBoostPtr& e) {
        // The list is local and lasts only for this call, but the effect is shared, so the test's
        // own pointer still refers to the one that was applied.
        std::vector<TimedEffectAttributeBoostPtr> effects{e};
        SkillHelper::ApplySideEffects(unit, &effects);
    }

    // Ends the battle the way a death or the pause popup does, and lets the end run its course.
    void FinishBattle(Define::BattleEndStatus status) {
        // The task is not awaited; the battle state shows the progress instead. This counts on the
        // state being Ended by the time ExitBattle hands back its task, and waits up to 5 seconds
        // for it to change.
        gm->ExitBattle(status).Forget();
        StepUntil([&] { return gm->BattleState() != BattleState::Ended; }, 5);
    }

    // The condition is tested before the first step, so one that already holds runs no frame.
    // Reaching the limit raises no failure.
    void StepUntil(const std::function<bool()>& done, double maxSeconds = 20) {
        // The limit is measured on the app's own clock, which the steps move forward, so a slow
        // machine does not shorten the wait.
        double end = app.time().time() + maxSeconds;
        while (!done() && app.time().time() < end) app.Step();
    }

    GameManager* gm = nullptr;
};

}  // namespace ramparion::battle_test
