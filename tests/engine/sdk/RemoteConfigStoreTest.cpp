/*
 * Tests a configuration store whose remote answers are scripted, either in code or by a JSON file
 * in the store's directory. A value passes through several stages: a fetch brings it in and a
 * cache file keeps it, but the typed getters see it only after activation. Two kinds of time are
 * involved: frames stepped on the application deliver the answers, while the age of the cache
 * follows a fake clock that moves only when a test advances it. Several stores opened one after
 * another on the same directory act as restarts.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/FakeClock.h"
#include "engine/sdk/RemoteConfigStore.h"

using namespace engine;

namespace {

class RemoteConfigStoreTest : public ::testing::Test {
  protected:
    // The process id and the test's name keep runs in parallel from sharing files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("rcs-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::shared_ptr<FakeClock> clock =
        std::make_shared<FakeClock>(DateTime(2026, 3, 1, DateTimeKind::Utc));
    Application app;

    void SetUp() override {
        // Clears whatever an interrupted run may have left, since a leftover script or cache file
        // would change the outcome.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Clock::SetCurrent(clock);
    }
    void TearDown() override {
        // The current clock is set through a static call, not on the fixture, so it has to be
        // reset before the next test.
        Clock::SetCurrent(nullptr);
        std::filesystem::remove_all(dir);
    }
    // Suited to answers without a delay: two frames must be enough, and the result is read
    // straight after. Delayed or hanging scripts call FetchAsync directly. Answers from the cache
    // are also expected not to be complete inside the call.
    FetchTaskOutcome Fetch(RemoteConfigStore& store, TimeSpan cache = TimeSpan::FromHours(3)) {
        Task<FetchTaskOutcome> t = store.FetchAsync(cache);
        EXPECT_FALSE(t.IsCompleted()) << "answers arrive on a later frame";
        app.StepFrames(2);
        EXPECT_TRUE(t.IsCompleted());
        return t.Result();
    }
};

TEST_F(RemoteConfigStoreTest, FetchedValuesReadOnlyAfterActivation) {
    RemoteConfigStore store(dir);
    store.SetDefaults({{"AB_New3DMODEL", int64_t{1}}, {"Name", std::string("x")}});
    store.SetScript({RemoteFetchScript::Result::Success, 0, {{"AB_New3DMODEL", int64_t{0}}}});
    EXPECT_EQ(Fetch(store), FetchTaskOutcome::Completed);
    EXPECT_EQ(store.lastFetchStatus(), LastFetchStatus::Success);
    EXPECT_EQ(store.GetInt("AB_New3DMODEL"), 1) << "fetched is not active yet";
    store.ActivateAsync();
    // A fetched zero counts as a value and replaces the default of 1; it is not mistaken for a
    // missing one.
    EXPECT_EQ(store.GetInt("AB_New3DMODEL"), 0);
    EXPECT_EQ(store.GetString("Name"), "x") << "unknown remotely: the store's default";
    EXPECT_EQ(store.GetString("Missing"), "");
}

TEST_F(RemoteConfigStoreTest, ScriptedOutcomes) {
    struct Case {
        RemoteFetchScript::Result result;
        FetchTaskOutcome outcome;
        LastFetchStatus status;
    };
    // Completed says only that the fetch came to an end. A scripted failure also reports it, so
    // success has to be read from lastFetchStatus().
    for (Case c : {Case{RemoteFetchScript::Result::Failure, FetchTaskOutcome::Completed,
                        LastFetchStatus::Failure},
                   Case{RemoteFetchScript::Result::NotCompleted, FetchTaskOutcome::NotCompleted,
                        LastFetchStatus::Failure}}) {
        RemoteConfigStore store(dir);
        store.SetScript({c.result, 0, {}});
        EXPECT_EQ(Fetch(store), c.outcome);
        EXPECT_EQ(store.lastFetchStatus(), c.status);
    }
    RemoteConfigStore never(dir);
    never.SetScript({RemoteFetchScript::Result::Never, 0, {}});
    Task<FetchTaskOutcome> t = never.FetchAsync(TimeSpan::FromHours(3));
    app.StepFrames(600);
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_EQ(never.lastFetchStatus(), LastFetchStatus::Pending);
}

TEST_F(RemoteConfigStoreTest, DelayCountsRealTime) {
    RemoteConfigStore store(dir);
    store.SetScript({RemoteFetchScript::Result::Success, 1.0, {}});
    // Scaled game time would pass the one-second delay after 20 frames. In real time it takes 60,
    // so the task is still open after 59 and done one frame later.
    app.time().SetTimeScale(3);
    Task<FetchTaskOutcome> t = store.FetchAsync(TimeSpan::FromHours(3));
    app.StepFrames(59);
    EXPECT_FALSE(t.IsCompleted());
    app.Step();
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(RemoteConfigStoreTest, CacheAnswersWithinItsAgeWithoutARequest) {
    {
        RemoteConfigStore first(dir);
        first.SetScript({RemoteFetchScript::Result::Success, 0, {{"k", int64_t{5}}}});
        Fetch(first);
        EXPECT_EQ(first.requestCount(), 1);
    }
    clock->Advance(TimeSpan::FromHours(2));
    RemoteConfigStore second(dir);  // a restart of the game
    // This script would fail, so a status of Success with no request counted proves that the
    // answer came from the file the first store left.
    second.SetScript({RemoteFetchScript::Result::Failure, 0, {}});
    Fetch(second);
    EXPECT_EQ(second.requestCount(), 0);
    EXPECT_EQ(second.lastFetchStatus(), LastFetchStatus::Success);
    second.ActivateAsync();
    EXPECT_EQ(second.GetInt("k"), 5);

    // Now exactly 3 hours old, equal to the allowed age, and already too old: the limit itself is
    // excluded. The hit by the second store has not renewed the age either.
    clock->Advance(TimeSpan::FromHours(1));
    RemoteConfigStore third(dir);
    third.SetScript({RemoteFetchScript::Result::Failure, 0, {}});
    Fetch(third);
    EXPECT_EQ(third.requestCount(), 1) << "3 h old: the cache no longer answers";
    EXPECT_EQ(third.lastFetchStatus(), LastFetchStatus::Failure);
}

TEST_F(RemoteConfigStoreTest, ScriptFileAndNumberConversions) {
    // The script must be on disk before the store is constructed. The temporary stream closes at
    // the end of this statement, which flushes the text.
    std::ofstream(dir / "remote_config.json")
        << R"({"result":"success","values":{"big":1e12,"neg":-3000000000,"frac":2.9,"flag":true,"text":"7"}})";
    RemoteConfigStore store(dir);
    Fetch(store);
    store.ActivateAsync();
    // Numbers outside the 32-bit range are clamped to its ends and do not wrap round. Fractions
    // are cut off, so 2.9 reads as 2, and a text holding digits is converted.
    EXPECT_EQ(store.GetInt("big"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetInt("neg"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetInt("frac"), 2);
    EXPECT_TRUE(store.GetBool("flag"));
    EXPECT_EQ(store.GetInt("text"), 7);
    EXPECT_DOUBLE_EQ(store.GetDouble("frac"), 2.9);
}

TEST_F(RemoteConfigStoreTest, WronglyTypedScriptIsReportedAndIgnored) {
    // One bad field rejects the whole script, even where its values are fine. A number can be
    // wrong too, by being negative or far too large.
    const char* scripts[] = {
        R"({"result": 5, "values": {"k": 1}})",
        R"({"delay_seconds": "1", "values": {"k": 1}})",
        R"({"delay_seconds": -1, "values": {"k": 1}})",
        R"({"delay_seconds": 1e300, "values": {"k": 1}})",
        R"({"values": [1]})",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        std::ofstream(dir / "remote_config.json") << script;
        // The capture has to exist before the store, because the script is read and reported in
        // the constructor.
        LogCapture log;
        RemoteConfigStore store(dir);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Ignoring remote_config.json"));
        Fetch(store);
        EXPECT_EQ(store.lastFetchStatus(), LastFetchStatus::Failure);
    }
}

TEST_F(RemoteConfigStoreTest, DamagedCacheIsSetAsideAndTheFetchGoesOut) {
    const std::string caches[] = {
        R"({"fetched_utc_ticks": null, "values": {}})",
        R"({"fetched_utc_ticks": 1e300, "values": {}})",
        R"({"fetched_utc_ticks": 6.39e17, "values": {}})",
        R"({"fetched_utc_ticks": -9223372036854775808, "values": {}})",
        R"({"fetched_utc_ticks": 18446744073709551615, "values": {}})",
        R"({"fetched_utc_ticks": 639000000000000000, "values": 3})",
        R"({"values": {}})",
        R"([1])",
    };
    for (const std::string& cache : caches) {
        SCOPED_TRACE(cache);
        // Removes the copy from the previous pass, so that the one read below must have been made
        // in this pass.
        std::filesystem::remove(dir / "remote_config_cache.json.bad");
        std::ofstream(dir / "remote_config_cache.json") << cache;
        LogCapture log;
        RemoteConfigStore store(dir);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Ignoring a damaged remote_config_cache.json"));
        std::ifstream kept(dir / "remote_config_cache.json.bad");
        // The damaged text is kept unchanged under the new name, so it can still be examined after
        // a fresh cache has been written.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), cache);
        store.SetScript({RemoteFetchScript::Result::Success, 0, {{"k", int64_t{5}}}});
        Fetch(store);
        // One request shows that the damaged cache was not taken as an answer, and the success
        // that follows shows that it does not block later fetches.
        EXPECT_EQ(store.requestCount(), 1);
        EXPECT_EQ(store.lastFetchStatus(), LastFetchStatus::Success);
    }
}

// Without a script a fetch still finishes, as a failure, and does not hang.
TEST_F(RemoteConfigStoreTest, NoScriptMeansFailedFetches) {
    RemoteConfigStore store(dir);
    Fetch(store);
    EXPECT_EQ(store.lastFetchStatus(), LastFetchStatus::Failure);
}

}  // namespace
