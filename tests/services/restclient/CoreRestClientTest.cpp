/*
 * Checks the lowest HTTP layer against a local server: how a transport result becomes a
 * RawResponse, and how ParseRes turns that into data or an error. Each test scripts an answer for
 * a path, sends a request through the shared CoreRestClient and waits for its task with Result.
 * The server's record of what arrived is then used to check methods, headers and bodies. Failures
 * without a usable answer are covered too, such as a refused connection, a time-out, a cut-off
 * body and an oversized one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RestClientFixture.h"
#include "services/restclient/BaseRestClient.h"
#include "services/restclient/CoreRestClient.h"
#include "services/restclient/ResponseRecords.h"

namespace ramparion::test {
namespace {

using RestClient::BaseRestClient;
using RestClient::CoreRestClient;
using RestClient::RawResponse;
using RestClient::RequestHeader;
using Answer = LocalGameServer::Answer;

class CoreRestClientTest : public RestClientFixture {
  protected:
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
    // Waits for the request to end before returning, so tests that need several requests open at
    // once call HttpGet themselves.
    RawResponse Get(const std::string& path, int32_t timeout = 5) {
        return Result(CoreRestClient::Instance().HttpGet(Url(path), timeout));
    }
};

TEST_F(CoreRestClientTest, StatusesAndBodiesAreMappedAndParsed) {
    struct Case {
        const char* name;
        Answer answer;
        int status;
        bool data;   // Response<T>.Data set
        bool error;  // Response<T>.Error set
        int code;
        const char* message;
    };
    // Data comes only with a 200 that has a body. An empty 200 gives neither data nor an error,
    // while a 201 is an error even though its record would parse. Error bodies that are not JSON
    // leave the code at 0 and the message empty, but the status is kept.
    const std::vector<Case> cases = {
        {"record", LocalGameServer::Json(200, R"({"rank":3,"wave":41})"), 200, true, false, 0, ""},
        {"empty200", LocalGameServer::Json(200, ""), 200, false, false, 0, ""},
        // The error record's own status is replaced by the real one.
        {"error400", LocalGameServer::Error400(1202, "No backup", 418), 400, false, true, 1202,
         "No backup"},
        {"html500", LocalGameServer::Html(500), 500, false, true, 0, ""},
        {"html502", LocalGameServer::Html(502), 502, false, true, 0, ""},
        {"html503", LocalGameServer::Html(503), 503, false, true, 0, ""},
        {"created201", LocalGameServer::Json(201, R"({"rank":1,"wave":2})"), 201, false, true, 0,
         ""},
        {"noContent204", LocalGameServer::Json(204, ""), 204, false, true, 0, ""},
        {"forbidden403",
         LocalGameServer::Json(
             403, R"({"httpStatusCode":0,"type":"forbidden","code":1101,"message":"Deactivated"})"),
         403, false, true, 1101, "Deactivated"},
        {"notJsonError", LocalGameServer::Json(404, "{oops"), 404, false, true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the path, so each case has its own script on the server.
        server.Script(c.name, {c.answer});
        const RawResponse raw = Get(c.name);
        EXPECT_EQ(raw.HttpStatusCode, c.status);
        EXPECT_EQ(raw.RawResponseCode, c.status);
        auto res = BaseRestClient::ParseRes<Response::RankWave>(raw);
        EXPECT_EQ(res.HttpStatusCode, c.status);
        // These two are ASSERTs because the optionals are dereferenced below; a mismatch ends the
        // whole test, not just this case.
        ASSERT_EQ(res.Data.has_value(), c.data);
        ASSERT_EQ(res.Error.has_value(), c.error);
        if (c.data) {
            EXPECT_EQ(res.Data->wave, 41);
        }
        if (c.error) {
            // For error400 the body claims 418 but the expected value is 400, the status that
            // really came over the wire.
            EXPECT_EQ(res.Error->httpStatusCode, c.status);
            EXPECT_EQ(res.Error->code, c.code);
            EXPECT_EQ(res.Error->message, c.message);
        }
    }
}

TEST_F(CoreRestClientTest, NoAnswerIsZeroAndTheTransportTimeOutIs408) {
    // The server waits 2.5 seconds against a time-out of 1 second, so the client gives up first.
    // The 408 is made by the client, not sent by the server.
    server.Script("slow", {Answer{200, "{}", "application/json", std::chrono::milliseconds(2500)}});
    const RawResponse late = Get("slow", 1);
    EXPECT_EQ(late.HttpStatusCode, 408);
    EXPECT_EQ(late.RawError, "Request timeout");
    EXPECT_EQ(late.RawResult, "ConnectionError");
    EXPECT_FALSE(late.RawData);
    EXPECT_TRUE(late.RequestSent);

    // Nothing listens at this address, so RequestSent is false, unlike the time-out above, where
    // the request had already gone out.
    const RawResponse refused =
        Result(CoreRestClient::Instance().HttpGet(RefusedBaseUrl() + "x", 2));
    EXPECT_EQ(refused.HttpStatusCode, 0);
    EXPECT_EQ(refused.RawResponseCode, 0);
    EXPECT_EQ(refused.RawError, "Cannot connect to destination host");
    EXPECT_FALSE(refused.RequestSent);
    // A status of 0 still parses to an error record, so callers can test Error without treating a
    // missing answer separately.
    auto parsed = BaseRestClient::ParseRes<Response::RankWave>(refused);
    ASSERT_TRUE(parsed.Error);
    EXPECT_EQ(parsed.Error->code, 0);
    EXPECT_EQ(parsed.Error->httpStatusCode, 0);
    EXPECT_TRUE(parsed.Error->type.empty());

    // This server accepts the connection but sends no answer. The count is checked with "at
    // least", which leaves room for more than one connection attempt.
    DroppingServer dropping;
    const RawResponse dropped =
        Result(CoreRestClient::Instance().HttpGet(dropping.BaseUrl() + "x", 2));
    EXPECT_EQ(dropped.HttpStatusCode, 0);
    EXPECT_EQ(dropped.RawResult, "ConnectionError");
    EXPECT_GE(dropping.Accepted(), 1);
}

TEST_F(CoreRestClientTest, A200CutShortIsNoAnswerRatherThanAnEmptySuccess) {
    Answer cut = LocalGameServer::Json(200, R"({"rank":3,)");
    // The body ends before its announced end. The raw code keeps the 200 that arrived, while
    // HttpStatusCode drops to 0; otherwise this would look like the empty 200 in the table, which
    // carries no error.
    cut.truncate = true;
    server.Script("cut", {cut});
    const RawResponse raw = Get("cut");
    EXPECT_EQ(raw.RawResponseCode, 200);
    EXPECT_EQ(raw.HttpStatusCode, 0);
    EXPECT_FALSE(raw.RawData);
    EXPECT_TRUE(BaseRestClient::ParseRes<Response::RankWave>(raw).Error);
}

TEST_F(CoreRestClientTest, AnAnswerPastTheSizeCapIsAClearError) {
    // 5 << 20 is 5242880 bytes, above the cap of 4194304 (4 << 20). The quotes added below make
    // the body valid JSON, so its size is the one thing wrong with it.
    const std::string huge(size_t{5} << 20, 'x');
    server.Script("huge", {LocalGameServer::Json(200, "\"" + huge + "\"")});
    const RawResponse raw = Get("huge");
    EXPECT_EQ(raw.HttpStatusCode, 0);
    EXPECT_EQ(raw.RawResult, "DataProcessingError");
    EXPECT_EQ(raw.RawError, "Response is longer than 4194304 bytes");
    EXPECT_FALSE(raw.RawData);
}

TEST_F(CoreRestClientTest, HeadersGoInOrderAndPostsAreTypedAsJson) {
    server.Script("echo", {LocalGameServer::Json(200, "{}")});
    auto& core = CoreRestClient::Instance();
    // The same name appears twice to show that repeated headers are neither merged nor reordered.
    const std::vector<RequestHeader> headers = {
        {"X-Order", "first"}, {"X-Order", "second"}, {"Authorization", "Bearer abc"}};
    Result(core.HttpGet(Url("echo"), 5, headers));
    Result(core.HttpPost(Url("echo"), 5, "", headers));
    // Sent without headers, so the missing Authorization below shows that nothing carries over
    // from the calls before it.
    Result(core.HttpPost(Url("echo"), 5, R"({"wave":3})"));
    Result(core.HttpPut(Url("echo"), 5, R"({"a":1})"));
    const auto got = server.Requests("echo");
    // Must hold before the indexing below; the requests are awaited one by one, so they are
    // recorded in the order sent.
    ASSERT_EQ(got.size(), 4u);

    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].Header("X-Order", 0), "first");
    EXPECT_EQ(got[0].Header("X-Order", 1), "second");
    EXPECT_EQ(got[0].Header("Authorization"), "Bearer abc");
    EXPECT_EQ(got[0].HeaderCount("Content-Type"), 0u);

    // An empty POST has no content but still says it is JSON.
    EXPECT_EQ(got[1].method, "POST");
    EXPECT_EQ(got[1].body, "");
    EXPECT_EQ(got[1].Header("Content-Length"), "0");
    EXPECT_EQ(got[1].Header("Content-Type"), "application/json");
    EXPECT_EQ(got[1].Header("X-Order", 1), "second");

    EXPECT_EQ(got[2].body, R"({"wave":3})");
    EXPECT_EQ(got[2].Header("Content-Type"), "application/json");
    EXPECT_EQ(got[2].HeaderCount("Authorization"), 0u);

    EXPECT_EQ(got[3].method, "PUT");
    EXPECT_EQ(got[3].body, R"({"a":1})");
    EXPECT_EQ(got[3].Header("Content-Type"), "application/json");
}

TEST_F(CoreRestClientTest, HeadAndDeleteGiveTheStatusWithoutABody) {
    // The script has a body, so an empty RawData shows that the client does not pass one on for
    // these two methods.
    server.Script("thing", {LocalGameServer::Json(200, R"({"rank":1})")});
    auto& core = CoreRestClient::Instance();
    const RawResponse head = Result(core.HttpHead(Url("thing"), 5));
    const RawResponse del = Result(core.HttpDelete(Url("thing"), 5));
    EXPECT_EQ(head.HttpStatusCode, 200);
    EXPECT_FALSE(head.RawData);
    EXPECT_EQ(del.HttpStatusCode, 200);
    EXPECT_FALSE(del.RawData);
    const auto got = server.Requests("thing");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "HEAD");
    EXPECT_EQ(got[1].method, "DELETE");
}

TEST_F(CoreRestClientTest, AHeaderThatCouldSplitTheRequestFaultsTheTask) {
    server.Script("echo", {LocalGameServer::Json(200, "{}")});
    auto& core = CoreRestClient::Instance();
    // The first value holds a line break that would end the header and start another; the others
    // have a space in the name or no name at all.
    for (const RequestHeader& bad : std::vector<RequestHeader>{
             {"Authorization", "Bearer a\r\nX-Evil: 1"}, {"Bad Name", "v"}, {"", "v"}}) {
        auto task = core.HttpGet(Url("echo"), 5, std::vector<RequestHeader>{bad});
        // The task is already faulted when HttpGet returns, with no frame stepped, and the count
        // below confirms that nothing reached the server.
        ASSERT_TRUE(task.IsFaulted());
    }
    EXPECT_EQ(server.Count("echo"), 0u);
}

TEST_F(CoreRestClientTest, RequestsInFlightEndOnLaterFramesWhileTheFrameGoesOn) {
    Answer held = LocalGameServer::Json(200, R"({"rank":1,"wave":2})");
    // The server keeps each answer back until Release, so the test decides when the requests may
    // end instead of relying on timing.
    held.hold = true;
    server.Script("held", {held});
    std::vector<engine::Task<RawResponse>> tasks;
    for (int i = 0; i < 10; ++i)
        tasks.push_back(CoreRestClient::Instance().HttpGet(Url("held"), 5));
    // Waiting until all ten are held proves that they are open at the same time; a client that
    // sent them one after another would not get past this point.
    UntilServerHolds(10);
    for (auto& t : tasks) EXPECT_FALSE(t.IsCompleted());
    server.Release();
    for (auto& t : tasks) EXPECT_EQ(Result(t).HttpStatusCode, 200);
}

}  // namespace
}  // namespace ramparion::test
