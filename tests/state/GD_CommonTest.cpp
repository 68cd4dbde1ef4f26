/*
 * Checks the settings shared by the whole game: ad counter, time zone text, application version,
 * rating answers, quitting, number parsing and the internet check. The first fixture restores the
 * global clock, settings and reachability that its tests replace. The second adds a local HTTP
 * server on its own thread and points the probe setting at one of its paths. The test thread must
 * keep stepping the application while a request is pending, because the task completes through
 * those frames.
 */
#include "state/GD_Common.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "StateFixture.h"
#include "data/storage/records/GameSetting.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/Platform.h"
#include "framework/FormatException.h"
#include "framework/IApplicationState.h"

namespace ramparion {
namespace {

class GD_CommonTest : public test::StateFixture {
  protected:
    // Runs after TearDown, so a derived fixture can override TearDown without losing this cleanup.
    // These values are global and would otherwise reach the next test.
    ~GD_CommonTest() override {
        engine::Clock::SetCurrent(nullptr);
        engine::Settings::Instance().ResetForTest();
        engine::SetReachabilityForTest(std::nullopt);
    }
    static GD_Common& common() { return GD_Common::Instance(); }
};

TEST_F(GD_CommonTest, CreationDefaults) {
    EXPECT_TRUE(common().IsFirstOpenApp);
    // The counter starts at 3, which already allows an ad, while watching one sets it to 0.
    EXPECT_EQ(common().dynamicAds_CountBattle, 3);
    EXPECT_TRUE(common().CanShowDynamicAds());
    common().DynamicAds_IncreaseCountBattle();
    EXPECT_EQ(common().dynamicAds_CountBattle, 4);
    common().WatchedAds();
    EXPECT_EQ(common().dynamicAds_CountBattle, 0);
}

TEST_F(GD_CommonTest, UTCOffsetIsTheZonesStandardOffset) {
    struct Case {
        const char* zone;
        const char* text;
    };
    // Newfoundland in July keeps daylight saving, which the text leaves out.
    for (const Case& c : {Case{"Asia/Kathmandu", "UTC+05:45"},
                          Case{"America/St_Johns", "UTC-03:30"}, Case{"UTC", "UTC+00:00"}}) {
        engine::Clock::SetCurrent(std::make_shared<engine::FakeClock>(
            engine::DateTime(2024, 7, 1, engine::DateTimeKind::Utc), c.zone));
        // The text is worked out when the instance is created, so the old one must go after the
        // clock is replaced and before the next call to common().
        GD_Common::ResetForTest();
        EXPECT_EQ(common().UTCOffset, c.text) << c.zone;
    }
}

TEST_F(GD_CommonTest, AppVersionComparisons) {
    auto& prefs = engine::Preferences::Instance();
    struct Case {
        const char* stored;  // null: unset
        const char* current;
        std::optional<std::string> previous;
    };
    const Case cases[] = {
        {nullptr, "1.3.0", std::nullopt}, {"1.2.0", "1.3.0", "1.2.0"},
        {"1.3.0", "1.3.0", std::nullopt}, {"1.3", "1.3.0", "1.3"},
        {"", "1.3.0", std::nullopt},      {"1.x", "1.3.0", std::nullopt},
        {"2.0.0.1", "1.3.0", "2.0.0.1"},
    };
    for (const Case& c : cases) {
        // Both the values in memory and the file have to go, or the version stored by one case
        // would be read in the next.
        prefs.ResetForTest();
        std::filesystem::remove(prefs.File());
        prefs.ResetForTest();
        if (c.stored) prefs.SetString("app_version", c.stored);
        common().GetAppVersion(c.current);
        EXPECT_EQ(common().CurrentAppVersion.ToString(), c.current);
        std::optional<std::string> previous;
        if (common().PrevAppVersion) previous = common().PrevAppVersion->ToString();
        EXPECT_EQ(previous, c.previous) << (c.stored ? c.stored : "unset");
    }
    common().SetAppVersion("1.3.0");
    EXPECT_FALSE(common().PrevAppVersion);
    common().GetAppVersion("1.3.0");
    EXPECT_FALSE(common().PrevAppVersion);
    // Bad text for the running version is an error, unlike bad stored text, which is ignored.
    EXPECT_THROW(common().GetAppVersion("one"), std::invalid_argument);
}

TEST_F(GD_CommonTest, VersionOrder) {
    // An absent part sorts below a 0, so 1.2 comes before 1.2.0. Parts compare as numbers, which
    // puts 9 before 10 and makes 01 equal to 1.
    EXPECT_LT(AppVersion::Parse("1.2"), AppVersion::Parse("1.2.0"));
    EXPECT_LT(AppVersion::Parse("1.9.9"), AppVersion::Parse("1.10"));
    EXPECT_EQ(AppVersion::Parse("01.2"), AppVersion::Parse("1.2"));
    // Two to four parts made of digits alone are accepted; signs, spaces, letters and empty parts
    // are refused, as is a number too large for 32 bits.
    for (const char* bad :
         {"1", "1..2", "1.2.3.4.5", "-1.2", "1.+2", " 1.2", "1.2a", "1.99999999999"})
        EXPECT_FALSE(AppVersion::TryParse(bad)) << bad;
}

TEST_F(GD_CommonTest, RateAppAnswersAreSaved) {
    Seed<DiskData::GameSetting>({std::make_shared<DiskData::GameSetting>()});
    common().LoadFromDb();
    common().IncreaseCountClickCancelRateApp();
    common().IncreaseCountClickCancelRateApp();
    common().UpdateIsClickOKRateApp(true);
    // The fields are overwritten in memory without saving, so the right values after the reload
    // can only come from storage.
    common().CountClickCancelRateApp = 0;
    common().IsClickOKRateApp = false;
    common().LoadFromDb();
    EXPECT_EQ(common().CountClickCancelRateApp, 2);
    EXPECT_TRUE(common().IsClickOKRateApp);
}

TEST_F(GD_CommonTest, QuittingReachesTheFramework) {
    // Creates the instance before the quit is requested.
    common();
    EXPECT_FALSE(IApplicationState::ApplicationQuitting());
    app.RequestQuit();
    app.Step();
    EXPECT_TRUE(IApplicationState::ApplicationQuitting());
}

TEST_F(GD_CommonTest, ToFloatWoCultureReadsADotWhateverTheLanguage) {
    EXPECT_FLOAT_EQ(GD_Common::ToFloatWoCulture("12.5"), 12.5f);
    EXPECT_FLOAT_EQ(GD_Common::ToFloatWoCulture("-0.25"), -0.25f);
    // A comma is refused instead of being read as a decimal sign or skipped, so 12,5 can become
    // neither 12.5 nor 125.
    EXPECT_THROW(GD_Common::ToFloatWoCulture("12,5"), FormatException);
    EXPECT_THROW(GD_Common::ToFloatWoCulture(""), FormatException);
}

// A local server answering, failing, refusing and hanging past the time-out.
class ConnectivityTest : public GD_CommonTest {
  protected:
    void SetUp() override {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("ok", "text/plain");
        });
        server.Get("/broken",
                   [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // Holds the request until TearDown releases it, with ten seconds as the limit so that a
        // failed test cannot block the server for good.
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, std::chrono::seconds(10), [this] { return release; });
            res.set_content("late", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        // A fatal failure here leaves SetUp before the thread starts, yet TearDown still runs,
        // which is why it tests joinable before it joins.
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        // A stop before the loop runs would be lost and the join would never end.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Fixes what the platform reports, so that the result depends on the local server and not
        // on the machine's own network.
        engine::SetReachabilityForTest(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Short enough to keep the hanging case quick, and far below the ten seconds its handler
        // may wait.
        common().ConnectivityTimeout = std::chrono::milliseconds(300);
    }
    void TearDown() override {
        {
            // The flag changes under the lock the handler waits with, so the wake-up cannot be
            // missed. It must come before the stop and the join, which would otherwise wait for a
            // handler still sleeping.
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        server.stop();
        if (listener.joinable()) listener.join();
    }
    void Probe(const std::string& path) {
        engine::Settings::Instance().SetForTest(GD_Common::ProbeUrlSetting,
                                                "http://127.0.0.1:" + std::to_string(port) + path);
    }
    // Steps frames until the task ends; the request runs on a worker meanwhile.
    bool Await(engine::Task<bool> task) {
        // The steady clock is used because it cannot jump, and the limit turns a task that never
        // ends into a failed test instead of a stuck run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.IsFaulted());
        // The result is read only from a task that completed without a fault; otherwise false is
        // returned and the checks above have already recorded the failure.
        return task.IsCompleted() && !task.IsFaulted() && task.Result();
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
};

TEST_F(ConnectivityTest, AnAnswerMeansConnected) {
    Probe("/ok");
    EXPECT_TRUE(Await(common().CheckAutualHaveInternetConnect()));
    EXPECT_TRUE(common().HaveInternetConnect);
}

TEST_F(ConnectivityTest, AnErrorStatusMeansNotConnected) {
    // Starts from true, so the false at the end shows that the check wrote the field.
    common().HaveInternetConnect = true;
    Probe("/broken");
    EXPECT_FALSE(Await(common().CheckAutualHaveInternetConnect()));
    EXPECT_FALSE(common().HaveInternetConnect);
}

TEST_F(ConnectivityTest, ARefusedConnectionMeansNotConnected) {
    // A port that was bound and given back has nobody listening on it.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is still 0, which lets the system pick a free one; getsockname then
    // reads back which it was.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(sock);
    engine::Settings::Instance().SetForTest(
        GD_Common::ProbeUrlSetting,
        "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    common().HaveInternetConnect = true;
    EXPECT_FALSE(Await(common().CheckAutualHaveInternetConnect()));
    EXPECT_FALSE(common().HaveInternetConnect);
}

TEST_F(ConnectivityTest, AServerThatHangsPastTheTimeOutMeansNotConnected) {
    Probe("/hang");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Await(common().CheckAutualHaveInternetConnect()));
    // The handler may wait ten seconds, so finishing within five means the client's own time-out
    // of 300 ms ended the request.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(common().HaveInternetConnect);
}

TEST_F(ConnectivityTest, NoReachabilitySendsNoRequest) {
    int requests = 0;
    server.Get("/count", [&](const httplib::Request&, httplib::Response&) { ++requests; });
    Probe("/count");
    // Replaces the value set by SetUp. The task must then be complete at once, without any frame
    // being stepped, and the handler's counter must stay at 0.
    engine::SetReachabilityForTest(engine::NetworkReachability::NotReachable);
    auto task = common().CheckAutualHaveInternetConnect();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(requests, 0);
}

TEST_F(ConnectivityTest, AMissingProbeSettingIsAnswerNotFault) {
    // The setting holds a number where a URL text is needed. The check answers false at once and
    // the task carries no fault, so callers need no error handling for it.
    engine::Settings::Instance().SetForTest(GD_Common::ProbeUrlSetting, 5);
    auto task = common().CheckInternetConnection();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
}

}  // namespace
}  // namespace ramparion
