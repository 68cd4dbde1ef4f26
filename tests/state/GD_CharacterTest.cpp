/*
 * Checks the characters a player owns: which skills may be unlocked next, how places are given and
 * taken, what is saved, and what levels and skill resets cost. The fixture supplies four heroes
 * and a tower with their skills, then tests either seed rows and load them or fill the list in
 * memory. Changes made through the singleton are compared both with Find, for the live object, and
 * with StoredOf, for the saved row.
 */
#include "state/GD_Character.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "StateFixture.h"
#include "data/storage/records/Character.h"

namespace ramparion {
namespace {

using Define::CharacterType;
using Define::SkillActivateType;

class GD_CharacterTest : public test::StateFixture {
  protected:
    void SetUp() override {
        std::vector<CharacterSO::Row> characters;
        for (int32_t id : {1, 2, 6, 13, 50}) {
            CharacterSO::Row row;
            row.Id = id;
            row.Type = id == 50 ? CharacterType::Tower : CharacterType::Hero;
            for (auto* formula : {&row.ATK, &row.ATKSpeed, &row.CritRate, &row.CritDMG, &row.HP,
                                  &row.DEF, &row.MoveSpeed, &row.ATKRange})
                *formula = "1";
            row.ATK = "10*level";
            characters.push_back(row);
        }
        tables->CharacterSO.SetRows(characters);
        // Needs the character rows, so it follows SetRows. The rows themselves name no skill
        // branches.
        tables->CharacterSO.InitSkillRelations();

        // The skill ids of each character's real branches, first skill first.
        const std::map<int32_t, std::vector<int32_t>> skills = {{1, {1, 2, 3, 4, 5, 6}},
                                                                {2, {7, 8, 9, 10, 11, 12}},
                                                                {6, {30, 31, 32, 33, 34, 35, 36}},
                                                                {13, {72, 73, 74, 44, 125, 126}},
                                                                {50, {500}}};
        std::vector<CharacterSkillSO::Row> skillRows;
        for (const auto& [owner, ids] : skills) {
            for (int32_t id : ids) {
                CharacterSkillSO::Row row;
                row.Id = id;
                row.CharacterId = owner;
                // The kind follows from parity: skills 30 and 32 are both passive, which the
                // lookup by kind relies on further down.
                row.ActivateType =
                    id % 2 == 0 ? SkillActivateType::Passive : SkillActivateType::Active;
                skillRows.push_back(row);
            }
        }
        tables->CharacterSkillSO.SetRows(skillRows);

        CharacterLevelUpSO::Row band;
        band.MinLevel = 1;
        band.MaxLevel = 20;
        band.Gold = "100*level";
        tables->CharacterLevelUpSO.SetRows({band});
        // The reset price comes from the game configuration, which holds it as text.
        SetGameConfig({{"DiamondForResetSkill", "50"}});
    }
    static GD_Character& owned() { return GD_Character::Instance(); }
    // Adds a row to storage only. Calls add up, so a test can own several characters, but the
    // singleton sees them only after LoadFromDb.
    void Own(int32_t id, std::vector<int32_t> skills, int32_t place = 0,
             CharacterType type = CharacterType::Hero) {
        auto row = std::make_shared<DiskData::Character>();
        row->Id = id;
        row->Type = static_cast<int32_t>(type);
        row->Level = 1;
        row->Place = place;
        row->Skills = std::move(skills);
        Seed<DiskData::Character>({row});
    }
    // Gives null when no row has the id, so a caller that reads fields directly must know the row
    // exists.
    std::shared_ptr<DiskData::Character> StoredOf(int32_t id) {
        for (const auto& row : Stored<DiskData::Character>())
            if (row->Id == id) return row;
        return nullptr;
    }
};

TEST_F(GD_CharacterTest, SkillUnlockRuleOnTheRealBranches) {
    struct Case {
        int32_t character;
        std::vector<int32_t> ownedSkills;
        int32_t skill;
        bool canUnlock;
    };
    // The cases fit one rule: the owned skills must be the start of a branch, and the skill must
    // be the next one on it. With 1, 2 and 4 owned, character 1 is on (1 2 4 5), so 5 may follow;
    // 6 may not, since its branch goes through 3.
    const Case cases[] = {
        // Character 1: (1 2 4 5) and (1 3 4 6).
        {1, {}, 1, true},
        {1, {}, 2, false},
        {1, {1}, 1, false},
        {1, {1}, 2, true},
        {1, {1}, 3, true},
        {1, {1}, 4, false},
        {1, {1, 2}, 4, true},
        {1, {1, 2}, 3, false},
        {1, {1, 2, 4}, 5, true},
        {1, {1, 2, 4}, 6, false},
        {1, {1, 3, 4}, 6, true},
        // Character 2: three heads, two branches meeting at 11.
        {2, {}, 7, true},
        {2, {}, 9, true},
        {2, {}, 11, false},
        {2, {8}, 11, true},
        {2, {8}, 10, false},
        {2, {8}, 9, false},
        {2, {9, 11}, 12, true},
        {2, {7}, 12, false},
        // Character 6: one head splitting after 32.
        {6, {30, 32}, 34, true},
        {6, {30, 32}, 35, true},
        {6, {30, 32}, 31, false},
        {6, {30, 32, 34}, 35, false},
        {6, {30, 32, 34}, 36, true},
        // Character 13: a third branch with its own head.
        {13, {}, 72, true},
        {13, {}, 44, true},
        {13, {}, 125, false},
        {13, {44}, 125, true},
        {13, {44}, 73, false},
        {13, {44, 125}, 126, true},
        {13, {72, 73}, 126, true},
        {13, {72, 73}, 125, false},
    };
    for (const auto& c : cases) {
        // The list is replaced in memory with a single character, so no earlier case has an effect
        // and storage is not involved. The owner is not passed to the check, which has to find it
        // from the skill id.
        owned().Characters = {
            GameData::Character(c.character, 1, 0, CharacterType::Hero, c.ownedSkills)};
        EXPECT_EQ(owned().CheckSkillCanUnlock(c.skill), c.canUnlock)
            << "character " << c.character << " skill " << c.skill;
    }
    // A skill of a character the player does not own.
    owned().Characters.clear();
    // An unowned character gives a plain false here, whereas the calls that change a character
    // throw.
    EXPECT_FALSE(owned().CheckSkillCanUnlock(1));
}

TEST_F(GD_CharacterTest, EquipMovesThePreviousHolderOfThatTypeToPlaceZero) {
    Own(1, {1}, 2);
    Own(2, {7}, 0);
    // The tower shares place number 2 with hero 1, which shows that places are counted separately
    // for each type.
    Own(50, {500}, 2, CharacterType::Tower);
    owned().LoadFromDb();

    // Hero 1 must leave the place in storage too, otherwise a reload would bring back two heroes
    // on place 2.
    owned().Equip(2, CharacterType::Hero, 2);
    EXPECT_EQ(owned().Find(2)->Place, 2);
    EXPECT_EQ(owned().Find(1)->Place, 0);
    EXPECT_EQ(owned().Find(50)->Place, 2);
    EXPECT_EQ(StoredOf(1)->Place, 0);
    EXPECT_EQ(StoredOf(2)->Place, 2);
    EXPECT_EQ(StoredOf(50)->Place, 2);

    // Moving to another place leaves the old one empty; nothing is swapped.
    owned().Equip(2, CharacterType::Hero, 3);
    EXPECT_EQ(owned().Find(1)->Place, 0);
    EXPECT_EQ(StoredOf(2)->Place, 3);

    owned().TakeOff(2, CharacterType::Hero);
    EXPECT_EQ(owned().Find(2)->Place, 0);
    EXPECT_EQ(StoredOf(2)->Place, 0);
    // Character 6 exists in the table but is not owned, and that alone is enough to throw.
    EXPECT_THROW(owned().Equip(6, CharacterType::Hero, 1), std::out_of_range);
}

TEST_F(GD_CharacterTest, UnlockLevelAndSkillChangesAreSaved) {
    owned().LoadFromDb();
    owned().Unlock(6, CharacterType::Hero);
    ASSERT_NE(owned().Find(6), nullptr);
    // A new character starts with the first skill of its branch, at level 1 and on place 0, which
    // means not placed.
    EXPECT_EQ(owned().Find(6)->Skills, (std::vector<int32_t>{30}));
    EXPECT_EQ(owned().Find(6)->Place, 0);
    ASSERT_TRUE(StoredOf(6));
    EXPECT_EQ(StoredOf(6)->Level, 1);
    EXPECT_EQ(StoredOf(6)->Skills, (std::vector<int32_t>{30}));

    owned().UpdateLevel(6, 4, CharacterType::Hero);
    // The values are computed again from the formula on a level change: 10*4 = 40.
    EXPECT_FLOAT_EQ(owned().Find(6)->ATK, 40);
    EXPECT_EQ(StoredOf(6)->Level, 4);

    owned().UnlockSkill(32);
    EXPECT_EQ(owned().Find(6)->Skills, (std::vector<int32_t>{30, 32}));
    // Both owned skills are passive, and the first one in the list is returned. No active skill is
    // owned, so the answer for that kind is 0 and not an error.
    EXPECT_EQ(owned().GetSkillIdByCharacterAndSkillActiveType(6, SkillActivateType::Passive), 30);
    EXPECT_EQ(owned().GetSkillIdByCharacterAndSkillActiveType(6, SkillActivateType::Active), 0);
    EXPECT_EQ(owned().GetDiamondForResetSkill(6), 50);

    // The first skill goes as well, so the character is left with none. Skill 30 has to be
    // unlocked again before 32 becomes possible.
    owned().ResetSkill(6);
    EXPECT_TRUE(owned().Find(6)->Skills.empty());
    EXPECT_TRUE(StoredOf(6)->Skills.empty());
    EXPECT_EQ(owned().GetDiamondForResetSkill(6), 0);
    EXPECT_TRUE(owned().CheckSkillCanUnlock(30));
    EXPECT_FALSE(owned().CheckSkillCanUnlock(32));

    // The level survives the reload, so a skill reset does not touch it.
    owned().LoadFromDb();
    EXPECT_EQ(owned().Find(6)->Level(), 4);
    EXPECT_THROW(owned().ResetSkill(1), std::out_of_range);
}

TEST_F(GD_CharacterTest, OneSkillResetsForFree) {
    // A single skill costs nothing to reset; with two skills the same call returns the configured
    // 50.
    Own(1, {1});
    owned().LoadFromDb();
    EXPECT_EQ(owned().GetDiamondForResetSkill(1), 0);
}

TEST_F(GD_CharacterTest, LevelPriceAndCountdown) {
    // Price and maximum depend on the level passed in, so no character has to be owned or loaded.
    EXPECT_EQ(owned().GetGoldNeedForLevelUp(3), 300);
    EXPECT_TRUE(owned().IsMaxLevel(20));
    EXPECT_FALSE(owned().IsMaxLevel(19));
    // Level 20 is the last in the band, so 21 has no price.
    EXPECT_THROW(owned().GetGoldNeedForLevelUp(21), std::out_of_range);

    auto value = [](int32_t skill, std::string key, std::string text) {
        CharacterSkillValueSO::Row row;
        row.SkillId = skill;
        row.Key = std::move(key);
        row.Value = std::move(text);
        return row;
    };
    // A reduction is stored as a negative number and added: 12.5 + (-2.5) = 10. The Damage row is
    // ignored. Skill 2 has two Countdown rows and no reduction, so the first row, 8, is the
    // result.
    tables->CharacterSkillValueSO.SetRows({value(1, "Damage", "9"), value(1, "Countdown", "12.5"),
                                           value(1, "ReduceCountdown", "-2.5"),
                                           value(2, "Countdown", "8"), value(2, "Countdown", "3")});
    EXPECT_FLOAT_EQ(GD_Character::GetSkillCountdown(1), 10.f);
    EXPECT_FLOAT_EQ(GD_Character::GetSkillCountdown(2), 8.f);
}

}  // namespace
}  // namespace ramparion
