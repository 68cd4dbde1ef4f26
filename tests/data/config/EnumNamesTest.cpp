/*
 * Checks the conversions between enumeration values and their names, in both directions. Printing
 * falls back to the number for a value without a name, and parsing takes names or numbers.
 * Failures come as an exception from Parse and as an empty optional from TryParse and FindByName.
 */
#include "data/config/EnumNames.h"

#include <gtest/gtest.h>

#include "data/config/Define/Character.h"
#include "data/config/Define/Monster.h"
#include "data/config/Define/Resource.h"

namespace ramparion {
namespace {

using Define::Character;
using Define::Monster;
using Define::Resource;

TEST(EnumNamesTest, NamesAndValuesRoundTrip) {
    EXPECT_EQ(Define::ToString(Character::BowieElf), "BowieElf");
    EXPECT_EQ(Define::Parse<Character>("BowieElf"), Character::BowieElf);
    EXPECT_EQ(Define::NameOf(Monster::ColonyWall), "ColonyWall");
    for (const auto& member : Define::Members<Monster>())
        EXPECT_EQ(Define::Parse<Monster>(member.name), member.value) << member.name;
}

TEST(EnumNamesTest, ValueThatIsNoMemberPrintsItsNumber) {
    // 42 is one past the last Character and 0 one before the first. ToString still gives a text
    // for such a value, while NameOf gives an empty one, which callers can test for.
    EXPECT_EQ(Define::ToString(static_cast<Character>(42)), "42");
    EXPECT_EQ(Define::NameOf(static_cast<Character>(0)), "");
    EXPECT_FALSE(Define::IsDefined(static_cast<Character>(0)));
    EXPECT_FALSE(Define::IsDefined(static_cast<Monster>(22)));
    EXPECT_TRUE(Define::IsDefined(Monster::Werewolf));
}

// Parse does not check a number against the members: "99" and "-1" come back as they are. Code
// that needs a real member has to ask IsDefined afterwards.
TEST(EnumNamesTest, NumbersAreTakenAsTheValueItself) {
    EXPECT_EQ(Define::Parse<Monster>("16"), Monster::RockGolem);
    EXPECT_EQ(Define::Parse<Monster>(" 3 "), Monster::EvilMage);
    EXPECT_EQ(static_cast<int32_t>(Define::Parse<Monster>("99")), 99);
    EXPECT_EQ(static_cast<int32_t>(Define::Parse<Monster>("-1")), -1);
}

TEST(EnumNamesTest, ParseFailures) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Blank text has its own message. A number too large for 32 bits is reported as a name that
    // was not found, not as an overflow.
    const Case cases[] = {
        {"", "Must specify valid information for parsing in the string."},
        {"   ", "Must specify valid information for parsing in the string."},
        {"gold", "Requested value 'gold' was not found."},
        {"Gold2", "Requested value 'Gold2' was not found."},
        {"12x", "Requested value '12x' was not found."},
        {"99999999999", "Requested value '99999999999' was not found."},
    };
    for (const Case& c : cases) {
        try {
            Define::Parse<Resource>(c.text);
            ADD_FAILURE() << "parsed: '" << c.text << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
        // TryParse must refuse the same texts as Parse, but without throwing.
        EXPECT_FALSE(Define::TryParse<Resource>(c.text).has_value()) << c.text;
    }
}

TEST(EnumNamesTest, CaseIsIgnoredOnlyWhenAsked) {
    EXPECT_FALSE(Define::FindByName<Resource>("gold").has_value());
    EXPECT_EQ(Define::FindByName<Resource>("gold", true), Resource::Gold);
    EXPECT_EQ(Define::Parse<Resource>("DIAMOND", true), Resource::Diamond);
}

}  // namespace
}  // namespace ramparion
