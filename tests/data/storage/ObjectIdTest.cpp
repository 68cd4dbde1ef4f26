/*
 * Checks the 24-digit lowercase hex ids given to records: their byte layout, their uniqueness and
 * what counts as valid. Format is tested with fixed numbers, while Generate is checked against the
 * system clock.
 */
#include "data/storage/ObjectId.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "data/storage/records/Castle.h"

namespace ramparion {
namespace {

TEST(ObjectIdTest, LaysOutTimeRandomAndCounterBigEndian) {
    // Four bytes of time, five random and three of counter make 12 bytes, or 24 digits, with the
    // highest byte first.
    EXPECT_EQ(ObjectId::Format(0x01020304u, 0xA1B2C3D4E5ull, 0x0A0B0Cu),
              "01020304a1b2c3d4e50a0b0c");
    // Only the low 5 and 3 bytes of the random value and the counter are kept.
    EXPECT_EQ(ObjectId::Format(0, 0xFFFF000000000001ull, 0xFF000002u), "000000000000000001000002");
}

TEST(ObjectIdTest, GeneratedIdsAreValidUniqueAndStartWithTheTime) {
    std::set<std::string> seen;
    for (int i = 0; i < 5000; ++i) {
        std::string id = ObjectId::Generate();
        ASSERT_TRUE(ObjectId::IsValid(id)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 5000u);
    auto unixSeconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    auto before = unixSeconds();
    // The first 8 digits are the time in seconds. Reading the clock before and after allows for a
    // second passing in between.
    auto seconds = static_cast<int64_t>(std::stoul(ObjectId::Generate().substr(0, 8), nullptr, 16));
    auto after = unixSeconds();
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
}

TEST(ObjectIdTest, NewRecordsGetDifferentIds) {
    DiskData::Castle a;
    DiskData::Castle b;
    EXPECT_TRUE(ObjectId::IsValid(a.Id));
    EXPECT_NE(a.Id, b.Id);
}

TEST(ObjectIdTest, ValidityIsStrict) {
    // In order: empty, 23 digits, 25 digits, uppercase letters, and a last character that is not
    // hex.
    for (const char* bad : {"", "0123456789abcdef0123456", "0123456789abcdef012345678",
                            "0123456789ABCDEF01234567", "0123456789abcdef0123456g"}) {
        EXPECT_FALSE(ObjectId::IsValid(bad)) << bad;
    }
}

}  // namespace
}  // namespace ramparion
