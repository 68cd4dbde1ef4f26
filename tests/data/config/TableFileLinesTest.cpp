/*
 * Checks that a row in a table's JSON text can be traced to its line in the file. RowStarts and
 * LineOfRow find the lines, and NamingLines adds them to an error thrown while a table converts
 * the same text.
 */
#include "data/config/TableFileLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/tables/TutorialStepSO.h"

namespace ramparion {
namespace {

TEST(TableFileLinesTest, FindsWhereEachRowStarts) {
    struct Case {
        const char* text;
        std::vector<int> starts;
    };
    const Case cases[] = {
        {"[]", {}},
        {"[\n  {\"a\": 1},\n  {\"a\": 2}\n]", {2, 3}},
        // Brackets, braces, commas and escaped quotes inside strings and nested values.
        {"[{\"a\": \"x],\\\"{\\n\"}, \n\n {\"b\": [1,\n 2]},\n 7]", {1, 3, 5}},
        {"\n\n[\n{}\n,{}]", {4, 5}},
        {"{\"a\": 1}", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TableFileLines::RowStarts(c.text), c.starts) << c.text;
    EXPECT_EQ(TableFileLines::LineOfRow("[\n{},\n{}]", 1), 3);
    // Row indexes count from 0, so 2 is past the end of two rows. The answer 0 can't be mistaken
    // for a line.
    EXPECT_EQ(TableFileLines::LineOfRow("[\n{},\n{}]", 2), 0);
}

TEST(TableFileLinesTest, ARowErrorNamesItsLine) {
    TutorialStepSO table;
    const std::string text = "[\n  {\"Id\": 1},\n\n  {\"Id\": 3, \"Tutorial\": \"Nope\"}\n]";
    try {
        // The same text goes to both calls; with another text the line would not belong to the
        // failing row.
        TableFileLines::NamingLines(text, [&] { table.ConvertFromJson(text); });
        FAIL();
    } catch (const TableFileError& e) {
        EXPECT_EQ(e.FileLine(), 4);
        // RowIndex counts from 0, but the message counts rows from 1, so index 1 appears as "row
        // 2".
        EXPECT_EQ(e.RowIndex(), 1);
        EXPECT_STREQ(e.what(),
                     "Table TutorialStepSO, line 4, row 2, field \"Tutorial\": value is not valid");
    }
}

}  // namespace
}  // namespace ramparion
