/*
 * Checks how a request is signed. Positions into a salt list are shuffled, the salts at those
 * positions are joined with commas, the request's values follow after colons, and the MD5 of that
 * text becomes magic_hash. The first tests take these steps one at a time through Helper and
 * RequestSignature. The last one sends a signed body to the local server, which must get the same
 * values in the same order for the hash to match.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RestClientFixture.h"
#include "data/config/Define/EncryptSalts.h"
#include "engine/core/Random.h"
#include "framework/Helper.h"
#include "services/restclient/RecordJson.h"
#include "services/restclient/Request.h"
#include "services/restclient/RequestSignature.h"
#include "services/restclient/ResponseRecords.h"

namespace ramparion::test {
namespace {

using RestClient::RequestSignature;

const std::vector<std::string>& Salts() {
    return Define::EncryptSalts::ListSalt();
}

TEST(RequestSignatureTest, SaltPositionsAreAShuffleOfTheFirstFiveOrMore) {
    // The two length checks at the end depend on what the draws give, so a fixed seed keeps the
    // outcome the same on each run.
    engine::Random::Default().SetSeed(11);
    std::set<size_t> lengths;
    for (int i = 0; i < 400; ++i) {
        std::vector<int32_t> indices = Helper::GetSaltIndicies(Salts());
        ASSERT_GE(indices.size(), 5u);
        ASSERT_LE(indices.size(), 16u);
        lengths.insert(indices.size());
        std::vector<int32_t> sorted = indices;
        std::sort(sorted.begin(), sorted.end());
        // Once sorted, n positions must read 0 to n-1, which rules out both repeats and gaps: five
        // positions are 0, 1, 2, 3, 4 in some order.
        for (size_t k = 0; k < sorted.size(); ++k) ASSERT_EQ(sorted[k], static_cast<int32_t>(k));
    }
    // Both ends of the range come up.
    EXPECT_TRUE(lengths.count(5));
    EXPECT_TRUE(lengths.count(16));
}

TEST(RequestSignatureTest, SaltsComeInThePositionsOrderAndJoinWithCommas) {
    const std::vector<std::string> list = {"alphaa", "bravoo", "charlie"};
    EXPECT_EQ(Helper::GetSalts(list, {2, 0, 1}),
              (std::vector<std::string>{"charlie", "alphaa", "bravoo"}));
    // Position 3 is one past a list of three, so it has to throw instead of reading beyond the
    // end.
    EXPECT_THROW(Helper::GetSalts(list, {3}), std::out_of_range);
    EXPECT_EQ(RequestSignature::SignedText(Helper::GetSalts(list, {2, 0, 1}), {"0", "12"}),
              "charlie,alphaa,bravoo:0:12");
    EXPECT_EQ(RequestSignature::SignedText({"a"}, {"-3"}), "a:-3");
}

TEST(RequestSignatureTest, TheDigestIsTheLowerCaseMD5OfTheSignedText) {
    const std::vector<std::string> list = {"saltone", "salttwo", "saltthree", "saltfour",
                                           "saltfive"};
    // The positions may differ from one signing to the next, so the expected text is rebuilt from
    // the positions that came back.
    for (int i = 0; i < 20; ++i) {
        const RequestSignature sig = RequestSignature::Sign(list, {"7", "AppVersion", "UUID"});
        const std::string text = RequestSignature::SignedText(
            Helper::GetSalts(list, sig.salt_indices), {"7", "AppVersion", "UUID"});
        EXPECT_EQ(sig.magic_hash, Helper::CreateMD5(text));
        EXPECT_EQ(sig.magic_hash.size(), 32u);
        EXPECT_EQ(sig.magic_hash.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

class SignedRequestTest : public RestClientFixture {};

TEST_F(SignedRequestTest, TheServerAcceptsTheClientsSignatureAndRefusesAChangedWave) {
    // Being constexpr, it can be used in the lambda below without a capture.
    constexpr int32_t kPlayerId = 0;
    const char* path = "api/v1.0/asset/update_wave";
    // Names the signed values in the order the client signs them, player id and then wave, so the
    // text ends in ":0:40".
    server.RequireSignature(path, [](const nlohmann::json& body) {
        return std::vector<std::string>{std::to_string(kPlayerId),
                                        std::to_string(body.at("wave").get<int>())};
    });
    server.Script(path, {LocalGameServer::Json(200, R"({"rank":12,"wave":40})")});
    TestRestClient client;

    const RequestSignature sig = RequestSignature::Sign({std::to_string(kPlayerId), "40"});
    Request::UpdateWave body{sig.salt_indices, sig.magic_hash, 40};
    auto ok = Result(client.HttpPost<Response::RankWave>(path, RecordJson::Serialize(body)));
    EXPECT_EQ(ok.HttpStatusCode, 200);
    ASSERT_TRUE(ok.Data);
    EXPECT_EQ(ok.Data->rank, 12);

    body.wave = 41;  // signed for 40
    // The hash still covers ":0:40" while the body now yields ":0:41".
    auto refused = Result(client.HttpPost<Response::RankWave>(path, RecordJson::Serialize(body)));
    EXPECT_EQ(refused.HttpStatusCode, 400);
    ASSERT_TRUE(refused.Error);
    EXPECT_EQ(refused.Error->code, 1000);

    // The salts never travel.
    for (const auto& r : server.Requests(path))
        for (const std::string& salt : Salts()) EXPECT_EQ(r.body.find(salt), std::string::npos);
}

}  // namespace
}  // namespace ramparion::test
