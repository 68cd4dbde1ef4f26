/*
 * Checks that the router, once Init has run, turns error-level log messages into bug reports sent
 * through a client from the IClientBugReporter factory. The fixture's factory makes clients that
 * write into a shared vector, so a test logs something and then looks at the reports and at the
 * number of clients made. Info and warning messages, messages logged offline and messages from
 * another thread must leave no report. Resetting the singletons takes the router out of the log
 * again.
 */
#include "framework/LogRouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Platform.h"
#include "framework/IClientBugReporter.h"
#include "framework/KlLog.h"
#include "framework/SingletonRegistry.h"

namespace ramparion {
namespace {

struct Report {
    std::string type, condition, stackTrace;
};

// Keeps a reference to the fixture's vector rather than its own list, because the client belongs
// to whoever called the factory and may be gone before the test reads the reports.
class RecordingReporter : public IClientBugReporter {
  public:
    explicit RecordingReporter(std::vector<Report>& reports, bool fail)
        : reports_(reports), fail_(fail) {}
    engine::Task<void> ReportClientBug(const std::string& logType, const std::string& condition,
                                       const std::string& stackTrace) override {
        // Recorded before the failure branch, so a failed request still counts once and a nested
        // report would show up as a second entry.
        reports_.push_back({logType, condition, stackTrace});
        // A failing request logs, as a real client would; that must not report again.
        if (fail_) engine::Log::Error("report request failed");
        // The failure travels inside the returned task; the call itself does not throw.
        // ThrowingReporter covers the other way to fail.
        return fail_ ? engine::Task<void>::FromException(
                           std::make_exception_ptr(std::runtime_error("HTTP 500")))
                     : engine::Task<void>::CompletedTask();
    }

  private:
    std::vector<Report>& reports_;
    bool fail_;
};

class LogRouterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTest();
        Reachable(true);
        // The lambda reads failRequests when a client is made, so a test can set the flag after
        // SetUp. It also captures this, which is why TearDown has to remove the factory before the
        // fixture is gone.
        IClientBugReporter::SetFactory([this] {
            ++clientsMade;
            return std::make_unique<RecordingReporter>(reports, failRequests);
        });
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTest();
        IClientBugReporter::SetFactory(nullptr);
        engine::SetReachabilityForTest(std::nullopt);
    }
    void Reachable(bool on) {
        engine::SetReachabilityForTest(
            on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
               : engine::NetworkReachability::NotReachable);
    }

    std::vector<Report> reports;
    int clientsMade = 0;
    bool failRequests = false;
};

TEST_F(LogRouterTest, NotInstalledUntilInit) {
    engine::Log::Error("before init");
    EXPECT_TRUE(reports.empty());
    // Asking for the instance does not install the router; that takes a call to Init.
    EXPECT_FALSE(LogRouter::Instance().initialize());
}

TEST_F(LogRouterTest, ForwardsErrorsAndExceptionsOnly) {
    LogRouter::Instance().Init();
    LogRouter::Instance().Init();  // a second install would report twice
    engine::Log::Info("plain");
    engine::Log::Warn("warning");
    KlLog::Error("disk full");
    KlLog::Exception(std::runtime_error("bad state"));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].type, "Error");
    EXPECT_EQ(reports[0].condition, "Error : disk full");
    EXPECT_EQ(reports[1].type, "Exception");
    EXPECT_EQ(reports[1].condition, "std::runtime_error: bad state");
    // Each report asks the factory for a client of its own: two reports, two clients.
    EXPECT_EQ(clientsMade, 2);
}

TEST_F(LogRouterTest, DropsMessagesWhileOffline) {
    LogRouter::Instance().Init();
    Reachable(false);
    KlLog::Error("offline");
    EXPECT_TRUE(reports.empty());
    // No client was made, so the network check comes before the factory is called.
    EXPECT_EQ(clientsMade, 0);
}

TEST_F(LogRouterTest, FailingReportIsNotReportedAgain) {
    failRequests = true;
    LogRouter::Instance().Init();
    KlLog::Error("first");
    // The failing client logged an error of its own during the report. A count of one shows that
    // this nested error was not forwarded.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].condition, "Error : first");
}

class ThrowingReporter : public IClientBugReporter {
  public:
    engine::Task<void> ReportClientBug(const std::string&, const std::string&,
                                       const std::string&) override {
        throw std::runtime_error("no session");
    }
};

TEST_F(LogRouterTest, ClientThatThrowsIsLoggedBelowErrorLevel) {
    // Replaces the fixture's factory for this test; TearDown clears whichever one is set.
    IClientBugReporter::SetFactory([] { return std::make_unique<ThrowingReporter>(); });
    LogRouter::Instance().Init();
    engine::LogCapture capture;
    EXPECT_NO_THROW(KlLog::Error("disk full"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warn, "no session"));
    // The single error is "disk full" itself. The client's exception was caught and logged as a
    // warning; as an error it would make the count two.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(LogRouterTest, MessagesFromOtherThreadsDoNotReachIt) {
    LogRouter::Instance().Init();
    // Joining first ensures the worker has finished logging before the reports are checked.
    std::thread([] { KlLog::Error("from a worker"); }).join();
    EXPECT_TRUE(reports.empty());
}

TEST_F(LogRouterTest, ResetUninstalls) {
    LogRouter::Instance().Init();
    SingletonRegistry::ResetAllForTest();
    KlLog::Error("after reset");
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace ramparion
