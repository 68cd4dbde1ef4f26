/*
 * Checks how a unit's skill module builds its skills from the saved list, casts them, passes them
 * on to summons and switches passive effects on and off. The fixture registers probe skills with
 * the static SkillFactory and stores skill ids in the saved state; ReloadUnlockedSkills then
 * builds them. The probes write each use, destroy, apply and publish to one journal, so most tests
 * compare the journal with the exact expected sequence. The factory entries and the journal
 * pointer outlive a test, so the fixture must clear both.
 */
#include "battle/skills/SkillManagerModule.h"

#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "battle/skills/BasePassiveAttributeBoostSkill.h"
#include "battle/skills/BasePassiveWeaponUpgradeSkill.h"
#include "battle/skills/DummySkill.h"
#include "battle/skills/IAimedSkill.h"
#include "battle/skills/SkillFactory.h"
#include "battle/skills/SkillTestSupport.h"

namespace ramparion::battle_test {
namespace {

using AT = Define::SkillActivateType;
using AST = Define::SkillActivateSubType;
using CS = Define::CharacterSkill;

// Probe objects are created by the factory and cannot be handed the fixture, so they reach its
// journal through this pointer. It is null outside a test, and Note then drops the line.
std::vector<std::string>* g_journal = nullptr;

void Note(const std::string& line) {
    if (g_journal) g_journal->push_back(line);
}

// Writes its casts and destroys to the journal; answers CanCastNow from a flag.
class ProbeSkill : public BaseSkillController, public IAimedSkill {
  public:
    using BaseSkillController::BaseSkillController;
    bool castable = true;
    bool inheritable = false;
    engine::Vector3 target{};
    bool CanBeInherited() const override { return inheritable; }
    // The copy constructor carries over the flags and also the owner, so whoever clones a skill
    // for another unit must set the new owner afterwards.
    std::shared_ptr<BaseSkillController> Clone() const override {
        auto copy = std::make_shared<ProbeSkill>(*this);
        return copy;
    }
    bool CanCastNow() override { return castable; }
    void Use() override { Note("use " + std::to_string(int(SkillId))); }
    void Destroy() override { Note("destroy " + std::to_string(int(SkillId))); }
    // The point is stored and not written to the journal; tests read it from the skill.
    void SetTargetPosition(engine::Vector3 p) override { target = p; }
};

// A swap that stacks: apply pushes its key on the target's list, remove pops it back off.
class StackUpgrade : public WeaponUpgrade {
  public:
    using WeaponUpgrade::WeaponUpgrade;
    void Apply(BaseCharacterController& t) override {
        Note("apply " + Key + " on " + t.gameObject()->name());
    }
    void Remove(BaseCharacterController& t) override {
        Note("remove " + Key + " on " + t.gameObject()->name());
    }
    // The clone keeps the key, so its journal lines look the same as those of the original.
    std::shared_ptr<WeaponUpgrade> Clone() const override {
        return std::make_shared<StackUpgrade>(Key, Metas);
    }
};

class ProbeWeaponSkill : public BasePassiveWeaponUpgradeSkill {
  public:
    using BasePassiveWeaponUpgradeSkill::BasePassiveWeaponUpgradeSkill;
    PassiveWeaponUpgradePtr GeneratePassiveWeaponUpgrade() override {
        // The key holds the numeric skill id, giving "skill:11" and "skill:12", so the journal
        // tells the two upgrades apart.
        return std::make_shared<PassiveWeaponUpgrade>(
            std::make_shared<StackUpgrade>("skill:" + std::to_string(int(SkillId)), SkillMetas{}));
    }
    std::vector<BaseCharacterController*> FindTargets() override { return {Owner.get()}; }
};

class ProbeBoostSkill : public BasePassiveAttributeBoostSkill {
  public:
    using BasePassiveAttributeBoostSkill::BasePassiveAttributeBoostSkill;
    // Two topics let the test see that each boost is published once per topic.
    std::vector<PassiveAttributeBoostTopic> FindTargetTopics() const override {
        return {{TopicCategory::ByCharacterId, 1}, {TopicCategory::ByPlace, 3}};
    }
};

class JournalRegistry : public IPassiveAttributeBoostRegistry {
  public:
    // Writes the call down and changes no stats, so the test sees just what the module asks of the
    // registry.
    void Apply(const PassiveAttributeBoostTopic& topic,
               const PassiveAttributeBoostPtr& b) override {
        Note("publish " + topic.Key() + " " + b->TheBoost->Key);
    }
    void Remove(const PassiveAttributeBoostTopic& topic,
                const PassiveAttributeBoostPtr& b) override {
        Note("withdraw " + topic.Key() + " " + b->TheBoost->Key);
    }
};

class SkillManagerModuleTest : public SkillTest {
  protected:
    // The journal member is already constructed when the body runs, so its address can be taken
    // here.
    SkillManagerModuleTest() {
        g_journal = &journal;
        Register(2, 7, AT::Active, AST::Direct);  // BowMaster's Haste
        // Skills 10 and 71 get a row but no Register call: the factory already knows them as
        // add-ons, and registering them would turn them into skills of their own.
        SkillRow(10, AT::None);
        Register(12, 66, AT::Active, AST::Circle);  // Fairy's golem
        SkillRow(71, AT::None);
        Register(13, 44, AT::HalfActive);  // OrcShaman's Brainless
        Register(13, 126, AT::AutoActive);
        Register(2, 11, AT::Passive, AST::None, SkillFactory::Of<ProbeWeaponSkill>());
        Register(2, 12, AT::Passive, AST::None, SkillFactory::Of<ProbeWeaponSkill>());
        Register(1, 5, AT::Passive, AST::None, SkillFactory::Of<ProbeBoostSkill>());
        Value(5, "ATK", "10");
        Value(5, "HP", "4");
    }
    ~SkillManagerModuleTest() override {
        // The factory is shared by the whole process, so entries left behind would change the
        // skills built in later tests.
        for (CS id : registered) SkillFactory::Unregister(id);
        // Members and the base class are torn down after this body. Skills destroyed then must
        // find a null pointer, not a journal that is gone.
        g_journal = nullptr;
    }

    // Adds the config row and the factory entry together, since a skill needs both to be built,
    // and remembers the id for the destructor.
    void Register(int32_t characterId, int32_t skillId, AT type, AST sub = AST::None,
                  SkillFactory::Builder build = SkillFactory::Of<ProbeSkill>()) {
        SkillRow(skillId, type, sub);
        SkillFactory::Register(characterId, static_cast<CS>(skillId), std::move(build));
        registered.push_back(static_cast<CS>(skillId));
    }

    TestUnit* Character(int32_t id, std::vector<int32_t> stored, const std::string& name = "Unit") {
        // The saved list has to be written before the reload below, which reads it to decide what
        // to build.
        state.skills[id] = std::move(stored);
        CharacterRecord r;
        r.Id = id;
        TestUnit* unit = MakeUnit(r, 0, true, name);
        unit->SkillManagerModule()->ReloadUnlockedSkills();
        return unit;
    }
    static std::vector<int32_t> Ids(const SkillManagerModule& m) {
        std::vector<int32_t> ids;
        for (const auto& s : m.UnlockedSkills()) ids.push_back(int(s->SkillId));
        return ids;
    }

    std::vector<CS> registered;
    std::vector<std::string> journal;
};

TEST_F(SkillManagerModuleTest, AddonsJoinOnlyAnEarlierBuiltBase) {
    // Ids are handled in stored order. Skill 7 is built first, so add-on 10 finds its base and
    // joins it without becoming a skill itself.
    SkillManagerModule& m = *Character(2, {7, 10})->SkillManagerModule();
    ASSERT_EQ(Ids(m), std::vector<int32_t>{7});
    EXPECT_EQ(m.FindSkill(CS::BowMaster_Haste_7)->Addons,
              std::vector<CS>{CS::BowMaster_BlessingOfHaste_10});

    // In the other order 10 comes up before its base exists and is dropped; it is not picked up
    // later when 7 is built.
    SkillManagerModule& reversed = *Character(2, {10, 7})->SkillManagerModule();
    ASSERT_EQ(Ids(reversed), std::vector<int32_t>{7});
    EXPECT_TRUE(reversed.FindSkill(CS::BowMaster_Haste_7)->Addons.empty());
}

TEST_F(SkillManagerModuleTest, OnStartAddonTurnsItsBaseIntoTheBattleStartCast) {
    TestUnit* fairy = Character(12, {66, 71});
    SkillManagerModule& m = *fairy->SkillManagerModule();
    BaseSkillController* golem = m.FindSkill(CS::Fairy_RockyGolem_66);
    ASSERT_NE(golem, nullptr);
    EXPECT_EQ(golem->Addons, std::vector<CS>{CS::Fairy_Neverdie_71});
    // The row of 66 says Active; joining add-on 71 changes the type on the built skill, and so
    // moves it to the battle-start cast.
    EXPECT_EQ(golem->ActivateType, AT::OnStartActive);
    EXPECT_TRUE(m.HaveOnStartActiveSkill());
    fairy->CastOnStartActiveSkill();
    EXPECT_EQ(journal, std::vector<std::string>{"use 66"});
}

TEST_F(SkillManagerModuleTest, UnknownAndForeignIdsBuildNothing) {
    // Skill 7 is registered for character 2, so it builds nothing for character 13, and 72 to 74
    // build nothing either. The unusable ids do not stop 44 from being built.
    EXPECT_EQ(Ids(*Character(13, {72, 73, 74, 44, 7})->SkillManagerModule()),
              std::vector<int32_t>{44});
    EXPECT_TRUE(Character(34, {7, 44})->SkillManagerModule()->UnlockedSkills().empty());
    // The unit is made directly, not through Character, so that the saved state has no entry at
    // all for id 3.
    CharacterRecord unowned;
    unowned.Id = 3;
    TestUnit* u = MakeUnit(unowned, 0, true);
    u->SkillManagerModule()->ReloadUnlockedSkills();
    EXPECT_TRUE(u->SkillManagerModule()->UnlockedSkills().empty());
}

TEST_F(SkillManagerModuleTest, ReloadDestroysTheOldSkillsFirst) {
    TestUnit* orc = Character(13, {44});
    SkillManagerModule& m = *orc->SkillManagerModule();
    m.CastHalfActiveSkills();
    // Drops the "use 44" line from the cast, leaving just what the reload writes.
    journal.clear();
    m.ReloadUnlockedSkills();
    // The half-active list holds the same skill again, so it hears of it twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy 44", "destroy 44"}));
    EXPECT_EQ(Ids(m), std::vector<int32_t>{44});
}

TEST_F(SkillManagerModuleTest, ConstructorFailureKeepsWhatWasBuilt) {
    // This replaces the built-in add-on entry of 125 with one that builds a skill. The fixture
    // destructor later unregisters it, which brings the add-on entry back.
    SkillFactory::Register(13, CS::OrcShaman_BrainlessPlus_125, SkillFactory::Of<ProbeSkill>());
    registered.push_back(CS::OrcShaman_BrainlessPlus_125);  // no skill row: cannot be built
    // Starts with an empty list so that the reload inside Character succeeds; the failing list is
    // stored afterwards.
    TestUnit* orc = Character(13, {});
    state.skills[13] = {44, 125, 126};
    EXPECT_THROW(orc->SkillManagerModule()->ReloadUnlockedSkills(), std::runtime_error);
    // The exception leaves the reload half done: 44 was built before it and stays, while 126 comes
    // after the failing id and is not reached.
    EXPECT_EQ(Ids(*orc->SkillManagerModule()), std::vector<int32_t>{44});
}

TEST_F(SkillManagerModuleTest, UnregisteringRestoresABuiltInAddonRow) {
    SkillFactory::Register(13, CS::OrcShaman_BrainlessPlus_125, SkillFactory::Of<ProbeSkill>());
    SkillFactory::Unregister(CS::OrcShaman_BrainlessPlus_125);
    const SkillFactory::Entry* entry = SkillFactory::Find(13, 125);
    ASSERT_NE(entry, nullptr);
    // Unregistering does not just erase the entry: 125 is an add-on of 44 again, and still belongs
    // to character 13 alone.
    EXPECT_EQ(entry->addonOf, CS::OrcShaman_Brainless_44);
    EXPECT_EQ(SkillFactory::Find(2, 125), nullptr);
}

TEST_F(SkillManagerModuleTest, CastEntryPointsPickTheFirstSkillOfTheirKind) {
    TestUnit* orc = Character(13, {44, 126});
    SkillManagerModule& m = *orc->SkillManagerModule();
    // The character has no Active skill, so both questions answer false, and the two Active casts
    // below do nothing and raise no error.
    EXPECT_FALSE(m.CanCastSkillNow(AT::Active));
    EXPECT_FALSE(m.ShouldRandomlyWaitNow(AT::Active));
    EXPECT_TRUE(m.CanCastSkillNow(AT::AutoActive));
    EXPECT_TRUE(m.ShouldRandomlyWaitNow(AT::AutoActive));
    m.CastActiveDirectSkill();
    m.CastActiveSelectedPositionSkill({1, 2, 3});
    m.CastAutoActiveSkill();
    m.CastHalfActiveSkills();
    // With the flag off, the second half-active cast is held back by CanCastNow, so "use 44"
    // appears once in the journal.
    static_cast<ProbeSkill*>(m.FindSkill(CS::OrcShaman_Brainless_44))->castable = false;
    m.CastHalfActiveSkills();
    EXPECT_EQ(journal, (std::vector<std::string>{"use 126", "use 44"}));
    EXPECT_EQ(m.GetPositionForCastSkill(AT::HalfActive), engine::Vector3(12.37536f, 0, 47.69854f));
    // Unlike the casts, asking for a position with no skill of that type is an error and not a
    // quiet no-op.
    try {
        m.GetPositionForCastSkill(AT::Active);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot get position for cast skill");
    }
}

TEST_F(SkillManagerModuleTest, AimedCastGetsItsPoint) {
    TestUnit* fairy = Character(12, {66});
    SkillManagerModule& m = *fairy->SkillManagerModule();
    // The golem's subtype is Circle, so the direct cast passes it over; it has to be cast with a
    // selected position.
    m.CastActiveDirectSkill();
    EXPECT_TRUE(journal.empty());
    m.CastActiveSelectedPositionSkill({1, 2, 3});
    EXPECT_EQ(journal, std::vector<std::string>{"use 66"});
    EXPECT_EQ(static_cast<ProbeSkill*>(m.FindSkill(CS::Fairy_RockyGolem_66))->target,
              engine::Vector3(1, 2, 3));
}

TEST_F(SkillManagerModuleTest, InheritanceCopiesOnlyInheritableSkills) {
    TestUnit* orc = Character(13, {44, 126});
    // Index 1 is 126, as the skills keep the stored order. The flag is set on the original before
    // inheriting, and 44 stays uninheritable and is left out.
    static_cast<ProbeSkill*>(orc->SkillManagerModule()->UnlockedSkills()[1].get())->inheritable =
        true;
    CharacterRecord summon;
    summon.Id = 40;
    summon.Type = Define::CharacterType::SummonUnit;
    TestUnit* unit = MakeUnit(summon, 0, true);
    unit->SkillManagerModule()->InheritSkills(orc->SkillManagerModule()->UnlockedSkills());
    const auto& got = unit->SkillManagerModule()->UnlockedSkills();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->SkillId, CS::OrcShaman_SwearFusion_126);
    // The summon gets a clone with itself as owner. The original must keep the orc, or destroying
    // the summon could affect the orc's skill.
    EXPECT_EQ(got[0]->Owner.get(), unit);
    EXPECT_NE(got[0], orc->SkillManagerModule()->UnlockedSkills()[1]);
    EXPECT_EQ(orc->SkillManagerModule()->UnlockedSkills()[1]->Owner.get(), orc);
}

TEST_F(SkillManagerModuleTest, PassiveWeaponUpgradesComeOffInReverse) {
    TestUnit* bow = Character(2, {11, 12}, "Bow");
    bow->ApplyPassiveWeaponUpgrades();
    bow->RemovePassiveWeaponUpgrades();
    // The first removal has emptied the list of applied upgrades, so this one must add nothing to
    // the journal.
    bow->RemovePassiveWeaponUpgrades();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"apply skill:11 on Bow", "apply skill:12 on Bow",
                                        "remove skill:12 on Bow", "remove skill:11 on Bow"}));
}

TEST_F(SkillManagerModuleTest, PassiveBoostsArePublishedUnderEveryTopicAndWithdrawnOnce) {
    // The module reaches the registry through the global game manager, so the manager has to be in
    // place before any boost is applied.
    engine::GameObject* go = engine::GameObject::Create("GameManager");
    auto* gm = go->AddComponent<GameManager>();
    gm->SetPassiveAttributeBoostRegistry(std::make_unique<JournalRegistry>());
    GameAccessVariable::Instance().GameManager = gm;

    TestUnit* archer = Character(1, {5});
    archer->SkillManagerModule()->ApplySkillPassiveAttributeBoosts();
    // Two topics times two attributes, ATK and HP, make four applied entries.
    EXPECT_EQ(archer->SkillManagerModule()->appliedPassiveAttributeBoostList().size(), 4u);
    // Entries are withdrawn in the reverse of the order they were published. The second call finds
    // none left and writes nothing.
    archer->SkillManagerModule()->RemoveSkillPassiveAttributeBoosts();
    archer->SkillManagerModule()->RemoveSkillPassiveAttributeBoosts();
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "publish ByCharacterId:1 skill:Archer_ArcherBoost_5:ATK",
                           "publish ByCharacterId:1 skill:Archer_ArcherBoost_5:HP",
                           "publish ByPlace:3 skill:Archer_ArcherBoost_5:ATK",
                           "publish ByPlace:3 skill:Archer_ArcherBoost_5:HP",
                           "withdraw ByPlace:3 skill:Archer_ArcherBoost_5:HP",
                           "withdraw ByPlace:3 skill:Archer_ArcherBoost_5:ATK",
                           "withdraw ByCharacterId:1 skill:Archer_ArcherBoost_5:HP",
                           "withdraw ByCharacterId:1 skill:Archer_ArcherBoost_5:ATK",
                       }));
}

TEST_F(SkillManagerModuleTest, OwnerDestructionDestroysItsSkills) {
    TestUnit* orc = Character(13, {44, 126});
    engine::DestroyImmediate(orc->gameObject());
    // Each skill is destroyed once and in stored order. Here 44 appears a single time, while a
    // reload reports it twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy 44", "destroy 126"}));
}

}  // namespace
}  // namespace ramparion::battle_test
