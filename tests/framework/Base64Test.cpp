/*
 * Checks Base64 encoding and decoding against known pairs, and that malformed text throws instead
 * of being repaired.
 */
#include "framework/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FormatException.h"

namespace ramparion {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(Base64Test, StandardVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, InvalidTextFails) {
    // Decoding is strict: missing or misplaced padding, white space, the URL-safe characters "-"
    // and "_", and anything after the padding are all refused.
    for (const std::string text : {"Zg", "Zg=", "Zm9v\n", " Zm9v", "Zm-v", "Zm_v",
                                   "Z===", "====", "Zg==Zg==", "Zm=v", "Zg=a"}) {
        EXPECT_THROW(Base64::Decode(text), FormatException) << text;
    }
}

}  // namespace
}  // namespace ramparion
