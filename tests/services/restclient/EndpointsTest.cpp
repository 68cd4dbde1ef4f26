/*
 * Checks the account, player and system endpoints from request to save: what each one sends, and
 * what its answer changes in GD_Account and GD_Player. The fixture joins the local server to a
 * state fixture with its own save and a fake clock. Tests usually sign in, script answers, run a
 * call with Result, and then reload the state from the save, so that a value held only in memory
 * does not pass as stored. Scripted answers for a path are used in order, so the order of calls
 * matters within a test. The last tests cover the Google token lookup and a server that cannot be
 * reached.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RestClientFixture.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/Platform.h"
#include "framework/Helper.h"
#include "services/restclient/AccountRestClient.h"
#include "services/restclient/PlayerRestClient.h"
#include "services/restclient/SystemRestClient.h"
#include "state/GD_Account.h"
#include "state/GD_Player.h"
#include "state/StateFixture.h"

namespace ramparion::test {
namespace {

using Define::ExternalLoginProvider;
using RestClient::AccountRestClient;
using RestClient::PlayerRestClient;
using RestClient::SystemRestClient;

// Uses ordered_json because the plain json type sorts its keys, which would hide the order they
// were sent in. An empty body gives an empty list, since parsing it would throw; a body of {}
// gives the same result.
std::vector<std::string> KeysOf(const std::string& body) {
    std::vector<std::string> keys;
    if (body.empty()) return keys;
    const auto json = nlohmann::ordered_json::parse(body);
    for (auto& [key, value] : json.items()) keys.push_back(key);
    return keys;
}

// The order of the two MetaData entries matters, as a later test compares them as a JSON array.
GameData::SDKLoginAccount GoogleLogin() {
    GameData::SDKLoginAccount login;
    login.Provider = ExternalLoginProvider::google;
    login.Name = "Ann";
    login.MetaData = {{"id_token", "eyJ.a.b"}, {"server_auth_code", "4/0A"}};
    return login;
}

class EndpointsTest : public RestClientFixtureOn<StateFixture> {
  protected:
    EndpointsTest() {
        // The clock is global. It is set before the state is loaded and reset in the destructor,
        // so the fake time does not leak into other tests.
        engine::Clock::SetCurrent(clock);
        GD_Player::Instance().LoadFromDb();
        GD_Account::Instance().LoadFromDb();
    }
    ~EndpointsTest() override { engine::Clock::SetCurrent(nullptr); }

    // The game's memory read again from its save, as the next start would.
    void Reload() {
        GD_Player::Instance().LoadFromDb();
        GD_Account::Instance().LoadFromDb();
    }
    // Saves as well as sets the values, so they survive a Reload. The token is what the requests
    // then send as their bearer.
    void SignedIn(std::string token = "tok-1") {
        GD_Account& account = GD_Account::Instance();
        account.Code = "CODE-7";
        account.Token = std::move(token);
        account.SaveToDisk();
    }
    // Replaces the whole list of linked logins, leaving Google as the single one.
    void LinkGoogle(std::string externalId) {
        GD_Account& account = GD_Account::Instance();
        GameData::AccLinked linked;
        linked.Provider = ExternalLoginProvider::google;
        linked.Name = "Ann";
        linked.ExternalUserId = std::move(externalId);
        account.LinkedAccounts = {linked};
        account.SaveToDisk();
    }
    // Uses EXPECT because gtest's ASSERT cannot return from a function that has a result. With no
    // request recorded it returns an empty record, so the caller's checks fail instead of reading
    // past the end.
    LocalGameServer::Recorded Only(const std::string& path) {
        auto requests = server.Requests(path);
        EXPECT_EQ(requests.size(), 1u) << path;
        return requests.empty() ? LocalGameServer::Recorded{} : requests.front();
    }

    // Initialised before the constructor body runs, which hands it to the engine. The date is in
    // July, when this zone has daylight saving time, so standard and wall-clock offsets differ.
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::DateTime(2024, 7, 1, engine::DateTimeKind::Utc), "America/St_Johns");
    AccountRestClient account;
    PlayerRestClient player;
    SystemRestClient system;
};

// One endpoint with what it must send. The keys are listed in their expected order, and an empty
// list stands for no body fields.
struct Call {
    const char* path;
    const char* method;
    std::vector<std::string> keys;
    std::function<bool(EndpointsTest&)> run;  // true when the answer was 200
};

TEST_F(EndpointsTest, EachEndpointSendsItsMethodPathAndBodyKeysInOrder) {
    // The table needs both: the token for the bearer check on each call, and the Google link for
    // upload_backup, which is refused without one.
    SignedIn();
    LinkGoogle("g-42");
    // A generic lambda, because each endpoint's task carries a different response type while all
    // of them have a status.
    auto ok = [this](auto task) {
        auto res = Result(task);
        return res.HttpStatusCode == 200;
    };
    // The order of keys is part of the expectation: link_account sends provider before meta_data,
    // and switch_user sends them the other way round.
    const std::vector<Call> calls = {
        {"api/v1.0/account/register_user",
         "POST",
         {"app_version", "utc_offset"},
         [&](EndpointsTest&) { return ok(account.RegisterUser()); }},
        {"api/v1.0/account/renew_token",
         "POST",
         {},
         [&](EndpointsTest&) { return ok(account.RenewToken()); }},
        {"api/v1.0/account/force_renew_token",
         "POST",
         {"app_version"},
         [&](EndpointsTest&) { return ok(account.ForceRenewToken()); }},
        {"api/v1.0/account/link_account",
         "POST",
         {"provider", "meta_data"},
         [&](EndpointsTest&) { return ok(account.LinkAccount(GoogleLogin())); }},
        {"api/v1.0/account/switch_user",
         "POST",
         {"meta_data", "provider"},
         [&](EndpointsTest&) { return ok(account.SwitchUser(GoogleLogin())); }},
        {"api/v1.0/asset/update_player_name",
         "POST",
         {"new_name"},
         [&](EndpointsTest&) { return ok(player.UpdatePlayerName("Robin")); }},
        {"api/v1.0/asset/get_player_info",
         "GET",
         {},
         [&](EndpointsTest&) { return ok(player.GetPlayerInfo()); }},
        {"api/v1.0/asset/download_backup",
         "GET",
         {},
         [&](EndpointsTest&) { return ok(player.DownloadBackup()); }},
        {"api/v1.0/asset/upload_backup",
         "POST",
         {"upload_source", "external_user", "data"},
         [&](EndpointsTest&) { return ok(player.UploadBackup("QUJD")); }},
        {"api/v1.0/asset/get_lb_top_players",
         "GET",
         {},
         [&](EndpointsTest&) { return ok(player.GetLbTopPlayers()); }},
        {"api/v1.0/asset/get_lb_position",
         "GET",
         {},
         [&](EndpointsTest&) { return ok(player.GetLbSelfPosition()); }},
        {"api/v1.0/asset/update_wave",
         "POST",
         {"salt_indices", "magic_hash", "wave"},
         [&](EndpointsTest&) { return ok(player.UpdateWave(31)); }},
        {"api/v1.0/asset/claim_unusual_reward",
         "POST",
         {},
         [&](EndpointsTest&) { return ok(player.ClaimUnusualReward()); }},
        {"api/v1.0/system/check_update",
         "POST",
         {"app_version", "client_os"},
         [&](EndpointsTest&) { return ok(system.CheckUpdate()); }},
        {"api/v1.0/system/report_client_bug",
         "POST",
         {"app_version", "salt_indices", "magic_hash", "log_type", "condition", "stack_trace",
          "device_uuid", "player_id", "time_zone", "device_model", "device_os", "device_language",
          "device_region", "device_locale", "device_resolution"},
         [&](EndpointsTest&) { return ok(system.SendClientBug("Error", "boom", "at x")); }},
        // Last: an answer without logins unlinks Google, which the upload needs.
        {"api/v1.0/account/get_account",
         "GET",
         {},
         [&](EndpointsTest&) { return ok(account.GetAccount()); }},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.path);
        // The answer is an empty object on purpose. It brings no new token, so tok-1 is still the
        // bearer expected of each later call, even after the register and renew calls.
        server.Script(call.path, {LocalGameServer::Json(200, "{}")});
        EXPECT_TRUE(call.run(*this));
        // Also checks that the endpoint sent exactly one request.
        const auto req = Only(call.path);
        EXPECT_EQ(req.method, call.method);
        EXPECT_EQ(req.query, "");
        EXPECT_EQ(KeysOf(req.body), call.keys);
        EXPECT_EQ(req.Header("Authorization"), "Bearer tok-1");
    }
    // The signed ones carry a signature the server can check.
    server.RequireSignature("api/v1.0/asset/update_wave", [](const nlohmann::json& body) {
        return std::vector<std::string>{std::to_string(GD_Player::Instance().Id),
                                        std::to_string(body.at("wave").get<int>())};
    });
    // Here all three signed values are in the body, so the server side needs nothing from the
    // game's state.
    server.RequireSignature("api/v1.0/system/report_client_bug", [](const nlohmann::json& body) {
        return std::vector<std::string>{std::to_string(body.at("player_id").get<int>()),
                                        body.at("app_version").get<std::string>(),
                                        body.at("device_uuid").get<std::string>()};
    });
    // Wave 32 and a different log are sent, not a repeat of the table's calls. The 200 now depends
    // on the signature being accepted.
    EXPECT_EQ(Result(player.UpdateWave(32)).HttpStatusCode, 200);
    EXPECT_EQ(Result(system.SendClientBug("Exception", "c", "s")).HttpStatusCode, 200);
}

// Complements the key test above by looking at the values. All requests are sent first and then
// read back from the server's record.
TEST_F(EndpointsTest, BodiesCarryTheValuesTheServerReads) {
    SignedIn();
    LinkGoogle("g-42");
    server.Script(AccountRestClient::URL_REGISTER_USER, {LocalGameServer::Json(200, "{}")});
    server.Script(AccountRestClient::URL_SWITCH_USER, {LocalGameServer::Json(200, "{}")});
    server.Script(PlayerRestClient::URL_UPLOAD_BACKUP, {LocalGameServer::Json(200, "{}")});
    server.Script(SystemRestClient::URL_CHECK_UPDATE, {LocalGameServer::Json(200, "{}")});
    Result(account.RegisterUser());
    Result(account.SwitchUser(GoogleLogin()));
    Result(player.UploadBackup("QUJD"));
    Result(system.CheckUpdate());

    auto reg = nlohmann::json::parse(Only(AccountRestClient::URL_REGISTER_USER).body);
    EXPECT_EQ(reg["app_version"], engine::ApplicationVersion());
    // Newfoundland in July: -02:30 on the wall, -03:30 standard.
    EXPECT_EQ(reg["utc_offset"], "UTC-03:30");
    auto sw = nlohmann::json::parse(Only(AccountRestClient::URL_SWITCH_USER).body);
    EXPECT_EQ(sw["provider"], "google");
    // The metadata map goes out as an array of key and value objects, not as one object with
    // id_token as a field.
    EXPECT_EQ(sw["meta_data"], nlohmann::json::parse(
                                   R"([{"key":"id_token","value":"eyJ.a.b"},
                                       {"key":"server_auth_code","value":"4/0A"}])"));
    auto up = nlohmann::json::parse(Only(PlayerRestClient::URL_UPLOAD_BACKUP).body);
    EXPECT_EQ(up["upload_source"], Helper::GetDeviceUUID());
    // Built from the provider name and the linked external id, joined by a colon: google and g-42.
    EXPECT_EQ(up["external_user"], "google:g-42");
    EXPECT_EQ(up["data"], "QUJD");
    auto check = nlohmann::json::parse(Only(SystemRestClient::URL_CHECK_UPDATE).body);
    EXPECT_EQ(check["client_os"], "");
}

TEST_F(EndpointsTest, UtcOffsetIsTheStandardOffsetSignedAndPadded) {
    const struct {
        const char* zone;
        // The clock stays in July, so zones with daylight saving show the rule: Berlin is at
        // +02:00 on the wall but must give +01:00. Kolkata and Kathmandu cover offsets with
        // minutes, and UTC covers zero, which takes a plus sign.
        const char* text;
    } cases[] = {{"Asia/Kolkata", "UTC+05:30"},   {"America/St_Johns", "UTC-03:30"},
                 {"Asia/Kathmandu", "UTC+05:45"}, {"UTC", "UTC+00:00"},
                 {"Europe/Berlin", "UTC+01:00"},  {"Pacific/Honolulu", "UTC-10:00"}};
    for (const auto& c : cases) {
        clock->SetZone(c.zone);
        EXPECT_EQ(AccountRestClient::UtcOffset(), c.text) << c.zone;
    }
}

TEST_F(EndpointsTest, AccountAnswersLandInTheSaveAndAnEmptyAnswerChangesNothing) {
    server.Script(AccountRestClient::URL_REGISTER_USER,
                  {LocalGameServer::Json(200, R"({"code":"U-9","token":"t.1"})")});
    auto first = Result(account.RegisterUser());
    ASSERT_EQ(first.HttpStatusCode, 200);
    // Nothing to send yet: the first request goes without a bearer.
    EXPECT_EQ(Only(AccountRestClient::URL_REGISTER_USER).HeaderCount("Authorization"), 0u);
    // Reads the save back, so the checks below fail if the answer only changed the values in
    // memory.
    Reload();
    EXPECT_EQ(GD_Account::Instance().Code, "U-9");
    EXPECT_EQ(GD_Account::Instance().Token, "t.1");

    // The three answers are used by three calls in turn: a new token, an empty 200 and a 401.
    server.Script(AccountRestClient::UrlRenewToken,
                  {LocalGameServer::Json(200, R"({"token":"t.2"})"), LocalGameServer::Json(200, ""),
                   LocalGameServer::Json(401, "{}")});
    Result(account.RenewToken());
    Reload();
    EXPECT_EQ(GD_Account::Instance().Token, "t.2");
    Result(account.RenewToken());
    Result(account.RenewToken());
    // One reload covers both calls; neither the empty 200 nor the 401 may replace t.2.
    Reload();
    EXPECT_EQ(GD_Account::Instance().Token, "t.2");

    // The first answer brings one login and the second an empty list. The list is taken as the
    // full truth, so the second removes the link made by the first.
    server.Script(AccountRestClient::UrlGetAccountInfo,
                  {LocalGameServer::Json(200, R"({"code":"U-10","bound":[{"provider":"google",
                    "name":"Ann","email":"a@b.c","external_user_id":"g-1"}]})"),
                   LocalGameServer::Json(200, R"({"code":"U-11","bound":[]})")});
    Result(account.GetAccount());
    Reload();
    EXPECT_EQ(GD_Account::Instance().Code, "U-10");
    // The account answer has no token field, and the stored token must survive that.
    EXPECT_EQ(GD_Account::Instance().Token, "t.2");
    auto google = GD_Account::Instance().GetAccLinked(ExternalLoginProvider::google);
    ASSERT_TRUE(google);
    EXPECT_EQ(google->ExternalUserId, "g-1");
    EXPECT_EQ(google->Email, "a@b.c");
    Result(account.GetAccount());
    Reload();
    EXPECT_EQ(GD_Account::Instance().Code, "U-11");
    EXPECT_TRUE(GD_Account::Instance().LinkedAccounts.empty());

    // A switch replaces only the token.
    LinkGoogle("g-1");
    server.Script(AccountRestClient::URL_SWITCH_USER,
                  {LocalGameServer::Json(200, R"({"token":"t.3"})")});
    Result(account.SwitchUser(GoogleLogin()));
    Reload();
    EXPECT_EQ(GD_Account::Instance().Token, "t.3");
    EXPECT_EQ(GD_Account::Instance().Code, "U-11");
    EXPECT_EQ(GD_Account::Instance().LinkedAccounts.size(), 1u);
}

TEST_F(EndpointsTest, PlayerAnswersLandInTheSaveOnlyOn200WithARecord) {
    SignedIn();
    // Kept as a copy, since the reloads below overwrite the state it came from.
    const std::string name = GD_Player::Instance().Name;
    // The first call is rejected and must leave the old name. The second answer is an empty
    // object, so the stored "Robin" comes from the request, not from the server.
    server.Script(PlayerRestClient::URL_UPDATE_PLAYER_NAME,
                  {LocalGameServer::Error400(1000, "Bad name"), LocalGameServer::Json(200, "{}")});
    Result(player.UpdatePlayerName("Robin"));
    Reload();
    EXPECT_EQ(GD_Player::Instance().Name, name);
    Result(player.UpdatePlayerName("Robin"));
    Reload();
    EXPECT_EQ(GD_Player::Instance().Name, "Robin");

    const int32_t id = GD_Player::Instance().Id;
    // The first three answers have an id that is zero, missing or negative, and none may replace
    // the stored one. The fourth, 5123, is accepted.
    server.Script(PlayerRestClient::URL_GET_PLAYER_INFO,
                  {LocalGameServer::Json(200, R"({"player_id":0,"player_name":"x"})"),
                   LocalGameServer::Json(200, R"({"player_name":"x"})"),
                   LocalGameServer::Json(200, R"({"player_id":-4})"),
                   LocalGameServer::Json(200, R"({"player_id":5123})")});
    for (int i = 0; i < 3; ++i) {
        Result(player.GetPlayerInfo());
        Reload();
        EXPECT_EQ(GD_Player::Instance().Id, id) << "answer " << i;
    }
    Result(player.GetPlayerInfo());
    Reload();
    EXPECT_EQ(GD_Player::Instance().Id, 5123);
    // Two of the refused answers carried the name "x", so this also shows that a refused record
    // leaves the name untouched, and that an answer without a name does not clear it.
    EXPECT_EQ(GD_Player::Instance().Name, "Robin");
}

// An id of 0 means that no player was named, and the query is left out entirely rather than sent
// as player_id=0.
TEST_F(EndpointsTest, BackupInfoAsksForAPlayerOnlyWhenGivenOne) {
    server.Script(PlayerRestClient::URL_GET_BACKUP_INFO, {LocalGameServer::Json(200, "{}")});
    Result(player.GetBackupInfo(0));
    Result(player.GetBackupInfo(57));
    auto requests = server.Requests(PlayerRestClient::URL_GET_BACKUP_INFO);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].query, "");
    EXPECT_EQ(requests[1].query, "player_id=57");
}

// Signed in but with no call to LinkGoogle, so the login is the one thing the upload lacks.
TEST_F(EndpointsTest, AnUploadWithoutALinkedGoogleLoginIsRefusedBeforeSending) {
    SignedIn();
    server.Script(PlayerRestClient::URL_UPLOAD_BACKUP, {LocalGameServer::Json(200, "{}")});
    auto res = Result(player.UploadBackup("QUJD"));
    EXPECT_EQ(res.HttpStatusCode, 0);
    ASSERT_TRUE(res.Error);
    // The status is 0, as it is when the server cannot be reached, so the error type is what tells
    // this refusal apart.
    EXPECT_EQ(res.Error->type, PlayerRestClient::kNoLinkedLoginType);
    EXPECT_FALSE(res.Error->message.empty());
    // Called without a path to count requests to any endpoint, which shows that the refusal
    // happens before anything is sent.
    EXPECT_EQ(server.Requests().size(), 0u);
    EXPECT_EQ(BlockerCount(), 0);
}

TEST_F(EndpointsTest, AClaimedRewardWaitsInMemoryAndAnEmptyOneLeavesTheEarlier) {
    server.Script(
        PlayerRestClient::URL_CLAIM_UNUSUAL,
        {LocalGameServer::Json(200, R"({"message":"Sorry!","goods":[{"resource_id":1,"amount":50},
                                                          {"resource_id":2,"amount":900}]})"),
         LocalGameServer::Json(200, R"({"message":"none","goods":[]})")});
    Result(player.ClaimUnusualReward());
    // A reference, not a copy, so the checks after the second call see whatever that call left
    // behind. There is no Reload in this test because the reward is held in memory.
    auto& reward = GD_Player::Instance().UnusualReward;
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Message, "Sorry!");
    EXPECT_EQ(reward->Resources, (std::vector<GameData::Resource>{GameData::Resource(1, 50),
                                                                  GameData::Resource(2, 900)}));
    // This answer has a message but no goods. It must not replace the waiting reward, or the
    // player would lose the 50 and 900 not yet handed over.
    Result(player.ClaimUnusualReward());
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Message, "Sorry!");
}

// Points the token lookup at the local server through its setting. The server belongs to the base
// fixture, so its address is already known when this constructor runs.
class TokenInfoTest : public EndpointsTest {
  protected:
    TokenInfoTest() {
        engine::Settings::Instance().SetForTest(PlayerRestClient::kTokenInfoBaseSetting,
                                                server.BaseUrl());
    }
};

TEST_F(TokenInfoTest, TheTokenIsEscapedSoItCannotChangeTheQuery) {
    // Letters, digits, dots, hyphens and underscores pass through unchanged, so an ordinary token
    // stays readable in the URL.
    EXPECT_EQ(PlayerRestClient::DebugGoogleIdTokenUrl("eyJh.bG-c_d"),
              server.BaseUrl() + "tokeninfo?id_token=eyJh.bG-c_d");
    server.Script("tokeninfo", {LocalGameServer::Json(200, R"({"sub":"g-1","aud":"app"})")});
    // Unescaped, the & would start a second parameter and the # would cut off the rest as a
    // fragment. Escaped, they arrive as %26 and %23, and the = as %3D, all within id_token.
    auto info = Result(PlayerRestClient::DebugGoogleIdToken("a&aud=evil#x"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sub, "g-1");
    const auto req = Only("tokeninfo");
    EXPECT_EQ(req.query, "id_token=a%26aud%3Devil%23x");
    // This service is not the game server, so the player's bearer must not be sent to it.
    EXPECT_EQ(req.HeaderCount("Authorization"), 0u);
}

TEST_F(TokenInfoTest, AHangingServiceGivesNothingWithin3sAndShowsNothing) {
    LocalGameServer::Answer hang = LocalGameServer::Json(200, R"({"sub":"g-1"})");
    hang.hold = true;
    // The first answer is held back for the time-out, and the second is a 500 for the last check.
    server.Script("tokeninfo", {hang, LocalGameServer::Json(500, "{}")});
    const auto start = std::chrono::steady_clock::now();
    // The limit given to Result is longer than the 3 seconds allowed, so it is the client's own
    // time-out that ends the call. The real steady clock measures it, as the engine's clock is a
    // fake.
    auto info = Result(PlayerRestClient::DebugGoogleIdToken("eyJ"), 6);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3500));
    EXPECT_FALSE(info);
    // A single request shows that the time-out is not followed by another attempt.
    EXPECT_EQ(server.Count("tokeninfo"), 1u);
    EXPECT_EQ(OpenPopups(), 0u);
    EXPECT_EQ(BlockerCount(), 0);
    // Lets the held request go before the next call, which then gets the 500 and must also give
    // nothing.
    server.Release();
    EXPECT_FALSE(Result(PlayerRestClient::DebugGoogleIdToken("eyJ")));
}

TEST_F(EndpointsTest, WithNoServerEveryEndpointFailsCleanlyAndTheSaveStays) {
    SignedIn();
    // Switches to an address that refuses connections. The sign-in above needs no server, as it
    // writes straight to the save.
    UseServer(RefusedBaseUrl());
    const std::string name = GD_Player::Instance().Name;
    EXPECT_EQ(Result(account.RenewToken(), 12).HttpStatusCode, 0);
    EXPECT_EQ(Result(player.UpdatePlayerName("Robin"), 12).HttpStatusCode, 0);
    EXPECT_EQ(Result(player.DownloadBackup(), 12).HttpStatusCode, 0);
    EXPECT_EQ(Result(system.CheckUpdate(), 12).HttpStatusCode, 0);
    // The name and token are checked after a reload, so a failed call that had written to the save
    // would show up here.
    Reload();
    EXPECT_EQ(GD_Player::Instance().Name, name);
    EXPECT_EQ(GD_Account::Instance().Token, "tok-1");
    // No blocker may stay on screen after the failures, and the game must not have gone back to
    // the loading scene.
    EXPECT_EQ(BlockerCount(), 0);
    EXPECT_EQ(loadingSceneLoads, 0);
}

}  // namespace
}  // namespace ramparion::test
