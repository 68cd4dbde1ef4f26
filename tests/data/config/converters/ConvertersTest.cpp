/*
 * Checks the converters that turn a table cell into an id, a list of ints or a list of monsters.
 * The single-id converters share one signature, so one table of cases runs them all and shows how
 * each treats spaces. The list converters follow, with their rules for empty cells, empty pieces
 * and the order of the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "data/config/converters/ArrayMonsterIdConverter.h"
#include "data/config/converters/BuildingIdConverter.h"
#include "data/config/converters/CharacterIdConverter.h"
#include "data/config/converters/MonsterIdConverter.h"
#include "data/config/converters/ResourceIdConverter.h"
#include "data/config/converters/StringToArrayIntConverter.h"
#include "data/config/converters/TutorialIdConverter.h"

namespace ramparion {
namespace {

using Id = std::function<int32_t(const TableJson&)>;

struct IdCase {
    const char* converter;
    Id convert;
    TableJson cell;
    // An empty optional and not a special number marks a refusal, because 0 is a valid id: "None"
    // gives it for resources.
    std::optional<int32_t> expected;  // none: "value is not valid"
};

TEST(NameToIdConvertersTest, PrepareTheCellAsEachConverterSays) {
    const Id character = &CharacterIdConverter::ReadJson;
    const Id monster = &MonsterIdConverter::ReadJson;
    const Id resource = &ResourceIdConverter::ReadJson;
    const Id tutorial = &TutorialIdConverter::ReadJson;
    const Id building = &BuildingIdConverter::ReadJson;
    // The character converter drops plain spaces, so " Bowie Elf" gives 3, but a tab makes it
    // fail. The monster converter also drops tabs and line breaks. The resource, tutorial and
    // building cases need the exact name, and "Storage " fails for its last space. Case counts for
    // all names, and a character id is refused both as the text "3" and as the number 3.
    const IdCase cases[] = {
        {"character", character, "BowieElf", 3},
        {"character", character, "Bowie Elf", 3},
        {"character", character, " Bowie Elf", 3},
        {"character", character, "\tBowieElf", std::nullopt},
        {"character", character, "bowieelf", std::nullopt},
        {"character", character, "Militia", 41},
        {"character", character, "3", std::nullopt},
        {"character", character, 3, std::nullopt},
        {"character", character, nullptr, std::nullopt},
        {"monster", monster, "\t Rock Golem \n", 16},
        {"monster", monster, "ColonyWall", 21},
        {"monster", monster, "Rockgolem", std::nullopt},
        {"resource", resource, "Gold", 2},
        {"resource", resource, "X3SpeedSecond", 5},
        {"resource", resource, "None", 0},
        {"resource", resource, " Gold", std::nullopt},
        {"resource", resource, "gold", std::nullopt},
        {"resource", resource, "", std::nullopt},
        {"tutorial", tutorial, "EnterWorldMap", 9},
        {"tutorial", tutorial, "Enter World Map", std::nullopt},
        {"building", building, "InnovationHouse", 4},
        {"building", building, "Storage ", std::nullopt},
    };
    for (const IdCase& c : cases) {
        // Adds the converter and the cell to any failure in this round, since the checks below are
        // the same for all cases.
        SCOPED_TRACE(std::string(c.converter) + " " + c.cell.dump());
        if (c.expected) {
            EXPECT_EQ(c.convert(c.cell), *c.expected);
            continue;
        }
        try {
            c.convert(c.cell);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "value is not valid");
        }
    }
}

TEST(NameToIdConvertersTest, ReadTextOnlyAndNeverWrite) {
    EXPECT_TRUE(CharacterIdConverter::CanConvert<std::string>());
    EXPECT_FALSE(CharacterIdConverter::CanConvert<int32_t>());
    TableJson out;
    // 2 is the id of Gold, so the throw can't be blamed on an unknown id.
    EXPECT_THROW(ResourceIdConverter::WriteJson(out, 2), std::logic_error);
}

TEST(StringToArrayIntConverterTest, Lists) {
    // Empty text and null both mean an empty list. Spaces around a number and a leading sign are
    // accepted, and order and duplicates are kept, as in 3, 1, 3.
    const std::pair<TableJson, std::vector<int32_t>> cases[] = {
        {"1, 2,3", {1, 2, 3}}, {"1,2,3", {1, 2, 3}}, {" 7 ", {7}}, {"-4,+5", {-4, 5}}, {"", {}},
        {nullptr, {}},         {"3,1,3", {3, 1, 3}},
    };
    for (const auto& [cell, expected] : cases)
        EXPECT_EQ(StringToArrayIntConverter::ReadJson(cell), expected) << cell.dump();
}

TEST(StringToArrayIntConverterTest, PiecesThatAreNoNumberFail) {
    // Only a fully empty text is an empty list: a single space is one piece that is no number, and
    // the comma at the end of "1,2," leaves an empty last piece. 2147483648 is one above the
    // int32_t maximum and has its own message. The cell must be text, so the number 12 fails.
    const std::pair<TableJson, const char*> cases[] = {
        {"1,,2", "Input string was not in a correct format."},
        {"1,2,", "Input string was not in a correct format."},
        {" ", "Input string was not in a correct format."},
        {"1;2", "Input string was not in a correct format."},
        {"1.5", "Input string was not in a correct format."},
        {"2147483648", "Value was either too large or too small for an Int32."},
        {12, "value is not valid"},
    };
    for (const auto& [cell, message] : cases) {
        try {
            StringToArrayIntConverter::ReadJson(cell);
            ADD_FAILURE() << "accepted " << cell.dump();
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), message) << cell.dump();
        }
    }
}

TEST(ArrayMonsterIdConverterTest, NamesAndNumbersInCellOrder) {
    using M = Define::Monster;
    // Each piece is cleaned of spaces and tabs before the lookup, so " Rock Golem" finds
    // RockGolem. A piece may also be a number in text form: "16" is RockGolem.
    const std::pair<TableJson, std::vector<M>> cases[] = {
        {"TurtleShell, Rock Golem", {M::TurtleShell, M::RockGolem}},
        {"Bat,Bat,Slime", {M::Bat, M::Bat, M::Slime}},
        {" Werewolf\t", {M::Werewolf}},
        {"16,Ghost", {M::RockGolem, M::Ghost}},
    };
    for (const auto& [cell, expected] : cases)
        EXPECT_EQ(ArrayMonsterIdConverter::ReadJson(cell), expected) << cell.dump();
}

TEST(ArrayMonsterIdConverterTest, EmptyPiecesAndUnknownNamesFail) {
    // Unlike the list of ints, an empty or null cell is an error here and not an empty list. A
    // bare JSON number is refused too, although "4" as a text piece has the form of an accepted
    // number.
    const TableJson cells[] = {"", nullptr, "Bat,,Slime", "Bat,", "bat", "Dragon", 4};
    for (const TableJson& cell : cells)
        EXPECT_THROW(ArrayMonsterIdConverter::ReadJson(cell), std::invalid_argument) << cell.dump();
}

}  // namespace
}  // namespace ramparion
