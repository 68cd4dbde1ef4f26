#include "app/HeadlessFrame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/core/Task.h"

namespace ramparion::app {
namespace {

// However long a worker takes, its result reaches the game in the frame after it was handed out.
TEST(HeadlessFrameTest, AJobEndsInTheFrameAfterItWasHandedOut) {
    engine::Application app;
    auto slow = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        return 1;
    };
    std::vector<int64_t> doneAt;
    std::vector<engine::Task<int>> jobs;
    jobs.push_back(app.RunOnWorker<int>(slow));
    jobs.back().ContinueWith([&] {
        doneAt.push_back(app.time().frameCount());
        jobs.push_back(app.RunOnWorker<int>(slow));
        jobs.back().ContinueWith([&] { doneAt.push_back(app.time().frameCount()); });
    });
    HeadlessFrame::Step(app);
    ASSERT_EQ(doneAt.size(), 1u);
    HeadlessFrame::Step(app);
    ASSERT_EQ(doneAt.size(), 2u) << "the job handed out in the first frame ends in the second";
    EXPECT_EQ(doneAt[1], doneAt[0] + 1);
}

}  // namespace
}  // namespace ramparion::app
