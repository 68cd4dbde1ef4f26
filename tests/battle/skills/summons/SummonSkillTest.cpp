/*
 * Casts summon skills from units on their places and follows the summoned units from their arrival
 * to their death or the end of the battle. A cast reads its numbers from the skill tables, the
 * invoker brings the units in over several frames, and gm lists the living ones, which the tests
 * read through Units() and AwaitUnits(). Tests that loop over cases share one scene, so each round
 * ends the battle, clears the lists and destroys its summoner before the next.
 */
#include "battle/skills/summons/SummonSkills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/attack/SkillMeleeWeapon.h"
#include "battle/controllers/CastlePrefabs.h"
#include "battle/skills/SkillFactory.h"
#include "battle/skills/SkillSceneSupport.h"
#include "battle/spawning/SummonUnitInvoker.h"
#include "data/config/Define/GameLayer.h"

namespace ramparion::battle_test {
namespace {

using CT = Define::CharacterType;
using CS = Define::CharacterSkill;

// Counts how often its object is torn down. The pointer must be set before the object goes, and
// the counter it points to must outlive it.
struct DestroyCounter : engine::Component {
    int* count = nullptr;
    void OnDestroy() override { ++*count; }
};

// Summoners on their places of a battlefield with the shipped skill and character tables, the
// units' templates by address, a recording HP-bar manager and the summon invoker.
class SummonSkillTest : public SkillScene {
  protected:
    // Character ids for Summoner(); the numbers in the lists passed along with them are skill ids.
    static constexpr int32_t kKnight = 9, kKaratekan = 11, kFairy = 12, kBarrack = 31;

    SummonSkillTest() {
        CharacterPrefabs::Register(app.Service<engine::AssetRegistry>(), Config().CharacterSO,
                                   Config().CastleSO);
        gm->SetMonsterSpawner(spawner);
        // The invoker is reached through a shared instance, so each test binds it to its own gm
        // before any cast.
        SummonUnitInvoker::Instance().Init(*gm);
        bars = engine::GameObject::Create("HPBars")->AddComponent<RecordingHPBarManager>();
        // The access variables are shared in the same way; the recorder set here receives the HP
        // bars that units ask for.
        GameAccessVariable::Instance().HPBarManager = bars;
    }

    BaseCharacterController* Summoner(int32_t id, std::vector<int32_t> skills) {
        return OnPlace(id, std::move(skills));
    }

    // Returns the first summon skill among the unlocked ones, or null. The module owns the skill,
    // so the pointer is good only while the summoner lives.
    static BaseSummonSkill* SummonOf(BaseCharacterController* summoner) {
        for (const auto& skill : summoner->SkillManagerModule()->UnlockedSkills())
            if (auto* summon = dynamic_cast<BaseSummonSkill*>(skill.get())) return summon;
        return nullptr;
    }

    // Takes a snapshot of raw pointers: fetch it again after a death or a step that may remove
    // units. An entry that is gone, or is not a walker, fails the cast and is skipped.
    std::vector<CharacterCanMoveController*> Units() const {
        std::vector<CharacterCanMoveController*> units;
        for (const auto& u : gm->AliveSummonees())
            if (auto* walker = dynamic_cast<CharacterCanMoveController*>(u.get()))
                units.push_back(walker);
        return units;
    }

    // Steps until `count` units stand on the field; the battle time each one came at.
    std::vector<double> AwaitUnits(size_t count, double maxSeconds = 5) {
        // Units arriving in the same frame share one time. On a timeout the list is shorter than
        // asked for, so callers assert its size. If enough units already stand there, no step runs
        // and the list is empty.
        std::vector<double> times;
        double end = app.time().time() + maxSeconds;
        while (gm->AliveSummonees().size() < count && app.time().time() < end) {
            app.Step();
            while (times.size() < gm->AliveSummonees().size()) times.push_back(app.time().time());
        }
        return times;
    }

    RecordingHPBarManager* bars = nullptr;
};

TEST_F(SummonSkillTest, TheFactoryBuildsEachSummonWithItsUnit) {
    struct Case {
        int32_t summoner;
        std::vector<int32_t> skills;
        int32_t unit;
        Define::SkillActivateType type;
    };
    using AT = Define::SkillActivateType;
    // Summoners 15 and 12 appear twice: the add-on 84 or 71 leaves the unit the same but turns the
    // skill from Active to OnStartActive.
    const Case cases[] = {
        {kKnight, {50}, 36, AT::Active},           {10, {56}, 37, AT::Active},
        {kKaratekan, {61}, 38, AT::Active},        {15, {80}, 39, AT::Active},
        {15, {80, 84}, 39, AT::OnStartActive},     {kFairy, {66}, 40, AT::Active},
        {kFairy, {66, 71}, 40, AT::OnStartActive}, {kBarrack, {120}, 41, AT::AutoActive}};
    for (const Case& c : cases) {
        SCOPED_TRACE("summoner " + std::to_string(c.summoner));
        BaseSummonSkill* skill = SummonOf(Summoner(c.summoner, c.skills));
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->SummonUnitId(), c.unit);
        EXPECT_EQ(skill->ActivateType, c.type);
        EXPECT_NE(skill->prfSummonUnit, nullptr) << "the unit's template is loaded";
    }
}

TEST_F(SummonSkillTest, UnitsComeApartWithTheSummonersStatsRaisedByTheSkill) {
    // Holy Knight with its add-on: 3 units, "HP" 20, "Lifetime" 30.
    BaseCharacterController* knight = Summoner(kKnight, {50, 53});
    // Set after the knight is placed but before the cast, which is when these values are taken up.
    SetValue(50, "ATK", "50");
    SetValue(50, "CritRateFlat", "7");
    knight->SkillManagerModule()->CastActiveDirectSkill();
    std::vector<double> times = AwaitUnits(3);
    ASSERT_EQ(times.size(), 3u);
    // Units come 0.75 s apart, give or take the frame they land on. The third is measured from the
    // first, so a drift would show.
    EXPECT_NEAR(times[1] - times[0], 0.75, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(times[2] - times[0], 1.5, 1.0 / 60 + 1e-6);

    const StatsModule& summoner = *knight->StatsModule();
    for (CharacterCanMoveController* unit : Units()) {
        EXPECT_EQ(unit->CharacterId, 36);
        EXPECT_EQ(unit->CharacterType, CT::SummonUnit);
        const StatsModule& stats = *unit->StatsModule();
        // "HP" and "ATK" are percentages on top of the summoner's values: 20 gives a factor of 1.2
        // and 50 a factor of 1.5. "CritRateFlat" is added as it is, so 7 means 7 points more.
        EXPECT_FLOAT_EQ(stats.FullHP(), summoner.FullHP() * 1.2f);
        EXPECT_FLOAT_EQ(stats.SelfStats.ATK, summoner.DMG() * 1.5f);
        EXPECT_FLOAT_EQ(stats.SelfStats.CritRate, summoner.CritRate() + 7);
        EXPECT_FLOAT_EQ(stats.lifeTime(), 30);
        EXPECT_EQ(unit->gameObject()->layer(), CharacterPrefabs::kSummonUnitLayer);
        // On the castle's side of the lane, and kept in it: a unit summoned into a running
        // battle has missed the start that gives the walkers their lane.
        EXPECT_FLOAT_EQ(unit->transform().position().z, 34.06f);
        EXPECT_EQ(unit->MovementModule()->moveBorders.size(), 4u);
    }
}

TEST_F(SummonSkillTest, ALongLifeMakesAnImmortalUnitOutOfSightAndAShortOneGetsABarAndLeaves) {
    struct Case {
        const char* lifetime;
        bool immortal;
    };
    // 3600 still counts as a limited life and 3601 no longer does, so the two values pin the
    // border; 30 is short enough to watch to its end.
    for (const Case& c : {Case{"3601", true}, Case{"3600", false}, Case{"30", false}}) {
        SCOPED_TRACE(std::string("Lifetime ") + c.lifetime);
        SetValue(66, "Lifetime", c.lifetime);
        // The recorder lives through all rounds, so the bars of the round before must go.
        bars->added.clear();
        BaseCharacterController* fairy = Summoner(kFairy, {66});
        fairy->SkillManagerModule()->CastActiveDirectSkill();
        ASSERT_EQ(AwaitUnits(1).size(), 1u);
        CharacterCanMoveController* unit = Units()[0];
        engine::Ref<CharacterCanMoveController> ref(unit);
        const int layer = unit->gameObject()->layer();
        if (c.immortal) {
            EXPECT_EQ(layer, static_cast<int>(Define::GameLayer::SummonUnitNeverdie));
            EXPECT_TRUE(bars->added.empty());
            EXPECT_FALSE(unit->StatsModule()->LifeTimeLimited());
        } else {
            EXPECT_EQ(layer, CharacterPrefabs::kSummonUnitLayer);
            ASSERT_EQ(bars->added.size(), 1u);
            EXPECT_EQ(bars->added[0].type, CT::SummonUnit);
            EXPECT_FLOAT_EQ(bars->added[0].hp, unit->StatsModule()->FullHP());
        }
        if (std::string(c.lifetime) == "30") {
            // Nothing hits it: it dies of age after its 30 s, not before.
            const double born = app.time().time();
            // The unit may be destroyed within a step, so the Ref is asked before its stats are
            // read.
            StepUntil([&] { return !ref || !ref->StatsModule()->IsAlive(); }, 40);
            EXPECT_NEAR(app.time().time() - born, 30, 0.1);
            EXPECT_TRUE(gm->AliveSummonees().empty());
        } else {
            app.StepSeconds(2);
            EXPECT_EQ(gm->AliveSummonees().size(), 1u);
            // A limited life drains HP, so after 2 s the unit with 3600 s is already below full
            // HP, while the immortal one has lost nothing.
            EXPECT_EQ(unit->StatsModule()->HP() == unit->StatsModule()->FullHP(), c.immortal);
        }
        // Order matters: the battle's end dismisses the unit, the step carries that out, and only
        // then are the lists cleared and the summoner removed for the next round.
        EndBattleNow();
        app.Step();
        EXPECT_FALSE(ref) << "a summoned unit goes at the battle's end";
        gm->ClearBattleLists();
        engine::Destroy(fairy->gameObject());
        app.Step();
    }
}

TEST_F(SummonSkillTest, KarakunReplacesEveryDeadUnitOnlyWithChance) {
    struct Case {
        const char* chance;  // of the revive add-on; empty: the rows hold none
        size_t replacements;
    };
    for (const Case& c : {Case{"100", 2}, Case{"", 0}}) {
        SCOPED_TRACE(std::string("Chance ") + c.chance);
        // The base row's own chance is taken out, so the add-on's value alone decides whether a
        // dead unit is replaced.
        SetValue(61, "Chance", "");
        SetValue(64, "Chance", c.chance);
        BaseCharacterController* karatekan = Summoner(kKaratekan, {61, 64});
        // With a single unit the field is empty after its death, so a unit found there later must
        // be its replacement.
        SetValue(61, "SummoneeCount", "1");
        karatekan->SkillManagerModule()->CastActiveDirectSkill();
        ASSERT_EQ(AwaitUnits(1).size(), 1u);
        size_t replaced = 0;
        for (int death = 0; death < 2; ++death) {
            std::vector<CharacterCanMoveController*> units = Units();
            ASSERT_EQ(units.size(), 1u);
            // Far more damage than any HP here, so one hit kills whatever the unit's stats are.
            units[0]->StatsModule()->TakeDMG(1e12f, Define::Elemental::None);
            // The dead unit leaves the list within the call, before any step; the replacement
            // arrives only in the frames that follow.
            EXPECT_TRUE(gm->AliveSummonees().empty());
            app.Step();
            app.Step();
            if (gm->AliveSummonees().size() == 1) ++replaced;
            // Without a replacement there is no second unit to kill, and the assertion at the top
            // of the loop would fail.
            if (replaced == 0) break;
        }
        EXPECT_EQ(replaced, c.replacements);
        EndBattleNow();
        gm->ClearBattleLists();
        engine::Destroy(karatekan->gameObject());
        app.StepSeconds(1.5);
    }
}

TEST_F(SummonSkillTest, ADeadUnitClearedAtTheBattleEndGoesOnceAndIsListedNoMore) {
    // Two units, so that one is still alive when the other dies and the battle's end has both a
    // dying and a living one to clear.
    SetValue(61, "SummoneeCount", "2");
    SetValue(64, "Chance", "100");
    BaseCharacterController* karatekan = Summoner(kKaratekan, {61, 64});
    karatekan->SkillManagerModule()->CastActiveDirectSkill();
    ASSERT_EQ(AwaitUnits(2).size(), 2u);
    CharacterCanMoveController* dying = Units()[0];
    int teardowns = 0;
    // The Ref only tells that the object is gone. The counter also shows whether its death and the
    // battle's end tore it down twice.
    dying->gameObject()->AddComponent<DestroyCounter>()->count = &teardowns;
    engine::Ref<CharacterCanMoveController> ref(dying);

    // It dies; the battle ends in the same frame, inside its death animation.
    dying->StatsModule()->TakeDMG(1e12f, Define::Elemental::None);
    // The dead unit is off the list already, while its object is still playing the death
    // animation.
    ASSERT_EQ(gm->AliveSummonees().size(), 1u);
    EndBattle(Define::BattleEndStatus::GiveUp);
    EXPECT_TRUE(gm->AliveSummonees().empty());
    // Runs past the end of the death animation, the moment at which the death itself would remove
    // the object.
    app.StepSeconds(CharacterPrefabs::kDieClipLength + 0.5);
    EXPECT_FALSE(ref);
    EXPECT_EQ(teardowns, 1) << "destroyed once";
    // The replacement its death asked for was still waiting: it never comes.
    EXPECT_TRUE(gm->AliveSummonees().empty());
    // Searching the world by name also finds a unit that was created without being listed.
    EXPECT_EQ(app.world().FindByName("Karakun(Clone)"), nullptr);
}

TEST_F(SummonSkillTest, SummonsStillWaitingAtTheBattleEndNeverCome) {
    BaseCharacterController* barrack = Summoner(kBarrack, {120});
    barrack->SkillManagerModule()->CastAutoActiveSkill();
    // Stops at the first unit, while the others of the same cast are still waiting for their turn.
    ASSERT_EQ(AwaitUnits(1).size(), 1u);
    EndBattle(Define::BattleEndStatus::GiveUp);
    // Three seconds would be time enough for several more units at the usual spacing of 0.75 s.
    app.StepSeconds(3);
    EXPECT_TRUE(gm->AliveSummonees().empty());
    EXPECT_EQ(app.world().FindByName("Militia(Clone)"), nullptr);
}

TEST_F(SummonSkillTest, ACastWithoutALifetimeSummonsNothingAndOneWithoutACountNone) {
    BaseCharacterController* barrack = Summoner(kBarrack, {120});
    SetValue(120, "Lifetime", "");
    // The lifetime is needed before any unit is asked for, so the cast throws and nothing is left
    // waiting; the 2 s that follow would reveal a late arrival.
    EXPECT_THROW(barrack->SkillManagerModule()->CastAutoActiveSkill(), std::out_of_range);
    app.StepSeconds(2);
    EXPECT_TRUE(gm->AliveSummonees().empty());

    SetValue(120, "Lifetime", "15");
    // A missing count is no error: the cast goes through and asks for no units.
    SetValue(120, "SummoneeCount", "");
    BaseCharacterController* other = Summoner(kBarrack, {120});
    other->SkillManagerModule()->CastAutoActiveSkill();
    app.StepSeconds(2);
    EXPECT_TRUE(gm->AliveSummonees().empty());
}

TEST_F(SummonSkillTest, ACastIsWantedForABossOrTheWallElseForEnoughMonsters) {
    BaseSummonSkill* skill = SummonOf(Summoner(kKnight, {50}));
    // Counts the yes answers out of 200, which separates never (0), by chance (in between) and
    // surely (200).
    auto passes = [&] {
        int n = 0;
        for (int i = 0; i < 200; ++i) n += skill->CanCastNow();
        return n;
    };
    EXPECT_EQ(passes(), 0) << "no monsters";
    // One grunt, four more 2 s later, a boss 4 s in.
    std::vector<GameData::MonsterSpawnUnit> wave{{kGrunt, 1, 0}};
    for (int i = 0; i < 4; ++i) wave.push_back({kGrunt, 1, 2});
    wave.push_back({kBoss, 1, 4});
    CacheWave(1, wave);
    spawner->StartSpawnMonsters(1, 0);
    StepUntil([&] { return spawner->NumAliveMonsters() == 1; }, 1);
    const int one = passes();
    // One grunt leaves the answer to chance. With 200 tries, all yes or all no is very unlikely
    // unless the chance is close to 1 or 0.
    EXPECT_GT(one, 0);
    EXPECT_LT(one, 200);
    StepUntil([&] { return spawner->NumAliveMonsters() == 5; }, 3);
    EXPECT_EQ(passes(), 200) << "five alive";
    StepUntil([&] { return spawner->BossMonsterExists(); }, 3);
    // Works on a copy, because each kill changes the spawner's list.
    std::vector<engine::Ref<MonsterController>> alive = spawner->AliveMonsters();
    for (const auto& m : alive)
        if (m && !m->IsBoss()) Kill(m.get());
    // With the grunts dead only one monster is left, too few to be sure of a yes by number, so the
    // boss alone must account for the 200.
    ASSERT_EQ(spawner->NumAliveMonsters(), 1);
    EXPECT_EQ(passes(), 200) << "a boss alone";
}

TEST_F(SummonSkillTest, UnitsInheritTheSummonersMeleeUpgrades) {
    // Skill 50 does the summoning and 55 is the melee upgrade; the unit must take over 55 but not
    // 50, or it could summon in turn.
    BaseCharacterController* knight = Summoner(kKnight, {50, 55});
    knight->SkillManagerModule()->CastActiveDirectSkill();
    ASSERT_EQ(AwaitUnits(2).size(), 2u);
    for (CharacterCanMoveController* unit : Units()) {
        const auto& skills = unit->SkillManagerModule()->UnlockedSkills();
        ASSERT_EQ(skills.size(), 1u) << "only the inheritable Ice Knight";
        EXPECT_EQ(skills[0]->SkillId, CS::Knight_IceKnight_55);
        // The unit owns its own instance of the skill rather than sharing the knight's, so the
        // upgrade works from the unit that strikes.
        EXPECT_EQ(skills[0]->Owner.get(), unit);
        EXPECT_NE(dynamic_cast<const SkillMeleeWeapon*>(unit->attackModule()->Weapon.get()),
                  nullptr)
            << "it hits with the Ice Knight's weapon";
    }
}

}  // namespace
}  // namespace ramparion::battle_test
