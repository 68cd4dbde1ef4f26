#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RestClientFixture.h"
#include "engine/core/LogCapture.h"
#include "framework/popups/AlertUI.h"
#include "framework/popups/MessageUI.h"
#include "framework/popups/PopupUICtrl.h"
#include "services/restclient/AccountRestClient.h"
#include "services/restclient/PlayerRestClient.h"
#include "services/restclient/ResponseRecords.h"
#include "services/restclient/SystemRestClient.h"
#include "state/GD_Account.h"

namespace ramparion::test {
namespace {

using RestClient::AccountRestClient;
using RestClient::MardunBaseRestClient;
using RestClient::PlayerRestClient;
using RestClient::SystemRestClient;
using Answer = LocalGameServer::Answer;
using RankWave = Response::RankWave;

constexpr const char* kPath = "api/v1.0/asset/get_lb_position";
constexpr const char* kReport = MardunBaseRestClient::URL_REPORT_CLIENT_BUG;

Answer Slow(std::chrono::milliseconds delay) {
    Answer a = LocalGameServer::Json(200, R"({"rank":1,"wave":1})");
    a.delay = delay;
    return a;
}

class MardunBaseRestClientTest : public RestClientFixture {
  protected:
    void ExpectOverlaysDown() {
        EXPECT_EQ(BlockerCount(), 0);
        EXPECT_EQ(WaitingCount(), 0);
        EXPECT_FALSE(PopupWaitingConnManager::Instance().gameObject()->activeSelf());
    }
    // The text of the one open short message, or nullopt when there is none.
    std::optional<std::string> MessageShown() {
        for (PopupUICtrl* popup : PopupManager::Instance().Popups())
            if (auto* message = popup->ContentGO()->GetComponent<MessageUI>())
                return message->textMessage->text();
        return std::nullopt;
    }
    AlertUI* AlertShown() {
        for (PopupUICtrl* popup : PopupManager::Instance().Popups())
            if (auto* alert = popup->ContentGO()->GetComponent<AlertUI>()) return alert;
        return nullptr;
    }
    void CloseAllPopups() {
        PopupManager::Instance().ForceDestroyAll();
        app.StepSeconds(1);
    }
    double Now() { return app.time().unscaledTime(); }

    TestRestClient client;
};

TEST_F(MardunBaseRestClientTest, TimeOutsAreTriedThreeTimesAndThenTheAnswerIsTaken) {
    client.timeout = 1;
    server.Script(kPath,
                  {Slow(std::chrono::milliseconds(1600)), Slow(std::chrono::milliseconds(1600)),
                   LocalGameServer::Json(200, R"({"rank":7,"wave":70})")});
    auto res = Result(client.HttpGet<RankWave>(kPath));
    EXPECT_EQ(server.Count(kPath), 3u);
    EXPECT_EQ(res.HttpStatusCode, 200);
    ASSERT_TRUE(res.Data);
    EXPECT_EQ(res.Data->rank, 7);
    EXPECT_FALSE(res.Error);
    ExpectOverlaysDown();
}

TEST_F(MardunBaseRestClientTest, AnUnreachableServerIsTriedThreeTimesWithThreePauses) {
    UseServer(RefusedBaseUrl());
    const double start = Now();
    auto task = client.HttpGet<RankWave>(kPath);
    EXPECT_EQ(BlockerCount(), 1);
    auto res = Result(task);
    const double took = Now() - start;
    // Three pauses of 0.5 s; the refused connections themselves take a few frames.
    EXPECT_GE(took, 1.5);
    EXPECT_LT(took, 1.9);
    EXPECT_EQ(res.HttpStatusCode, 0);
    ASSERT_TRUE(res.Error);
    EXPECT_EQ(res.Error->code, 0);
    EXPECT_EQ(OpenPopups(), 0u);
    ExpectOverlaysDown();
}

TEST_F(MardunBaseRestClientTest, APostThatTimedOutAfterSendingIsNotSentAgainButAGetIs) {
    client.timeout = 1;
    server.Script(kPath, {Slow(std::chrono::milliseconds(1600))});
    auto post = Result(client.HttpPost<RankWave>(kPath, R"({"wave":5})"));
    EXPECT_EQ(post.HttpStatusCode, 408);
    EXPECT_EQ(server.Count(kPath), 1u);

    auto get = Result(client.HttpGet<RankWave>(kPath));
    EXPECT_EQ(get.HttpStatusCode, 408);
    ASSERT_TRUE(get.Error);
    EXPECT_EQ(get.Error->code, 0);
    EXPECT_EQ(server.Count(kPath), 4u);
    // The waiting popup may have come up meanwhile; nothing else did, and it is gone.
    EXPECT_EQ(OpenPopups(), 0u);
    ExpectOverlaysDown();
}

TEST_F(MardunBaseRestClientTest, APostThatNeverLeftTheMachineIsTriedAgain) {
    UseServer(RefusedBaseUrl());
    auto res = Result(client.HttpPost<RankWave>(kPath, R"({"wave":5})"));
    EXPECT_EQ(res.HttpStatusCode, 0);
    ExpectOverlaysDown();
    // Three refused connections, each followed by a pause.
    EXPECT_GE(app.time().unscaledTime(), 1.5);
}

TEST_F(MardunBaseRestClientTest,
       TheWaitingPopupComesAfterFourSecondsOfRealTimeAndGoesWithTheAnswer) {
    Answer held = LocalGameServer::Json(200, R"({"rank":2,"wave":20})");
    held.hold = true;
    server.Script(kPath, {held});
    const double start = Now();
    auto task = client.HttpGet<RankWave>(kPath);
    UntilServerHolds(1);
    EXPECT_EQ(BlockerCount(), 1);
    EXPECT_TRUE(PopupPreventClickManager::Instance().gameObject()->activeSelf());
    // Battle speed does not matter: the wait is on real time.
    app.time().SetTimeScale(0);
    while (Now() - start < 3.9) Frame();
    EXPECT_EQ(WaitingCount(), 0);
    while (Now() - start < 4.1) Frame();
    EXPECT_EQ(WaitingCount(), 1);
    EXPECT_TRUE(PopupWaitingConnManager::Instance().gameObject()->activeSelf());
    EXPECT_FALSE(task.IsCompleted());
    server.Release();
    auto res = Result(task);
    EXPECT_EQ(res.Data->wave, 20);
    ExpectOverlaysDown();
}

TEST_F(MardunBaseRestClientTest, AQuickAnswerNeverShowsTheWaitingPopup) {
    server.Script(kPath, {LocalGameServer::Json(200, R"({"rank":2,"wave":20})")});
    auto task = client.HttpGet<RankWave>(kPath);
    EXPECT_EQ(BlockerCount(), 1);
    Result(task);
    app.StepSeconds(5);  // past the timer
    ExpectOverlaysDown();
}

TEST_F(MardunBaseRestClientTest, EveryAnswerGetsItsReactionAndLeavesNoOverlayUp) {
    enum Reaction { Nothing, Message, Alert, Reload };
    struct Case {
        const char* name;
        Answer answer;
        Reaction reaction;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"record", LocalGameServer::Json(200, R"({"rank":1,"wave":2})"), Nothing, ""},
        {"invalidJson", LocalGameServer::Json(200, "{not json"), Nothing, ""},
        {"wrongType", LocalGameServer::Json(200, R"({"rank":"first"})"), Nothing, ""},
        {"created", LocalGameServer::Json(201, "{}"), Nothing, ""},
        {"noContent", LocalGameServer::Json(204, ""), Nothing, ""},
        {"badRequest", LocalGameServer::Error400(1000, "Wave is not legal"), Message,
         "Wave is not legal"},
        // Code 0 is on no list: the player sees an empty message.
        {"badRequestHtml", LocalGameServer::Html(400), Message, ""},
        {"unauthorized", LocalGameServer::Json(401, "{}"), Nothing, ""},
        {"forbidden", LocalGameServer::Json(403, "{}"), Nothing, ""},
        {"notFound", LocalGameServer::Html(404), Nothing, ""},
        {"serverError", LocalGameServer::Html(500), Alert, ""},
        {"badGateway", LocalGameServer::Html(502), Nothing, ""},
        {"unavailable", LocalGameServer::Html(503), Reload, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("api/v1.0/test/") + c.name;
        server.Script(path, {c.answer});
        const int loadsBefore = loadingSceneLoads;
        auto task = client.HttpPost<RankWave>(path, "{}");
        EXPECT_EQ(BlockerCount(), 1);
        auto res = Result(task);
        ExpectOverlaysDown();
        EXPECT_EQ(res.HttpStatusCode, c.answer.status);
        EXPECT_EQ(res.Error.has_value(), c.answer.status != 200 || c.name != std::string("record"));
        app.StepFrames(2);
        EXPECT_EQ(MessageShown().has_value(), c.reaction == Message);
        if (c.reaction == Message) {
            EXPECT_EQ(*MessageShown(), c.message);
        }
        EXPECT_EQ(AlertShown() != nullptr, c.reaction == Alert);
        EXPECT_EQ(loadingSceneLoads - loadsBefore, c.reaction == Reload ? 1 : 0);
        if (c.reaction == Reload) app.scenes().LoadSceneNow(kGame);
        CloseAllPopups();
    }
}

TEST_F(MardunBaseRestClientTest, AnInvalidRecordIn200IsAnErrorAnswerNotAFault) {
    server.Script(kPath, {LocalGameServer::Json(200, R"({"rank":[1]})")});
    engine::LogCapture log;
    auto res = Result(client.HttpGet<RankWave>(kPath));
    EXPECT_EQ(res.HttpStatusCode, 200);
    EXPECT_FALSE(res.Data);
    ASSERT_TRUE(res.Error);
    EXPECT_EQ(res.Error->type, MardunBaseRestClient::kInvalidBodyType);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kPath));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[1]"));
    ExpectOverlaysDown();
}

TEST_F(MardunBaseRestClientTest, A500AlertReloadsOnlyWhenOKIsPressed) {
    server.Script(kPath, {LocalGameServer::Html(500)});
    auto res = Result(client.HttpGet<RankWave>(kPath));
    EXPECT_EQ(res.HttpStatusCode, 500);
    app.StepSeconds(1);
    AlertUI* alert = AlertShown();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->textTitle->text(), "Oops!");
    EXPECT_EQ(alert->textInfo->text(), "Something went wrong. App will be reloaded.");
    EXPECT_EQ(alert->textBtn1->text(), "OK");
    EXPECT_EQ(loadingSceneLoads, 0);
    driver.Tap("Button1");
    app.StepSeconds(1);
    EXPECT_EQ(loadingSceneLoads, 1);
    EXPECT_EQ(app.scenes().activeSceneIndex(), kLoading);
}

TEST_F(MardunBaseRestClientTest, A503ReloadsTheLoadingSceneAtOnceWithoutAMessage) {
    server.Script(kPath, {LocalGameServer::Html(503)});
    auto res = Result(client.HttpGet<RankWave>(kPath));
    EXPECT_EQ(res.HttpStatusCode, 503);
    app.StepFrames(1);
    EXPECT_EQ(loadingSceneLoads, 1);
    EXPECT_EQ(OpenPopups(), 0u);
}

// The system client with a time-out short enough for a test.
class QuickSystemClient : public SystemRestClient {
  public:
    int32_t Timeout() const override { return 1; }
};

TEST_F(MardunBaseRestClientTest, TheErrorReportIsSilentAndTriedOnce) {
    QuickSystemClient system;
    DroppingServer dropping;
    UseServer(dropping.BaseUrl());
    engine::LogCapture log;
    auto lost = system.HttpPost<Response::VoidResponse>(kReport, "{}");
    EXPECT_EQ(BlockerCount(), 0);
    EXPECT_EQ(Result(lost).HttpStatusCode, 0);
    EXPECT_EQ(dropping.Accepted(), 1);

    UseServer(server.BaseUrl());
    for (const Answer& answer :
         {LocalGameServer::Html(500), LocalGameServer::Html(503), LocalGameServer::Json(401, "{}"),
          LocalGameServer::Error400(1000, "Bad report"), Slow(std::chrono::milliseconds(1600))}) {
        server.Script(kReport, {answer});
        auto task = system.HttpPost<Response::VoidResponse>(kReport, "{}");
        EXPECT_EQ(BlockerCount(), 0);
        Result(task);
    }
    // A report that timed out is not repeated either.
    EXPECT_EQ(server.Count(kReport), 5u);
    app.StepSeconds(5);
    EXPECT_EQ(OpenPopups(), 0u);
    EXPECT_EQ(WaitingCount(), 0);
    EXPECT_EQ(loadingSceneLoads, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MardunBaseRestClientTest, AReportLeavesAnotherRequestsOverlaysAlone) {
    Answer held = LocalGameServer::Json(200, "{}");
    held.hold = true;
    server.Script(kPath, {held});
    server.Script(kReport, {LocalGameServer::Json(200, "{}")});
    auto waiting = client.HttpGet<RankWave>(kPath);
    UntilServerHolds(1);
    app.StepSeconds(4.2);
    ASSERT_EQ(WaitingCount(), 1);
    SystemRestClient system;
    Result(system.HttpPost<Response::VoidResponse>(kReport, "{}"));
    EXPECT_EQ(BlockerCount(), 1);
    EXPECT_EQ(WaitingCount(), 1);
    server.Release();
    Result(waiting);
    ExpectOverlaysDown();
}

TEST_F(MardunBaseRestClientTest, The401LineNamesThePathAndUserCodeOutsideTheLoadingSceneOnly) {
    GD_Account::Instance().Token = "tok-secret-123";
    GD_Account::Instance().Code = "U-77";
    server.Script(kPath, {LocalGameServer::Json(401, R"({"message":"expired"})")});
    {
        engine::LogCapture log;
        Result(client.HttpPost<RankWave>(kPath, R"({"body":"private-body"})"));
        std::vector<std::string> errors;
        for (const auto& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error) errors.push_back(entry.text);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0],
                  "HttpStatusCode Unauthorized. URL = api/v1.0/asset/get_lb_position. user_code = "
                  "U-77");
    }
    app.scenes().LoadSceneNow(kLoading);
    {
        engine::LogCapture log;
        Result(client.HttpPost<RankWave>(kPath, "{}"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
    EXPECT_EQ(server.Requests(kPath)[0].Header("Authorization"), "Bearer tok-secret-123");
}

TEST_F(MardunBaseRestClientTest, EachClientKeepsItsOwnCodesWithoutMessage) {
    struct Case {
        const char* client;
        int code;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"account", 1107, false}, {"player", 1107, true},  {"player", 1202, false},
        {"player", 1203, false},  {"account", 1202, true}, {"player", 1000, true},
        {"base", 1107, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + std::to_string(c.code));
        server.Script(kPath, {LocalGameServer::Error400(c.code, "Refused")});
        std::unique_ptr<MardunBaseRestClient> sender;
        if (c.client == std::string("account"))
            sender = std::make_unique<AccountRestClient>();
        else if (c.client == std::string("player"))
            sender = std::make_unique<PlayerRestClient>();
        else
            sender = std::make_unique<TestRestClient>();
        auto res = Result(sender->HttpGet<RankWave>(kPath));
        ASSERT_TRUE(res.Error);
        EXPECT_EQ(res.Error->code, c.code);
        app.StepFrames(2);
        EXPECT_EQ(MessageShown().has_value(), c.shown);
        CloseAllPopups();
    }
}

TEST_F(MardunBaseRestClientTest, TheBearerHeaderGoesOnlyWithAWellFormedToken) {
    server.Script(kPath, {LocalGameServer::Json(200, "{}")});
    engine::LogCapture log;
    for (const char* token : {"", "abc.DEF-123_~+/==", "abc\r\nX-Evil: 1", "two words"}) {
        GD_Account::Instance().Token = token;
        Result(client.HttpGet<RankWave>(kPath));
    }
    const auto got = server.Requests(kPath);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].HeaderCount("Authorization"), 0u);
    EXPECT_EQ(got[1].Header("Authorization"), "Bearer abc.DEF-123_~+/==");
    EXPECT_EQ(got[2].HeaderCount("Authorization"), 0u);
    EXPECT_EQ(got[2].HeaderCount("X-Evil"), 0u);
    EXPECT_EQ(got[3].HeaderCount("Authorization"), 0u);
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find("abc"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("words"), std::string::npos) << entry.text;
    }
}

TEST_F(MardunBaseRestClientTest, OnlyHttpsBaseAddressesOrTheLoopbackAreUsed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : std::vector<Case>{{"https://api.ramparion.invalid/", true},
                                           {"https://api.example.org:8443/v/", true},
                                           {"http://127.0.0.1:8080/", true},
                                           {"http://localhost/", true},
                                           {"http://[::1]:9/", true},
                                           {"http://api.ramparion.invalid/", false},
                                           {"http://127.0.0.1.evil.org/", false},
                                           {"http://localhost@evil.org/", false},
                                           {"https://api.ramparion.invalid", false},
                                           {"ftp://127.0.0.1/", false},
                                           {"", false}}) {
        EXPECT_EQ(MardunBaseRestClient::IsAllowedBaseUrl(c.url), c.allowed) << c.url;
    }
    UseServer("http://api.ramparion.invalid/");
    auto task = client.HttpGet<RankWave>(kPath);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(task.FaultMessage(),
              "Setting server_base_address must be an https address ending with \"/\"");
    ExpectOverlaysDown();
}

// A client whose header list the transport refuses.
class BadHeaderClient : public TestRestClient {
  public:
    RestClient::RequestHeaders GetRequestHeaders() const override {
        return std::vector<RestClient::RequestHeader>{{"X-Bad", "a\nb"}};
    }
};

TEST_F(MardunBaseRestClientTest, ATransportFaultEndsTheTaskAfterTheOverlaysAreReleased) {
    BadHeaderClient bad;
    auto task = bad.HttpGet<RankWave>(kPath);
    Await(task);
    EXPECT_TRUE(task.IsFaulted());
    ExpectOverlaysDown();
    app.StepSeconds(5);
    EXPECT_EQ(WaitingCount(), 0);
}

TEST_F(MardunBaseRestClientTest, AClientMayGoWhileItsRequestRuns) {
    Answer held = LocalGameServer::Json(200, R"({"rank":4,"wave":9})");
    held.hold = true;
    server.Script(kPath, {held});
    engine::Task<RestClient::Response<RankWave>> task;
    {
        PlayerRestClient player;
        task = player.HttpGet<RankWave>(kPath);
        player.Dispose();
    }
    UntilServerHolds(1);
    server.Release();
    EXPECT_EQ(Result(task).Data->wave, 9);
    ExpectOverlaysDown();
}

}  // namespace
}  // namespace ramparion::test
