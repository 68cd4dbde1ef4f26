/*
 * Pins down how CellReader::Read turns one JSON cell into a number, boolean, text, enumeration
 * value or nested list, and which cells it refuses by throwing. Most cases go through ReadAs,
 * which hides the out-parameter; the list test hands Read a vector directly. The accepted and
 * refused cells together mark the border of each conversion.
 */
#include "data/config/CellReader.h"

#include <gtest/gtest.h>

#include "data/config/Define/CharacterType.h"

namespace ramparion {
namespace {

template <typename T>
T ReadAs(const TableJson& cell) {
    T value{};
    CellReader::Read(cell, value);
    return value;
}

TEST(CellReaderTest, NumbersFromNumbersOrNumericTexts) {
    EXPECT_EQ(ReadAs<int32_t>(12), 12);
    EXPECT_EQ(ReadAs<int32_t>("12"), 12);
    EXPECT_EQ(ReadAs<int32_t>(" -3 "), -3);
    // A floating cell passes for an integer when it has no fraction: 5.0 gives 5, while 1.5 is
    // refused in the next test.
    EXPECT_EQ(ReadAs<int32_t>(5.0), 5);
    // 9000000000 is beyond the int32_t maximum of 2147483647, so this fails if the text is parsed
    // through 32 bits.
    EXPECT_EQ(ReadAs<int64_t>("9000000000"), 9000000000LL);
    EXPECT_FLOAT_EQ(ReadAs<float>("0.25"), 0.25f);
    EXPECT_FLOAT_EQ(ReadAs<float>(1.5), 1.5f);
    EXPECT_FLOAT_EQ(ReadAs<float>(3), 3.0f);
}

TEST(CellReaderTest, CellsThatAreNoNumberFail) {
    const TableJson ints[] = {"", "1,5", "1.5", 1.5, nullptr, true, "abc", 3000000000LL};
    for (const TableJson& cell : ints) EXPECT_ANY_THROW(ReadAs<int32_t>(cell)) << cell.dump();
    // A comma is not a decimal point, whatever the machine's locale.
    const TableJson floats[] = {"0,25", "", nullptr, "1e999", TableJson::array()};
    for (const TableJson& cell : floats) EXPECT_ANY_THROW(ReadAs<float>(cell)) << cell.dump();
}

TEST(CellReaderTest, BooleansAndTexts) {
    EXPECT_TRUE(ReadAs<bool>(true));
    EXPECT_TRUE(ReadAs<bool>("TRUE"));
    EXPECT_FALSE(ReadAs<bool>("false"));
    EXPECT_TRUE(ReadAs<bool>(1));
    EXPECT_ANY_THROW(ReadAs<bool>("yes"));
    EXPECT_EQ(ReadAs<std::string>("level*2"), "level*2");
    // Null is an empty text here, although it makes number and enumeration reads throw.
    EXPECT_EQ(ReadAs<std::string>(nullptr), "");
    EXPECT_EQ(ReadAs<std::string>(10), "10");
    EXPECT_ANY_THROW(ReadAs<std::string>(TableJson::object()));
}

TEST(CellReaderTest, EnumerationsByNameInAnyCaseOrByNumber) {
    using Define::CharacterType;
    EXPECT_EQ(ReadAs<CharacterType>("Leader"), CharacterType::Leader);
    EXPECT_EQ(ReadAs<CharacterType>("leader"), CharacterType::Leader);
    EXPECT_EQ(ReadAs<CharacterType>(3), CharacterType::Tower);
    EXPECT_EQ(ReadAs<CharacterType>("3"), CharacterType::Tower);
    EXPECT_ANY_THROW(ReadAs<CharacterType>("Dragon"));
    EXPECT_ANY_THROW(ReadAs<CharacterType>(""));
    EXPECT_ANY_THROW(ReadAs<CharacterType>(nullptr));
}

TEST(CellReaderTest, ListsOfListsOfEnumerations) {
    using Define::CharacterType;
    std::vector<std::vector<CharacterType>> lists;
    // The 2 is read by value and "Hero" by name, so both forms may stand in one list. An empty
    // inner list keeps its place.
    CellReader::Read(TableJson::parse(R"([["Hero", 2], []])"), lists);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], (std::vector<CharacterType>{CharacterType::Hero, CharacterType::Leader}));
    EXPECT_TRUE(lists[1].empty());
    EXPECT_ANY_THROW(CellReader::Read(TableJson("Hero"), lists));
}

}  // namespace
}  // namespace ramparion
