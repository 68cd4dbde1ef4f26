/*
 * Checks how tutorial progress is merged from two sources: the tables say which tutorials and
 * steps exist, the stored rows say which are done. SetUp leaves tutorial 1 partly played and
 * tutorial 2 without a row, then loads. The tests mark steps or whole tutorials as completed and
 * compare the merged state in memory with the stored rows, in some cases after another load.
 */
#include "state/GD_Tutorial.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "StateFixture.h"
#include "data/storage/records/Tutorial.h"

namespace ramparion {
namespace {

class GD_TutorialTest : public test::StateFixture {
  protected:
    void SetUp() override {
        tables->TutorialSO.SetRows({Tut(1), Tut(2)});
        // Step 104 shipped after the player's save was written, in the middle of the table.
        tables->TutorialStepSO.SetRows(
            {Step(101, 1, false), Step(104, 1, false), Step(102, 1, false), Step(103, 1, false),
             Step(201, 2, false), Step(202, 2, true), Step(203, 2, false)});
        auto stored = std::make_shared<DiskData::Tutorial>();
        stored->Id = 1;
        for (int32_t id : {101, 102, 103}) {
            auto step = std::make_shared<DiskData::TutorialStep>();
            step->Id = id;
            // Only 101 is done; 102 and 103 are stored but still open.
            step->IsCompleted = id == 101;
            stored->Steps.push_back(step);
        }
        Seed<DiskData::Tutorial>({stored});
        tutorials().LoadFromDb();
    }
    static TutorialSO::Row Tut(int32_t id) {
        TutorialSO::Row row;
        row.Id = id;
        return row;
    }
    static TutorialStepSO::Row Step(int32_t id, int32_t tutorial, bool key) {
        TutorialStepSO::Row row;
        row.Id = id;
        row.TutorialId = tutorial;
        row.IsKey = key;
        return row;
    }
    static GD_Tutorial& tutorials() { return GD_Tutorial::Instance(); }
    // Keeps the iteration order of Steps, so comparing the result checks the order as well as the
    // content.
    static std::vector<int32_t> StepIds(const GameData::Tutorial& tutorial) {
        std::vector<int32_t> ids;
        for (const auto& [id, step] : tutorial.Steps) ids.push_back(id);
        return ids;
    }
    // Gives null when the tutorial has no row, which is the case for tutorial 2 until one of its
    // steps is saved.
    std::shared_ptr<DiskData::Tutorial> StoredTutorial(int32_t id) {
        for (const auto& row : Stored<DiskData::Tutorial>())
            if (row->Id == id) return row;
        return nullptr;
    }
};

TEST_F(GD_TutorialTest, LoadMergesStoredProgressWithTheTables) {
    ASSERT_EQ(tutorials().Tutorials.size(), 2u);
    const auto& first = tutorials().Tutorials.at(1);
    // The three stored steps and the new 104 come out in ascending order, and 104 starts as not
    // completed.
    EXPECT_EQ(StepIds(first), (std::vector<int32_t>{101, 102, 103, 104}));
    EXPECT_TRUE(first.Steps.at(101).IsCompleted);
    EXPECT_FALSE(first.Steps.at(104).IsCompleted);
    const auto& second = tutorials().Tutorials.at(2);
    EXPECT_EQ(StepIds(second), (std::vector<int32_t>{201, 202, 203}));
    EXPECT_FALSE(second.IsCompleted);
    // Nothing is written by the load.
    EXPECT_EQ(Stored<DiskData::Tutorial>().size(), 1u);
}

TEST_F(GD_TutorialTest, TheNewlyShippedLastStepCompletesTheTutorial) {
    // 103 was the last step when the save was written, but 104 now follows it, so the tutorial has
    // to stay open.
    tutorials().SetStepCompleted(103);
    EXPECT_TRUE(tutorials().Tutorials.at(1).Steps.at(103).IsCompleted);
    EXPECT_FALSE(tutorials().Tutorials.at(1).IsCompleted);
    EXPECT_FALSE(StoredTutorial(1)->IsCompleted);

    tutorials().SetStepCompleted(104);
    // Completing the last step is enough: 102 was never marked, and the tutorial still counts as
    // completed.
    EXPECT_TRUE(tutorials().Tutorials.at(1).IsCompleted);
    auto stored = StoredTutorial(1);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IsCompleted);
    // The save adds the missing step row behind the three old ones.
    ASSERT_EQ(stored->Steps.size(), 4u);
    EXPECT_EQ(stored->Steps.back()->Id, 104);
    EXPECT_TRUE(stored->Steps.back()->IsCompleted);
}

TEST_F(GD_TutorialTest, AKeyStepCompletesItsTutorialAndGetsItsRow) {
    tutorials().SetStepCompleted(202);
    const auto& second = tutorials().Tutorials.at(2);
    // The key step completes the tutorial although 203 comes after it, and 203 keeps its own open
    // flag.
    EXPECT_TRUE(second.IsCompleted);
    EXPECT_TRUE(second.Steps.at(202).IsCompleted);
    EXPECT_FALSE(second.Steps.at(203).IsCompleted);
    auto stored = StoredTutorial(2);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IsCompleted);

    tutorials().LoadFromDb();
    // Looked up again rather than through the reference taken above, because the load may have
    // replaced the entry it refers to.
    EXPECT_TRUE(tutorials().Tutorials.at(2).IsCompleted);
    EXPECT_TRUE(tutorials().Tutorials.at(2).Steps.at(202).IsCompleted);
}

TEST_F(GD_TutorialTest, MarkingATutorialCompletedKeepsItsStepFlags) {
    tutorials().SetTutorialCompleted(1);
    EXPECT_TRUE(tutorials().Tutorials.at(1).IsCompleted);
    tutorials().LoadFromDb();
    const auto& first = tutorials().Tutorials.at(1);
    EXPECT_TRUE(first.IsCompleted);
    EXPECT_TRUE(first.Steps.at(101).IsCompleted);
    // Completing a tutorial directly does not tick its steps: 102 is still open after the reload,
    // while 101 keeps its earlier progress.
    EXPECT_FALSE(first.Steps.at(102).IsCompleted);
}

TEST_F(GD_TutorialTest, UnknownIdsFailBeforeAnyChange) {
    EXPECT_THROW(tutorials().SetTutorialCompleted(9), std::out_of_range);
    EXPECT_ANY_THROW(tutorials().SetStepCompleted(999));
    // Neither failed call may leave a new row behind.
    EXPECT_EQ(Stored<DiskData::Tutorial>().size(), 1u);
}

}  // namespace
}  // namespace ramparion
