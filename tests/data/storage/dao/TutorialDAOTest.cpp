/*
 * Checks that marking a tutorial or step as completed creates the missing rows, and that a step id
 * can belong to one tutorial only. A table of cases runs each write on emptied tables and compares
 * the stored tutorial with an expected state. The last test compares snapshots to show that a
 * rejected write leaves no partial rows.
 */
#include "data/storage/dao/TutorialDAO.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/DuplicateKeyError.h"

namespace ramparion::DiskData {
namespace {

using TutorialDAOTest = test::StorageFixture;

// Plain copy of a stored tutorial, so that the flag and the steps, in order, compare in one check.
struct State {
    bool tutorialDone;
    std::vector<std::pair<int32_t, bool>> steps;
    bool operator==(const State&) const = default;
};

TEST_F(TutorialDAOTest, TutorialsAndStepsAreCreatedOnFirstMention) {
    struct Case {
        const char* name;
        std::function<void(TutorialDAO&)> op;
        State expected;
    };
    std::vector<Case> cases = {
        {"SetTutorialCompleted", [](TutorialDAO& d) { d.SetTutorialCompleted(3); }, {true, {}}},
        {"SetStepCompleted",
         [](TutorialDAO& d) { d.SetStepCompleted(3, 31); },
         {false, {{31, true}}}},
        {"SetTutAndStepCompleted",
         [](TutorialDAO& d) { d.SetTutAndStepCompleted(3, 31); },
         {true, {{31, true}}}},
        {"a second step is appended",
         [](TutorialDAO& d) {
             d.SetStepCompleted(3, 31);
             d.SetStepCompleted(3, 32);
             // Repeating step 31 must not add it again: the list stays 31, 32.
             d.SetStepCompleted(3, 31);
         },
         {false, {{31, true}, {32, true}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Database db = Database::Open(files.Config());
            // The cases share one database, so rows of the previous case must go first or the
            // single-row check would prove nothing.
            db.Write([&] {
                db.RemoveAll<TutorialStep>();
                db.RemoveAll<Tutorial>();
            });
        }
        TutorialDAO dao(files.Config());
        c.op(dao);
        auto rows = dao.GetAll();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->Id, 3);
        State got{rows[0]->IsCompleted, {}};
        for (const auto& s : rows[0]->Steps) got.steps.emplace_back(s->Id, s->IsCompleted);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(TutorialDAOTest, AStepIdOfAnotherTutorialRaisesAndWritesNothing) {
    TutorialDAO dao(files.Config());
    dao.SetStepCompleted(1, 11);
    const std::string before = Snapshot();
    // Step 11 already belongs to tutorial 1. The unchanged snapshot also shows that tutorial 2 was
    // not left behind.
    EXPECT_THROW(dao.SetTutAndStepCompleted(2, 11), DuplicateKeyError);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace ramparion::DiskData
