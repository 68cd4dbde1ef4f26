/*
 * Exercises the writes on owned characters: unlocking, equipping, taking off, levelling and
 * skills. SetUp fills two small static tables and seeds three owned characters, so ids 7 and 12
 * exist in the table without being owned, and id 40 exists nowhere. Reads go through the DAO, and
 * the failing writes are judged by comparing snapshots taken before and after.
 */
#include "data/storage/dao/CharacterDAO.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/DuplicateKeyError.h"
#include "data/storage/dao/RowNotFoundError.h"

namespace ramparion::DiskData {
namespace {

constexpr int32_t kHero = 1;
constexpr int32_t kTower = 3;

class CharacterDAOTest : public test::StorageFixture {
  protected:
    void SetUp() override {
        std::vector<CharacterSO::Row> rows;
        for (auto [id, type] :
             {std::pair{6, kHero}, {7, kHero}, {9, kHero}, {12, kHero}, {20, kTower}}) {
            CharacterSO::Row r;
            r.Id = id;
            r.Type = static_cast<Define::CharacterType>(type);
            rows.push_back(r);
        }
        tables->CharacterSO.SetRows(rows);
        std::vector<CharacterSkillSO::Row> skills;
        // Character 7 has skill 38 ahead of 37, so taking the first row gives a different answer
        // from taking the lowest id. Character 12 has no skill row at all, which one of the
        // failing unlocks relies on.
        for (auto [id, owner] : {std::pair{29, 9}, {38, 7}, {37, 7}, {30, 6}, {50, 9}, {99, 20}}) {
            CharacterSkillSO::Row s;
            s.Id = id;
            s.CharacterId = owner;
            skills.push_back(s);
        }
        tables->CharacterSkillSO.SetRows(skills);
        // Ids 6 and 20 share place 1 but differ in type, so a place is exclusive only within a
        // type.
        Seed<Character>({Owned(6, kHero, 1), Owned(9, kHero, 2), Owned(20, kTower, 1)});
    }
    static std::shared_ptr<Character> Owned(int id, int type, int place) {
        auto c = std::make_shared<Character>();
        c->Id = id;
        c->Type = type;
        c->Place = place;
        c->Level = 1;
        return c;
    }
    // Uses the result of Find unchecked, so pass only the id of an owned character.
    int PlaceOf(int id) {
        CharacterDAO dao(files.Config());
        return dao.Find(id)->Place;
    }
};

TEST_F(CharacterDAOTest, UnlockAddsLevelOneWithTheFirstSkillOfTheTable) {
    CharacterDAO dao(files.Config());
    dao.Unlock(7);
    auto c = dao.Find(7);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Type, kHero);
    EXPECT_EQ(c->Level, 1);
    EXPECT_EQ(c->Place, 0);
    EXPECT_EQ(c->Skills, std::vector<int32_t>{38});
}

TEST_F(CharacterDAOTest, EquipMovesTheHolderOfTheSameTypeOff) {
    struct Case {
        const char* name;
        int id, place;
        std::vector<std::pair<int, int>> places;  // id -> place afterwards
    };
    std::vector<Case> cases = {
        {"onto another hero's place", 6, 2, {{6, 2}, {9, 0}, {20, 1}}},
        {"onto a free place", 6, 4, {{6, 4}, {9, 2}, {20, 1}}},
        {"onto its own place", 9, 2, {{6, 1}, {9, 2}, {20, 1}}},
        // The tower on place 1 is of another type and stays.
        {"onto a place a tower holds", 9, 1, {{6, 0}, {9, 1}, {20, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Puts 6 back on place 1 and 9 on place 2, since the cases share one store. After the
            // first case 6 is on 2 and 9 on 0, and these two calls restore 1 and 2.
            CharacterDAO reset(files.Config());
            reset.Equip(6, 1);
            reset.Equip(9, 2);
        }
        CharacterDAO dao(files.Config());
        // In the first case 6 goes to place 2, so 9, which held it and has the same type, drops to
        // 0, the value for no place.
        dao.Equip(c.id, c.place);
        for (auto [id, place] : c.places) EXPECT_EQ(PlaceOf(id), place) << "character " << id;
    }
}

TEST_F(CharacterDAOTest, LevelPlaceAndSkillWrites) {
    CharacterDAO dao(files.Config());
    dao.TakeOff(6);
    dao.UpdateLevel(6, 15);
    dao.UnlockSkill(6, 31);
    // The repeat is deliberate: the skill list takes duplicates, so 31 ends up stored twice.
    dao.UnlockSkill(6, 31);
    auto c = dao.Find(6);
    EXPECT_EQ(c->Place, 0);
    EXPECT_EQ(c->Level, 15);
    EXPECT_EQ(c->Skills, (std::vector<int32_t>{31, 31}));
    dao.ResetSkill(6);
    EXPECT_TRUE(dao.Find(6)->Skills.empty());
}

TEST_F(CharacterDAOTest, FailuresWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(CharacterDAO&)> op;
        // Missing means the character is not owned, Duplicate that it already is, and Table that
        // the static tables cannot supply what the call needs.
        enum { Missing, Duplicate, Table } kind;
    };
    std::vector<Case> cases = {
        {"Unlock of an owned character", [](CharacterDAO& d) { d.Unlock(9); }, Case::Duplicate},
        {"Unlock of an id the table lacks", [](CharacterDAO& d) { d.Unlock(40); }, Case::Table},
        {"Unlock of a character without skills", [](CharacterDAO& d) { d.Unlock(12); },
         Case::Table},
        {"Equip of an id the table lacks", [](CharacterDAO& d) { d.Equip(40, 1); }, Case::Table},
        // The holder of place 1 must not be left off its place.
        {"Equip of a character not owned", [](CharacterDAO& d) { d.Equip(12, 1); }, Case::Missing},
        {"TakeOff", [](CharacterDAO& d) { d.TakeOff(7); }, Case::Missing},
        {"UpdateLevel", [](CharacterDAO& d) { d.UpdateLevel(7, 2); }, Case::Missing},
        {"UnlockSkill", [](CharacterDAO& d) { d.UnlockSkill(7, 37); }, Case::Missing},
        {"ResetSkill", [](CharacterDAO& d) { d.ResetSkill(7); }, Case::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case and before the DAO is created, so a change made while opening
        // it would show as well.
        const std::string before = Snapshot();
        CharacterDAO dao(files.Config());
        switch (c.kind) {
            case Case::Missing:
                EXPECT_THROW(c.op(dao), RowNotFoundError);
                break;
            case Case::Duplicate:
                EXPECT_THROW(c.op(dao), DuplicateKeyError);
                break;
            case Case::Table:
                EXPECT_THROW(c.op(dao), std::runtime_error);
                break;
        }
        EXPECT_EQ(Snapshot(), before);
    }
}

}  // namespace
}  // namespace ramparion::DiskData
