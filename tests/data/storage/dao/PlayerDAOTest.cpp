/*
 * Tests the player row's setters and the change of its id. Two players are seeded: id 0 with its
 * fields filled in, so that an unwanted change shows, and id 5 as a neighbour to collide with.
 * Failed writes must leave the snapshot unchanged and the same DAO able to write again.
 */
#include "data/storage/dao/PlayerDAO.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/DuplicateKeyError.h"
#include "data/storage/dao/RowNotFoundError.h"

namespace ramparion::DiskData {
namespace {

class PlayerDAOTest : public test::StorageFixture {
  protected:
    void SetUp() override {
        auto a = std::make_shared<Player>();
        // Zero is an ordinary id here, not a sign for a missing player.
        a->Id = 0;
        a->Name = "Player1a2b3c4d";
        a->Level = 7;
        a->EXP = 120;
        a->CurrentWave = 33;
        a->MaxGoldCollected = 900;
        a->PopupRateUsCountShowed = 2;
        a->PopupRateUsCountPickedLowStar = 1;
        a->PopupRateUsRated = true;
        auto b = std::make_shared<Player>();
        b->Id = 5;
        Seed<Player>({a, b});
    }
    // Reads through a new DAO instead of the one under test; gives null when the id is not stored.
    std::shared_ptr<Player> Get(int id) {
        PlayerDAO dao(files.Config());
        return dao.Find(id);
    }
};

TEST_F(PlayerDAOTest, SettersChangeOnlyTheirFields) {
    PlayerDAO dao(files.Config());
    // The values are set, not added: EXP goes from 120 to 5.
    dao.Update(0, 8, 5, 1000);
    dao.UpdateName(0, "Zoë");
    dao.UpdateWave(0, 34);
    auto p = Get(0);
    EXPECT_EQ(p->Level, 8);
    EXPECT_EQ(p->EXP, 5);
    EXPECT_EQ(p->MaxGoldCollected, 1000);
    EXPECT_EQ(p->Name, "Zoë");
    EXPECT_EQ(p->CurrentWave, 34);
    EXPECT_EQ(p->PopupRateUsCountShowed, 2);
    EXPECT_TRUE(p->PopupRateUsRated);
}

TEST_F(PlayerDAOTest, UpdateIdKeepsEveryOtherField) {
    PlayerDAO dao(files.Config());
    dao.UpdateId(0, 42);
    EXPECT_EQ(Get(0), nullptr);
    auto p = Get(42);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Name, "Player1a2b3c4d");
    EXPECT_EQ(p->Level, 7);
    EXPECT_EQ(p->EXP, 120);
    EXPECT_EQ(p->CurrentWave, 33);
    EXPECT_EQ(p->MaxGoldCollected, 900);
    EXPECT_EQ(p->PopupRateUsCountShowed, 2);
    EXPECT_EQ(p->PopupRateUsCountPickedLowStar, 1);
    EXPECT_TRUE(p->PopupRateUsRated);
    // Still two rows, so the player was moved to the new id and not copied.
    EXPECT_EQ(Rows<Player>().size(), 2u);
}

TEST_F(PlayerDAOTest, FailuresWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(PlayerDAO&)> op;
        bool duplicate;
    };
    std::vector<Case> cases = {
        {"Update of a missing id", [](PlayerDAO& d) { d.Update(9, 1, 1, 1); }, false},
        {"UpdateName of a missing id", [](PlayerDAO& d) { d.UpdateName(9, "x"); }, false},
        {"UpdateWave of a missing id", [](PlayerDAO& d) { d.UpdateWave(9, 2); }, false},
        {"UpdateId of a missing id", [](PlayerDAO& d) { d.UpdateId(9, 10); }, false},
        {"UpdateId onto a stored id", [](PlayerDAO& d) { d.UpdateId(0, 5); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be taken inside the loop, because the successful write at the end of the first
        // pass changes the stored data.
        const std::string before = Snapshot();
        PlayerDAO dao(files.Config());
        if (c.duplicate) {
            EXPECT_THROW(c.op(dao), DuplicateKeyError);
        } else {
            EXPECT_THROW(c.op(dao), RowNotFoundError);
        }
        EXPECT_EQ(Snapshot(), before);
        // The failed write left the instance usable.
        dao.UpdateWave(5, 3);
        EXPECT_EQ(Get(5)->CurrentWave, 3);
    }
}

}  // namespace
}  // namespace ramparion::DiskData
