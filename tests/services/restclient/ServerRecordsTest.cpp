/*
 * Pins the JSON that travels between client and server, by parsing and serializing the request and
 * response records. Serialized text is compared as a whole, so key order and explicit nulls are
 * part of what is checked. Parsing is lenient about missing and unknown keys but strict about
 * types, and the tests cover both sides. The last test fixes the numbers behind the error codes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "services/restclient/ErrorCode.h"
#include "services/restclient/RecordJson.h"
#include "services/restclient/Request.h"
#include "services/restclient/ResponseRecords.h"

namespace ramparion {
namespace {

using RecordJson::Parse;
using RecordJson::Serialize;

TEST(ServerRecordsTest, RequestsWriteEveryKeyInOrderWithNullsForAbsentTexts) {
    Request::ReportClientBug report;
    report.app_version = "1.2.3";
    report.salt_indices = {2, 0, 4, 1, 3};
    report.magic_hash = "abc";
    report.log_type = "Error";
    report.player_id = 57;
    // Texts that were never set still appear, as null, so the body has the same keys however
    // little is filled in.
    EXPECT_EQ(Serialize(report),
              R"({"app_version":"1.2.3","salt_indices":[2,0,4,1,3],"magic_hash":"abc",)"
              R"("log_type":"Error","condition":null,"stack_trace":null,"device_uuid":null,)"
              R"("player_id":57,"time_zone":null,"device_model":null,"device_os":null,)"
              R"("device_language":null,"device_region":null,"device_locale":null,)"
              R"("device_resolution":null})");

    Request::LinkAccount link;
    link.provider = "google";
    link.meta_data.emplace_back("id_token", "t1");
    EXPECT_EQ(Serialize(link),
              R"({"provider":"google","meta_data":[{"key":"id_token","value":"t1"}]})");
    // The braces fill the members by position: salt positions, hash, wave. Reordering the members
    // would change what this builds.
    EXPECT_EQ(Serialize(Request::UpdateWave{{1, 0}, "h", 12}),
              R"({"salt_indices":[1,0],"magic_hash":"h","wave":12})");
    EXPECT_EQ(Serialize(Request::RegisterUser{"1.0.0", "UTC+05:30"}),
              R"({"app_version":"1.0.0","utc_offset":"UTC+05:30"})");
}

TEST(ServerRecordsTest, MetaDataRefusesAnAbsentKeyOrValue) {
    // The exception is caught by hand because its message must name the part that is absent, which
    // EXPECT_THROW alone can't check.
    try {
        Request::MetaData(std::nullopt, "v");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("key"), std::string::npos);
    }
    try {
        Request::MetaData("k", std::nullopt);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("value"), std::string::npos);
    }
    // Empty texts are present texts.
    EXPECT_NO_THROW(Request::MetaData("", ""));
}

TEST(ServerRecordsTest, ProvidersAreReadFromTheirNumberOrTheirName) {
    // The four entries give the provider as the number 2, as two names and not at all. The keys
    // "extra" and "unknown" match no member and must not fail the parse.
    auto info = Parse<Response::Account::AccInfo>(
        R"({"code":"C-1","bound":[{"provider":2,"name":"A","email":null,"external_user_id":"g1"},)"
        R"({"provider":"google","extra":true},{"provider":"apple"},{}],"unknown":[1,2]})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->code, "C-1");
    ASSERT_EQ(info->bound.size(), 4u);
    EXPECT_EQ(info->bound[0].provider, Define::ExternalLoginProvider::google);
    EXPECT_EQ(info->bound[0].name, "A");
    EXPECT_FALSE(info->bound[0].email);
    EXPECT_EQ(info->bound[1].provider, Define::ExternalLoginProvider::google);
    EXPECT_EQ(info->bound[2].provider, Define::ExternalLoginProvider::apple);
    // A missing provider reads as None, while a name that is not known fails the parse, as a later
    // test shows.
    EXPECT_EQ(info->bound[3].provider, Define::ExternalLoginProvider::None);
    EXPECT_FALSE(info->bound[3].external_user_id);
    // Sent by name.
    EXPECT_EQ(Serialize(info->bound[0]),
              R"({"provider":"google","name":"A","email":null,"external_user_id":"g1"})");
}

TEST(ServerRecordsTest, AnswersRoundTripAndMissingKeysKeepTheirDefaults) {
    auto top = Parse<Response::TopPlayers>(
        R"({"top_players":[{"rank":1,"wave":90,"player_id":5,"player_name":"Ann"},{"wave":3}]})");
    ASSERT_TRUE(top);
    ASSERT_EQ(top->top_players.size(), 2u);
    EXPECT_EQ(top->top_players[0].rank, 1);
    EXPECT_EQ(top->top_players[0].wave, 90);
    EXPECT_EQ(top->top_players[0].player_id, 5);
    EXPECT_EQ(top->top_players[0].player_name, "Ann");
    // The second entry holds only a wave, so its rank stays 0 and its name stays absent. Written
    // out again it gains those keys, with 0 and null.
    EXPECT_EQ(top->top_players[1].rank, 0);
    EXPECT_FALSE(top->top_players[1].player_name);
    EXPECT_EQ(Serialize(*top),
              R"({"top_players":[{"rank":1,"wave":90,"player_id":5,"player_name":"Ann"},)"
              R"({"rank":0,"wave":3,"player_id":0,"player_name":null}]})");

    auto link = Parse<Response::LinkAccount>(
        R"({"code":0,"linked_user":{"user_id":9,"user_code":"U9","player_id":4},)"
        R"("linked_account":{"email":"a@b.c"}})");
    EXPECT_EQ(link->linked_user.player_id, 4);
    EXPECT_EQ(link->linked_account.email, "a@b.c");
    EXPECT_FALSE(link->linked_account.name);

    auto update = Parse<Response::AppUpdate>(R"({"server_version":"2.0","is_forced":true})");
    EXPECT_TRUE(update->is_forced);
    EXPECT_FALSE(update->is_latest);
    // A JSON null gives an empty result and not a record full of defaults, so callers can tell the
    // two apart.
    EXPECT_FALSE(Parse<Response::RankWave>("null"));
    EXPECT_TRUE(Parse<Response::VoidResponse>(R"({"anything":1})"));
}

TEST(ServerRecordsTest, ValuesOfTheWrongTypeFailTheParse) {
    // In turn: a text for a number, a fraction, a number too large, an array for an object, a
    // cut-off object and no text. 4294967296 is 2^32, whose low 32 bits are zero, so silent
    // narrowing would turn it into wave 0.
    for (const char* text : {R"({"rank":"1"})", R"({"rank":1.5})", R"({"wave":4294967296})",
                             R"([1,2])", R"({"rank":)", ""}) {
        EXPECT_ANY_THROW(Parse<Response::RankWave>(text)) << text;
    }
    EXPECT_ANY_THROW(Parse<Response::Account::AccInfo>(R"({"bound":[{"provider":"myspace"}]})"));
    EXPECT_ANY_THROW(Parse<Response::AppUpdate>(R"({"is_latest":"yes"})"));
}

TEST(ServerRecordsTest, ErrorCodesKeepTheServersNumbers) {
    // These numbers are shared with the server, so moving an enumerator must not shift them. The
    // signature test reads the same 1000 from a refused request.
    EXPECT_EQ(static_cast<int>(Define::ErrorCode::System_InvalidRequestParams), 1000);
    EXPECT_EQ(static_cast<int>(Define::ErrorCode::Account_AccountLinkedToOtherUser), 1107);
    EXPECT_EQ(static_cast<int>(Define::ErrorCode::Account_SameAccountAndUserLinked), 1113);
    EXPECT_EQ(static_cast<int>(Define::ErrorCode::Assets_NoBackupFound), 1202);
    EXPECT_EQ(static_cast<int>(Define::ErrorCode::Assets_NoRankFound), 1203);
    EXPECT_EQ(ToString(Define::ErrorCode::Assets_NoRankFound), "Assets_NoRankFound");
}

}  // namespace
}  // namespace ramparion
