/*
 * Exercises the database layer on a real SQLite file: schema, round trips, links between records,
 * transactions and error reports. Records are plain objects that the session tracks, so tests
 * change fields directly inside Write and expect the commit to store them and a throw to restore
 * them. Instances opened on the same configuration share rows and the transaction. To prove that
 * something reached the file, tests close the instances and idle sessions first and read through a
 * new one.
 */
#include "data/storage/Database.h"

#include <gtest/gtest.h>

#include <set>

#include "TestDb.h"
#include "data/storage/DuplicateKeyError.h"
#include "data/storage/InvalidOperationError.h"
#include "data/storage/ObjectId.h"
#include "data/storage/records/Account.h"
#include "data/storage/records/Castle.h"
#include "data/storage/records/Character.h"
#include "data/storage/records/DailyReward.h"
#include "data/storage/records/Inventory.h"
#include "data/storage/records/Player.h"
#include "data/storage/records/WorldMap.h"

namespace ramparion {
namespace {

using namespace DiskData;

class DatabaseTest : public ::testing::Test {
  protected:
    // A fresh session on the same file, as another run of the game would see it.
    Database Reopen() {
        // The order matters: a session still in use is not idle, so db is closed first. Afterwards
        // db refuses work, and a test must go on with the returned instance.
        db.Close();
        Database::CloseIdleSessions();
        return Database::Open(files.Config());
    }
    std::shared_ptr<Character> NewCharacter(int32_t id, int32_t place, int32_t type = 1) {
        auto c = std::make_shared<Character>();
        c->Id = id;
        c->Type = type;
        c->Place = place;
        c->Level = 1;
        // Gives each character a skill list that can be told apart, for example {30} for id 3.
        c->Skills = {id * 10};
        return c;
    }

    test::TestDb files;
    // Declared after the files it opens, so it is destroyed before them.
    Database db = Database::Open(files.Config());
};

TEST_F(DatabaseTest, NewFileHasEveryStoredTable) {
    std::set<std::string> tables;
    auto& s = db.Session().Connection().Cached("SELECT name FROM sqlite_master WHERE type='table'");
    while (s.Step()) tables.insert(s.Text(0));
    // The statement is kept in the connection's cache and only borrowed here, so it is reset for
    // its next use.
    s.Reset();
    for (const char* name : {"account",
                             "account_linked",
                             "ads_chain",
                             "ads_chain_row",
                             "analytic_event_check_point",
                             "appmetrica",
                             "appmetrica_level",
                             "building",
                             "castle",
                             "castle_defense_unit",
                             "character",
                             "daily_reward",
                             "daily_reward_day",
                             "daily_reward_day_resource",
                             "game_setting",
                             "gold_mine",
                             "inventory",
                             "leaderboard",
                             "leaderboard_player",
                             "lucky_wheel",
                             "lucky_wheel_slot",
                             "monster_colony",
                             "monster_colony_spawn_unit",
                             "monster_lab",
                             "monster_wave",
                             "monster_wave_spawn_unit",
                             "player",
                             "player_skill",
                             "storage_building",
                             "temple_skill",
                             "tutorial",
                             "tutorial_step",
                             "world_map"}) {
        EXPECT_TRUE(tables.contains(name)) << name;
    }
    // The names above only have to be present, and further tables would pass. This count fixes the
    // number of record types, so a new one must be entered here.
    EXPECT_EQ(DbSchema::All().size(), 34u);
}

// Every record type: distinct values in every column survive a write and a fresh session.
TEST_F(DatabaseTest, EveryRecordTypeRoundTrips) {
    std::vector<std::pair<const RecordSchema*, std::shared_ptr<DbObject>>> written;
    db.Write([&] {
        for (const RecordSchema* schema : DbSchema::All()) {
            // Slot 0 is a filler that ReadColumns skips, as it is told to start at index 1.
            std::vector<DbValue> row{int64_t{0}};
            int64_t n = 7;
            for (const ColumnInfo& c : schema->Columns()) {
                // Counting up before use gives each column a number of its own: the first gets 8,
                // so a float there holds 8.25 and a list [3,-1,8]. Swapped columns therefore show
                // up in the comparison.
                ++n;
                switch (c.kind) {
                    case FieldKind::Float:
                        row.emplace_back(n + 0.25);
                        break;
                    case FieldKind::Bool:
                        row.emplace_back(int64_t{1});
                        break;
                    case FieldKind::Text:
                    case FieldKind::NullableText:
                        // Both kinds of quotes are in the text, so a value pasted into SQL
                        // unescaped would not survive.
                        row.emplace_back(c.property + " \"x\" '" + std::to_string(n) + "'");
                        break;
                    case FieldKind::Date:
                        // A date fills two cells of the row, so this one column adds two values.
                        row.emplace_back(int64_t{638'000'000'000'000'000} + n);
                        row.emplace_back(int64_t{-330});
                        break;
                    case FieldKind::IntList:
                        row.emplace_back(std::string("[3,-1,") + std::to_string(n) + "]");
                        break;
                    case FieldKind::Int64:
                        // Above the 32-bit range, so a column cut to 32 bits on the way would come
                        // back different.
                        row.emplace_back(int64_t{5'000'000'000} + n);
                        break;
                    default:
                        row.emplace_back(n);
                }
            }
            auto object = schema->New();
            schema->ReadColumns(*object, row, 1);
            // The types are known only at run time here, so the object goes to the session with
            // its schema instead of through the typed Add.
            db.Session().Add(*schema, object);
            written.emplace_back(schema, object);
        }
    });
    auto copies = written;
    // The expected values are copied out and the tracked objects released before the session is
    // closed, so the comparison below does not lean on objects of the old session.
    for (auto& [schema, object] : copies) object = schema->Copy(*object);
    written.clear();

    Database again = Reopen();
    for (const auto& [schema, expected] : copies) {
        auto rows = again.Session().Query(*schema, {}, {});
        ASSERT_EQ(rows.size(), 1u) << schema->Table();
        EXPECT_TRUE(schema->SameScalars(*rows[0], *expected)) << schema->Table();
    }
}

// Day d gets d resources, 1 + 2 + 3 = 6 in all, so a resource hung on the wrong day changes a
// count. Only the reward itself is passed to Add; its days and resources are stored through the
// lists.
TEST_F(DatabaseTest, LinksAndListsKeepOrderAndIdentity) {
    db.Write([&] {
        auto reward = std::make_shared<DailyReward>();
        for (int d = 1; d <= 3; ++d) {
            auto day = std::make_shared<DailyRewardDay>();
            day->Day = d;
            for (int r = 0; r < d; ++r) {
                auto res = std::make_shared<DailyRewardDayResource>();
                res->ResourceId = r + 1;
                res->ResourceAmount = 100 * d + r;
                day->Resources.push_back(res);
            }
            reward->Days.push_back(day);
        }
        db.Add(reward);
        auto map = std::make_shared<WorldMap>();
        map->ColonyIds = {5, 2, 9};
        db.Add(map);
    });
    Database again = Reopen();
    auto reward = again.First<DailyReward>();
    ASSERT_EQ(reward->Days.size(), 3u);
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(reward->Days[d]->Day, d + 1);
        ASSERT_EQ(reward->Days[d]->Resources.size(), static_cast<size_t>(d + 1));
        // The last resource of day 3 was written as 100 * 3 + 2 = 302, and the zero-based index 2
        // gives the same number here.
        EXPECT_EQ(reward->Days[d]->Resources.back()->ResourceAmount, 100 * (d + 1) + d);
    }
    EXPECT_EQ(again.All<DailyRewardDay>().size(), 3u);
    EXPECT_EQ(again.All<DailyRewardDayResource>().size(), 6u);
    EXPECT_EQ(again.First<WorldMap>()->ColonyIds, (std::vector<int32_t>{5, 2, 9}));
    // The same stored row is the same object, through a link or a query.
    EXPECT_EQ(again.All<DailyRewardDay>()[1], reward->Days[1]);
    // A repeated query must hand back the same object with its list in place, so a reference to
    // the list stays good.
    const auto* list = &reward->Days;
    EXPECT_EQ(&again.First<DailyReward>()->Days, list);
}

// Both records are stored with their fields untouched. The unset date must come back exactly as
// the minimum value, and the unset name as no value rather than as empty text.
TEST_F(DatabaseTest, ZeroDateAndNullTextSurvive) {
    db.Write([&] {
        db.Add(std::make_shared<DailyReward>());
        auto player = std::make_shared<Player>();
        EXPECT_EQ(player->Id, 0);
        db.Add(player);
    });
    Database again = Reopen();
    auto reward = again.First<DailyReward>();
    EXPECT_TRUE(reward->DateClaimed.EqualsExact(engine::DateTimeOffset::MinValue()));
    EXPECT_EQ(reward->DateClaimed.Year(), 1);
    EXPECT_FALSE(again.First<Player>()->Name.has_value());
}

TEST_F(DatabaseTest, ChangesInsideWriteAreStoredAndSeenByEveryInstance) {
    db.Write([&] { db.Add(NewCharacter(3, 0)); });
    Database other = Database::Open(files.Config());
    auto mine = db.Find<Character>(3);
    auto theirs = other.Find<Character>(3);
    EXPECT_EQ(mine, theirs);
    // A row read through one instance may change inside the other's transaction.
    other.Write([&] {
        // Plain field changes, with no call to announce them: the commit has to find both the new
        // level and the entry pushed into the list.
        mine->Level = 7;
        mine->Skills.push_back(31);
    });
    auto stored = Reopen().Find<Character>(3);
    EXPECT_EQ(stored->Level, 7);
    EXPECT_EQ(stored->Skills, (std::vector<int32_t>{30, 31}));
}

TEST_F(DatabaseTest, QueriesInsideWriteSeeEarlierChanges) {
    db.Write([&] {
        db.Add(NewCharacter(1, 4));
        db.Add(NewCharacter(2, 0));
    });
    db.Write([&] {
        db.Find<Character>(1)->Place = 0;
        db.Find<Character>(2)->Place = 4;
        // The two characters have swapped places without a commit yet. A query that read only what
        // was stored before this Write would return character 1 instead of 2.
        auto onFour = db.Where<Character>("place = ? AND _type = ?", {int64_t{4}, int64_t{1}});
        ASSERT_EQ(onFour.size(), 1u);
        EXPECT_EQ(onFour[0]->Id, 2);
    });
}

TEST_F(DatabaseTest, ThrowInsideWriteRollsBackStoreAndMemory) {
    db.Write([&] { db.Add(NewCharacter(1, 4)); });
    auto character = db.Find<Character>(1);
    auto added = NewCharacter(2, 0);
    // Changes, adds and removes in one go, so the rollback has to undo all three: the old level,
    // the added row unmanaged again, and the removed row back as the same object.
    EXPECT_THROW(db.Write([&] {
        character->Level = 9;
        db.Add(added);
        db.Remove(character);
        throw std::runtime_error("boom");
    }),
                 std::runtime_error);
    EXPECT_EQ(character->Level, 1);
    EXPECT_TRUE(character->IsManaged());
    EXPECT_FALSE(added->IsManaged());
    EXPECT_EQ(db.Find<Character>(1), character);
    EXPECT_EQ(db.Find<Character>(2), nullptr);
    EXPECT_EQ(Reopen().Count<Character>(), 1);
}

TEST_F(DatabaseTest, RowRemovedAndAddedAgainComesBackOnRollback) {
    db.Write([&] { db.Add(NewCharacter(1, 4)); });
    auto character = db.Find<Character>(1);
    EXPECT_THROW(db.Write([&] {
        db.Remove(character);
        character->Level = 3;
        // The same object is removed, changed and added again, so the rollback must return to the
        // state before the removal, level 1, and not to the one at this second Add.
        db.Add(character);
        throw std::runtime_error("undo");
    }),
                 std::runtime_error);
    EXPECT_TRUE(character->IsManaged());
    EXPECT_EQ(character->Level, 1);
    EXPECT_EQ(db.Find<Character>(1), character);
    // Shows that the object is still tracked after the rollback: a later change to it is stored as
    // usual.
    db.Write([&] { character->Level = 2; });
    EXPECT_EQ(Reopen().Find<Character>(1)->Level, 2);
}

TEST_F(DatabaseTest, DuplicateKeyRollsBackTheWholeTransaction) {
    db.Write([&] { db.Add(NewCharacter(1, 0)); });
    try {
        db.Write([&] {
            db.Add(NewCharacter(2, 0));
            // Character 2 is valid by itself but must vanish with the duplicate. The error may
            // come from Add or from the commit, since the try block covers both.
            db.Add(NewCharacter(1, 0));
        });
        FAIL() << "no duplicate-key error";
    } catch (const DuplicateKeyError& e) {
        EXPECT_NE(std::string(e.what()).find("'character'"), std::string::npos);
    }
    EXPECT_EQ(db.Count<Character>(), 1);
    EXPECT_EQ(db.Find<Character>(2), nullptr);
}

TEST_F(DatabaseTest, NestedWriteThrowsAndOuterStillCommits) {
    Database other = Database::Open(files.Config());
    db.Write([&] {
        EXPECT_TRUE(other.IsInTransaction());
        // The refusal is caught inside the outer body, so it does not leave Write and the outer
        // transaction still commits.
        EXPECT_THROW(other.Write([] {}), InvalidOperationError);
        db.Add(NewCharacter(1, 0));
    });
    EXPECT_FALSE(other.IsInTransaction());
    EXPECT_EQ(other.Count<Character>(), 1);
}

// A claim and its payment, written by two objects of their own, land together or not at all.
TEST_F(DatabaseTest, WritesInsideWriteTogetherJoinOneTransaction) {
    {
        // These two live in an inner block so that they are gone before Reopen. While they were
        // open, the session would not be idle and the final reads could come from memory.
        Database claim = Database::Open(files.Config());
        Database pay = Database::Open(files.Config());
        db.WriteTogether([&] {
            claim.Write([&] { claim.Add(NewCharacter(1, 0)); });
            pay.Write([&] { pay.Add(NewCharacter(2, 1)); });
            EXPECT_TRUE(db.IsInTransaction()) << "the inner writes commit nothing of their own";
        });
        EXPECT_FALSE(db.IsInTransaction());

        // The claim's own Write has already returned without error when the payment throws, yet
        // its row must not stay.
        EXPECT_THROW(db.WriteTogether([&] {
            claim.Write([&] { claim.Add(NewCharacter(3, 2)); });
            pay.Write([&] { throw std::runtime_error("the payment fails"); });
        }),
                     std::runtime_error);
        EXPECT_FALSE(db.IsInTransaction());
        EXPECT_EQ(db.Find<Character>(3), nullptr) << "the claim is rolled back with the payment";
        // Outside it a second write on the thread is refused again.
        db.Write([&] { EXPECT_THROW(claim.Write([] {}), InvalidOperationError); });
    }
    Database fresh = Reopen();
    EXPECT_NE(fresh.Find<Character>(1), nullptr);
    EXPECT_NE(fresh.Find<Character>(2), nullptr);
    EXPECT_EQ(fresh.Find<Character>(3), nullptr);
}

TEST_F(DatabaseTest, ChangesOutsideWriteAreRefusedAndDiscarded) {
    db.Write([&] { db.Add(NewCharacter(1, 0)); });
    auto character = db.Find<Character>(1);
    character->Level = 50;
    // The stray change at first goes unnoticed; the next Write finds it, throws even with an empty
    // body, and puts the level back to 1.
    EXPECT_THROW(db.Write([] {}), InvalidOperationError);
    EXPECT_EQ(character->Level, 1);
    EXPECT_THROW(db.Add(NewCharacter(2, 0)), InvalidOperationError);
}

TEST_F(DatabaseTest, StoredKeyCannotChange) {
    db.Write([&] { db.Add(NewCharacter(1, 0)); });
    auto character = db.Find<Character>(1);
    // The key identifies the stored row, so changing it fails the transaction, and the object gets
    // its old Id back and can still be found under it.
    EXPECT_THROW(db.Write([&] { character->Id = 2; }), InvalidOperationError);
    EXPECT_EQ(character->Id, 1);
    EXPECT_NE(db.Find<Character>(1), nullptr);
}

TEST_F(DatabaseTest, RemovingLinkedRowsUpdatesOwnersLists) {
    db.Write([&] {
        auto account = std::make_shared<Account>();
        account->UserCode = "u1";
        for (int i = 0; i < 3; ++i) {
            auto linked = std::make_shared<AccountLinked>();
            linked->Provider = i + 1;
            account->LinkedAccounts.push_back(linked);
        }
        db.Add(account);
    });
    auto account = db.Find<Account>("u1");
    // Takes out provider 2 of 1, 2 and 3. The owner's list in memory closes the gap, so index 1
    // now holds provider 3 without reading the account again.
    db.Write([&] { db.Remove(account->LinkedAccounts[1]); });
    ASSERT_EQ(account->LinkedAccounts.size(), 2u);
    EXPECT_EQ(account->LinkedAccounts[1]->Provider, 3);
    db.Write([&] { db.RemoveAll<AccountLinked>(); });
    EXPECT_TRUE(account->LinkedAccounts.empty());
    Database again = Reopen();
    EXPECT_TRUE(again.Find<Account>("u1")->LinkedAccounts.empty());
    EXPECT_EQ(again.Count<AccountLinked>(), 0);
}

TEST_F(DatabaseTest, NewRowsInLinkListsAreAddedOnCommit) {
    db.Write([&] {
        auto account = std::make_shared<Account>();
        account->UserCode = "u1";
        db.Add(account);
    });
    auto account = db.Find<Account>("u1");
    db.Write([&] {
        auto linked = std::make_shared<AccountLinked>();
        linked->Email = "a@b.c";
        // The linked row is never passed to Add. Hanging in the list of a stored account is enough
        // for the commit to store it and make it managed.
        account->LinkedAccounts.push_back(linked);
    });
    EXPECT_TRUE(account->LinkedAccounts[0]->IsManaged());
    auto stored = Reopen().Find<Account>("u1");
    ASSERT_EQ(stored->LinkedAccounts.size(), 1u);
    EXPECT_EQ(stored->LinkedAccounts[0]->Email, "a@b.c");
}

TEST_F(DatabaseTest, DamagedCellsRaiseAClearError) {
    struct Case {
        const char* sql;
        const char* message;
    };
    // Three kinds of damage: text in a number column, a list that breaks off, and a well-formed
    // list whose 5000000000 does not fit a 32-bit entry. The error must name table and column each
    // time.
    for (Case c :
         {Case{"UPDATE \"character\" SET \"level\" = 'high'", "character.level"},
          Case{"UPDATE \"character\" SET \"skills\" = '[1,'", "character.skills"},
          Case{"UPDATE \"character\" SET \"skills\" = '[1,5000000000]'", "character.skills"}}) {
        SCOPED_TRACE(c.sql);
        // Each case starts on a fresh session and replaces the row that the previous case damaged.
        db.Close();
        Database::CloseIdleSessions();
        db = Database::Open(files.Config());
        db.Write([&] {
            db.RemoveAll<Character>();
            db.Add(NewCharacter(1, 0));
        });
        // This SQL goes past the tracked objects, so the session is closed again afterwards.
        // Otherwise the undamaged object in memory could answer the read.
        db.Session().Connection().Exec(c.sql);
        db.Close();
        Database::CloseIdleSessions();
        db = Database::Open(files.Config());
        try {
            db.All<Character>();
            FAIL() << "read a damaged row";
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Characters are keyed by number and accounts by text. The wrong kind of key is a caller's mistake
// and throws, while a missing key of the right kind gives null.
TEST_F(DatabaseTest, FindChecksTheKindOfKey) {
    EXPECT_THROW(db.Find<Character>("1"), std::invalid_argument);
    EXPECT_THROW(db.Find<Account>(int64_t{1}), std::invalid_argument);
    EXPECT_EQ(db.Find<Character>(99), nullptr);
}

TEST_F(DatabaseTest, ClosedInstanceRefusesWork) {
    db.Close();
    EXPECT_THROW(db.All<Castle>(), InvalidOperationError);
}

// Copying a stored record keeps its values, the Id included, but not its tie to the session, so
// the copy is unmanaged while the source stays managed.
TEST_F(DatabaseTest, CopiesAreUnboundValues) {
    db.Write([&] { db.Add(std::make_shared<Castle>()); });
    auto castle = db.First<Castle>();
    Castle copy = *castle;
    EXPECT_TRUE(castle->IsManaged());
    EXPECT_FALSE(copy.IsManaged());
    EXPECT_EQ(copy.Id, castle->Id);
}

}  // namespace
}  // namespace ramparion
