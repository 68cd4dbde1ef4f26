/*
 * Checks what CharacterSO works out beyond the cells it reads: combat values, bar offsets, asset
 * addresses and skill branches. The fixture loads one generated row per member of
 * Define::Character afresh for each test, and the load itself fills the derived fields. The skill
 * branches are different: they come from InitSkillRelations, which has to be called after the
 * load. Tests that need unusual input load a few handwritten rows into a table of their own.
 */
#include "data/config/tables/CharacterSO.h"

#include <gtest/gtest.h>

#include "data/config/Define/Character.h"

namespace ramparion {
namespace {

using Define::CharacterSkill;
using Define::CharacterType;

// One row per character id 1-41 with the types the game ships: leaders 19-26, towers 27-33.
std::string AllCharacters(CharacterType leaderAt40 = CharacterType::SummonUnit) {
    TableJson rows = TableJson::array();
    for (const auto& member : Define::Members<Define::Character>()) {
        int32_t id = static_cast<int32_t>(member.value);
        // Ids that no range below claims, 1 to 18, stay heroes.
        CharacterType type = CharacterType::Hero;
        if (id >= 19 && id <= 26) type = CharacterType::Leader;
        if (id >= 27 && id <= 33) type = CharacterType::Tower;
        if (id == 34) type = CharacterType::CastleArcher;
        if (id == 35) type = CharacterType::Castle;
        if (id >= 36) type = CharacterType::SummonUnit;
        // Must come after the range for 36 and up, which would otherwise overwrite it. With the
        // default argument it changes nothing.
        if (id == 40) type = leaderAt40;
        // The rows carry no derived field, so whatever the tests read there was computed by the
        // table. Name is the enumerator's own name, which the address and branch tests build on.
        rows.push_back({{"Id", id},
                        {"CharacterType", std::string(Define::NameOf(type))},
                        {"Name", std::string(member.name)},
                        {"ATK", "10+level*2"}});
    }
    return rows.dump();
}

class CharacterSOTest : public ::testing::Test {
  protected:
    // Only loads; tests that look at branches call InitSkillRelations themselves.
    void SetUp() override { table_.ConvertFromJson(AllCharacters()); }
    CharacterSO table_;
};

TEST_F(CharacterSOTest, DerivedCombatFieldsById) {
    struct Case {
        int32_t id;
        float radius, height, detection;
        bool canAttack, canNotLevelUp, isSummoner;
        float skillBarOffset;
    };
    // The ids are chosen to show which values follow the type and which follow the single id.
    // Leaders detect at 12, summoned units at 21 and the others at 0, and the skill bar sits at 80
    // for heroes and 101 otherwise. By contrast 19 and 21 are both leaders, yet only 21 can
    // attack, and 26 and 40 have body sizes of their own.
    const Case cases[] = {
        {1, 0.5f, 1.7f, 0, true, false, false, 80},
        {8, 0.5f, 1.7f, 0, false, true, false, 80},
        {9, 0.5f, 1.7f, 0, false, false, true, 80},
        {13, 0.5f, 1.7f, 0, true, false, false, 80},
        {15, 0.5f, 1.7f, 0, false, false, true, 80},
        {19, 0.5f, 1.7f, 12, false, true, false, 101},
        {21, 0.5f, 1.7f, 12, true, false, false, 101},
        {26, 0.6f, 2.0f, 12, true, false, false, 101},
        {29, 0.5f, 1.7f, 0, true, false, false, 101},
        {30, 0.5f, 1.7f, 0, false, true, false, 101},
        {34, 0.5f, 1.7f, 0, true, false, false, 101},
        {35, 0.5f, 1.7f, 0, false, false, false, 101},
        {36, 0.5f, 1.7f, 21, false, false, false, 101},
        {40, 0.5f, 3.2f, 21, false, false, false, 101},
        {41, 0.5f, 1.7f, 21, false, false, false, 101},
    };
    for (const Case& c : cases) {
        // Adds the id to the message of a failing check, since the loop runs the same lines for
        // each case.
        SCOPED_TRACE(c.id);
        const CharacterSO::Row& row = table_.GetById(c.id);
        EXPECT_FLOAT_EQ(row.ColliderRadius, c.radius);
        EXPECT_FLOAT_EQ(row.ColliderHeight, c.height);
        EXPECT_FLOAT_EQ(row.EnemyDetectionRange, c.detection);
        EXPECT_EQ(row.CanAttack, c.canAttack);
        EXPECT_EQ(row.CanNotLevelUp, c.canNotLevelUp);
        EXPECT_EQ(row.IsSummoner, c.isSummoner);
        // This and the two offsets of 80 and 100 are the same for each case, so they have no
        // column in the table.
        EXPECT_FALSE(row.CanMove);
        EXPECT_FLOAT_EQ(row.HpBarOffsetY, 80);
        EXPECT_FLOAT_EQ(row.EffectOnSelfOffsetY, 100);
        EXPECT_FLOAT_EQ(row.SkillBarOffsetY, c.skillBarOffset);
    }
}

TEST(CharacterSORowTest, LeaderAmongSummonedIdsDetectsAsALeaderButCannotAttack) {
    CharacterSO table;
    // Turns character 40 into a leader. Detection follows the type and drops from 21 to 12, while
    // the missing attack and the height of 3.2 stay with the id.
    table.ConvertFromJson(AllCharacters(CharacterType::Leader));
    const CharacterSO::Row& row = table.GetById(40);
    EXPECT_FLOAT_EQ(row.EnemyDetectionRange, 12);
    EXPECT_FALSE(row.CanAttack);
    EXPECT_FLOAT_EQ(row.ColliderHeight, 3.2f);
}

TEST(CharacterSORowTest, SummonerFlagFromTheTextIsKept) {
    CharacterSO table;
    table.ConvertFromJson(
        R"([{"Id": 31, "IsSummoner": true, "CanMove": true, "PrfAddress": "x"}, {"Id": 2}])");
    // Unlike CanMove below, this flag is not reset at load: a true in the text survives, while a
    // row that says nothing stays false.
    EXPECT_TRUE(table.GetById(31).IsSummoner);
    EXPECT_FALSE(table.GetById(2).IsSummoner);
    // Derived fields are always overwritten, whatever the text says.
    EXPECT_FALSE(table.GetById(31).CanMove);
    // The "x" from the text is replaced by an address built from the name. The row has no name, so
    // only the extension is left.
    EXPECT_EQ(table.GetById(31).PrfAddress, ".prefab");
    // The derived fields are known keys of the row, so giving them in the text does not push them
    // into the extra data.
    EXPECT_TRUE(table.GetById(31)._additionalData.empty());
}

TEST_F(CharacterSOTest, AddressesFromTheName) {
    const CharacterSO::Row& row = table_.GetById(3);
    // The prefab address is a bare file name, whereas the image and skill tree addresses carry
    // their full folder.
    EXPECT_EQ(row.PrfAddress, "BowieElf.prefab");
    EXPECT_EQ(row.ImageAddress, "Assets/Textures/GUI/Avatars/Characters/BowieElf.png");
    EXPECT_EQ(row.SkillTreeAddress, "Assets/Prefabs/GUI/Character/SkillTrees/BowieElf.prefab");
}

TEST_F(CharacterSOTest, EnumerationsByName) {
    CharacterSO table;
    // The cell's key is "CharacterType", but the member it fills is called Type.
    table.ConvertFromJson(
        R"([{"Id": 4, "CharacterType": "Hero", "Class": "Mage", "Elemental": "Ocus"}])");
    const CharacterSO::Row& row = table.GetById(4);
    EXPECT_EQ(row.Type, CharacterType::Hero);
    EXPECT_EQ(row.Class, Define::CharacterClass::Mage);
    EXPECT_EQ(row.Elemental, Define::Elemental::Ocus);
}

// Turns skills into plain numbers so that expected branches can be written as nested lists of ids.
std::vector<std::vector<int32_t>> Ids(const std::vector<std::vector<CharacterSkill>>& branches) {
    std::vector<std::vector<int32_t>> ids;
    for (const auto& branch : branches) {
        // Adds the inner list before filling it, so an empty branch still shows up as an empty
        // list.
        ids.emplace_back();
        for (CharacterSkill skill : branch) ids.back().push_back(static_cast<int32_t>(skill));
    }
    return ids;
}

TEST_F(CharacterSOTest, SkillBranchesAfterStartUp) {
    table_.InitSkillRelations();
    using B = std::vector<std::vector<int32_t>>;
    // Branches are full paths, so shared skills are repeated: 1 and 4 stand in both, and the paths
    // differ in 2 or 3 and in 5 or 6.
    EXPECT_EQ(Ids(table_.GetById(1).SkillBranchs), (B{{1, 2, 4, 5}, {1, 3, 4, 6}}));
    // The third branch starts with a skill whose id sits among the builder's.
    EXPECT_EQ(Ids(table_.GetById(13).SkillBranchs),
              (B{{72, 73, 126}, {72, 74, 126}, {44, 125, 126}}));
    EXPECT_EQ(table_.GetById(13).SkillBranchs[2][0], CharacterSkill::OrcShaman_Brainless_44);
    EXPECT_EQ(Ids(table_.GetById(15).SkillBranchs), (B{{80, 81, 84}, {80, 82, 83, 84}}));
    EXPECT_EQ(Ids(table_.GetById(33).SkillBranchs), (B{{124}}));
    // Here the rows had no branches in the text, and these ids are given none.
    for (int32_t id = 34; id <= 41; ++id)
        EXPECT_TRUE(table_.GetById(id).SkillBranchs.empty()) << id;
}

TEST_F(CharacterSOTest, BranchesHoldOnlyTheOwnersSkills) {
    table_.InitSkillRelations();
    for (const CharacterSO::Row& row : table_.Rows()) {
        for (const auto& branch : row.SkillBranchs)
            for (CharacterSkill skill : branch) {
                std::string_view name = Define::NameOf(skill);
                // Skill names start with their owner, as in OrcShaman_Brainless_44. The added
                // underscore keeps a character whose name merely begins another's from matching by
                // accident.
                EXPECT_TRUE(name.starts_with(row.Name + "_")) << row.Id << " " << name;
            }
    }
}

TEST_F(CharacterSOTest, InitSkillRelationsReplacesRatherThanAppends) {
    // Plants a skill that is not the character's own. If branches were appended, it would still be
    // there, and the count at the end would be 3 instead of 2.
    table_.MutableRows()[0].SkillBranchs = {{CharacterSkill::Cannon_JoyBomb_117}};
    table_.InitSkillRelations();
    // auto without a reference takes a copy, so the second call cannot change what it is compared
    // with.
    auto once = table_.Rows();
    table_.InitSkillRelations();
    for (size_t i = 0; i < once.size(); ++i)
        EXPECT_EQ(table_.Rows()[i].SkillBranchs, once[i].SkillBranchs) << once[i].Id;
    EXPECT_EQ(Ids(table_.GetById(1).SkillBranchs).size(), 2u);
}

TEST(CharacterSORowTest, IdsWithoutFixedBranchesKeepWhatTheyHad) {
    CharacterSO table;
    // One branch mixes a skill name and a bare number, and both are accepted, giving 1 and 2.
    // InitSkillRelations has no branches for id 35 and leaves these alone.
    table.ConvertFromJson(R"([{"Id": 35, "SkillBranchs": [["Archer_Strafe_1", 2]]}])");
    table.InitSkillRelations();
    EXPECT_EQ(Ids(table.GetById(35).SkillBranchs), (std::vector<std::vector<int32_t>>{{1, 2}}));
}

}  // namespace
}  // namespace ramparion
