/*
 * Runs BaseDAO against a test database and checks its reads, its transactions and its asynchronous
 * reads. A small subclass opens up the writing calls of the database instance, so tests can fill
 * tables inside Update and read them back through the same or another DAO. DAOs on the same
 * configuration share a transaction and hand out the same row objects, which many checks compare
 * by pointer. Asynchronous results arrive only while the application steps its frames, so those
 * tests must drive the loop themselves.
 */
#include "data/storage/BaseDAO.h"

#include <gtest/gtest.h>

#include <chrono>

#include "TestDb.h"
#include "data/storage/records/Castle.h"
#include "data/storage/records/Character.h"
#include "data/storage/records/PlayerSkill.h"
#include "engine/core/Application.h"

namespace ramparion {
namespace {

using DiskData::Castle;
using DiskData::Character;
using DiskData::PlayerSkill;

// DbInstance belongs to a base that depends on T, so it has to be reached through this->, and
// RemoveAll needs the template keyword to parse as a template call.
template <class T>
class TestDAO : public BaseDAO<T> {
  public:
    explicit TestDAO(DbConfiguration config) : BaseDAO<T>(std::move(config)) {}
    void Add(std::shared_ptr<T> row) { this->DbInstance.Add(row); }
    void RemoveAll() { this->DbInstance.template RemoveAll<T>(); }
    bool InTransaction() const { return this->DbInstance.IsInTransaction(); }
};

class BaseDAOTest : public ::testing::Test {
  protected:
    template <class T>
    TestDAO<T> Dao() {
        return TestDAO<T>(files.Config());
    }
    // Replaces the castle table by `count` castles of levels 1, 2, ...
    void SetCastles(int count) {
        // Removing and adding happen in one Update, so a test sees either the old castles or the
        // complete new set. A count of 0 leaves the table empty.
        TestDAO<Castle> dao(files.Config());
        dao.Update([&] {
            dao.RemoveAll();
            for (int i = 0; i < count; ++i) {
                auto castle = std::make_shared<Castle>();
                castle->Level = i + 1;
                dao.Add(castle);
            }
        });
    }
    // Steps frames until the worker's result has come back through the main-thread queue.
    template <class R>
    const R& Await(const engine::Task<R>& task) {
        // The time limit keeps a lost result from hanging the run. Tasks are often temporaries, so
        // callers use the returned reference within the same expression or copy it.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) app.Step();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // Declared before the application, so it is destroyed after it.
    test::TestDb files;
    engine::Application app;
};

TEST_F(BaseDAOTest, SingleOrDefaultByRowCount) {
    struct Case {
        int rows;
        bool throws;
    };
    // No row gives null, one row gives that row, and from two rows on the call throws instead of
    // picking one.
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        SCOPED_TRACE(c.rows);
        SetCastles(c.rows);
        TestDAO<Castle> dao(files.Config());
        if (c.throws) {
            EXPECT_THROW(dao.GetSingleOrDefault(), InvalidOperationError);
            continue;
        }
        auto row = dao.GetSingleOrDefault();
        EXPECT_EQ(row != nullptr, c.rows == 1);
    }
}

TEST_F(BaseDAOTest, FirstRowIsTheFirstStored) {
    TestDAO<Castle> dao(files.Config());
    EXPECT_EQ(dao.FirstOrDefault(), nullptr);
    EXPECT_EQ(dao.GetFirstOrDefault(), nullptr);
    EXPECT_TRUE(dao.GetAll().empty());
    SetCastles(3);
    EXPECT_EQ(dao.FirstOrDefault()->Level, 1);
    // Compares pointers: both calls must return the same object, not two equal copies.
    EXPECT_EQ(dao.GetFirstOrDefault(), dao.FirstOrDefault());
    auto all = dao.GetAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]->Level, 3);
}

TEST_F(BaseDAOTest, FindByEitherKind) {
    TestDAO<Character> characters(files.Config());
    TestDAO<PlayerSkill> skills(files.Config());
    // The skill is added through the other DAO inside this Update, which works because both take
    // part in one transaction. One record is then found by number and the other by text.
    characters.Update([&] {
        auto c = std::make_shared<Character>();
        c->Id = 7;
        characters.Add(c);
        auto s = std::make_shared<PlayerSkill>();
        s->Name = "SkillCountdown";
        skills.Add(s);
    });
    EXPECT_EQ(characters.Find(7)->Id, 7);
    EXPECT_EQ(characters.Find(8), nullptr);
    EXPECT_EQ(skills.Find("SkillCountdown")->Name, "SkillCountdown");
    EXPECT_EQ(skills.Find("Other"), nullptr);
}

TEST_F(BaseDAOTest, UpdateCommitsForEveryDaoOrLeavesRowsAsTheyWere) {
    SetCastles(1);
    TestDAO<Castle> writer(files.Config());
    TestDAO<Castle> reader(files.Config());
    auto castle = writer.GetSingleOrDefault();
    writer.Update([&] { castle->Level = 5; });
    EXPECT_EQ(reader.GetSingleOrDefault()->Level, 5);
    // The exception leaves Update after the rollback, and the object in memory must be back at 5
    // along with the stored row.
    EXPECT_THROW(writer.Update([&] {
        castle->Level = 6;
        throw std::runtime_error("no");
    }),
                 std::runtime_error);
    EXPECT_EQ(castle->Level, 5);
    // Both DAOs have to let go before idle sessions are closed. Only then does the last read come
    // from the file rather than from rows still in memory.
    writer.Dispose();
    reader.Dispose();
    Database::CloseIdleSessions();
    EXPECT_EQ(TestDAO<Castle>(files.Config()).GetSingleOrDefault()->Level, 5);
}

TEST_F(BaseDAOTest, TwoDaosShareOneTransaction) {
    SetCastles(1);
    TestDAO<Castle> outer(files.Config());
    TestDAO<Castle> inner(files.Config());
    outer.Update([&] {
        EXPECT_TRUE(inner.InTransaction());
        // A second Update is refused even through another DAO, but the outer one goes on and still
        // commits the level set through the inner DAO's row.
        EXPECT_THROW(inner.Update([] {}), InvalidOperationError);
        inner.GetSingleOrDefault()->Level = 9;
    });
    EXPECT_FALSE(inner.InTransaction());
    EXPECT_EQ(outer.GetSingleOrDefault()->Level, 9);
}

TEST_F(BaseDAOTest, DisposedDaoRefusesReads) {
    TestDAO<Castle> dao(files.Config());
    dao.Dispose();
    EXPECT_THROW(dao.GetAll(), InvalidOperationError);
}

// An empty table must give an empty list or null, not a faulted task, for both number and text
// keys.
TEST_F(BaseDAOTest, AsyncReadsOnAnEmptyTable) {
    TestDAO<Castle> castles(files.Config());
    TestDAO<Character> characters(files.Config());
    EXPECT_TRUE(Await(castles.GetAllAsync()).empty());
    EXPECT_EQ(Await(castles.GetSingleOrDefaultAsync()), nullptr);
    EXPECT_EQ(Await(castles.GetFirstOrDefaultAsync()), nullptr);
    EXPECT_EQ(Await(characters.FindAsync(int64_t{3})), nullptr);
    EXPECT_EQ(Await(castles.FindAsync(std::string("none"))), nullptr);
}

TEST_F(BaseDAOTest, AsyncReadsResolveToTheCallersRows) {
    SetCastles(2);
    TestDAO<Castle> dao(files.Config());
    auto all = Await(dao.GetAllAsync());
    ASSERT_EQ(all.size(), 2u);
    // Pointer comparisons again: although a worker does the reading, the caller gets the row
    // objects its own DAO returns.
    EXPECT_EQ(all[0], dao.FirstOrDefault());
    EXPECT_EQ(Await(dao.GetFirstOrDefaultAsync()), all[0]);
    EXPECT_EQ(Await(dao.FindAsync(all[1]->Id)), all[1]);
    // The worker's failure ends the task faulted instead of throwing from the call.
    auto single = dao.GetSingleOrDefaultAsync();
    // Cannot race with the worker: the result comes back through the main-thread queue, and no
    // frame has been stepped since the call.
    EXPECT_FALSE(single.IsCompleted());
    // The waiting is written out here because Await ends by calling Result, which throws for a
    // faulted task.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!single.IsCompleted() && std::chrono::steady_clock::now() < until) app.Step();
    EXPECT_TRUE(single.IsFaulted());
    EXPECT_THROW(single.Result(), InvalidOperationError);
}

}  // namespace
}  // namespace ramparion
