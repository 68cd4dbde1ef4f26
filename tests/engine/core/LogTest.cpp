/*
 * Checks that LogCapture records messages with their level and formatted text, and that the
 * console level and the captures do not disturb each other. A capture works from construction to
 * destruction, and several may be alive at once. The console level is shared by the whole process,
 * so the fixture saves and restores it around each test.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <spdlog/logger.h>

#include "engine/core/LogCapture.h"

namespace engine {
namespace {

// Restores the console level whatever a test sets.
class LogTest : public ::testing::Test {
  protected:
    void TearDown() override { Log::SetLevel(saved_); }
    // Read while the fixture is constructed, before the test body can change the level.
    LogLevel saved_ = Log::Level();
};

TEST_F(LogTest, CaptureRecordsLevelAndFormattedText) {
    LogCapture capture;
    Log::Info("loaded {} rows from {}", 3, "Monster");
    Log::Warn("internet not reachable");
    Log::Error("code {:04d}", 7);
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[0].text, "loaded 3 rows from Monster");
    EXPECT_TRUE(capture.Contains(LogLevel::Warn, "not reachable"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "not reachable"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "code 0007"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    capture.Clear();
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LogTest, CaptureSeesEveryLevelWhateverTheConsoleLevel) {
    // Even with the console switched off, the capture must receive Debug, and creating it must not
    // change the level that Level reports.
    Log::SetLevel(LogLevel::Off);
    LogCapture capture;
    Log::Debug("fine detail");
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "fine detail"));
    EXPECT_EQ(Log::Level(), LogLevel::Off);
}

TEST_F(LogTest, CapturesNestAndStopWhenDestroyed) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("both");
        EXPECT_EQ(inner.Count(LogLevel::Info), 1u);
    }
    Log::Info("outer only");
    // "both" reached the two captures and "outer only" came after the inner one ended, so the
    // outer holds 2.
    EXPECT_EQ(outer.Count(LogLevel::Info), 2u);
    Log::SetLevel(LogLevel::Error);
    Log::Debug("still seen");
    EXPECT_TRUE(outer.Contains(LogLevel::Debug, "still seen"));
}

TEST_F(LogTest, WithoutCaptureTheLoggerDropsFilteredLevelsEarly) {
    Log::SetLevel(LogLevel::Warn);
    // No capture is alive here, so the console level alone decides and Info is rejected before any
    // formatting.
    EXPECT_FALSE(Log::Logger().should_log(spdlog::level::info));
    EXPECT_TRUE(Log::Logger().should_log(spdlog::level::warn));
    EXPECT_EQ(Log::Logger().name(), "ramparion");
}

}  // namespace
}  // namespace engine
