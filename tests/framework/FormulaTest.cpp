/*
 * Checks the evaluation of text formulas with named variables, through the static helper and
 * through a cache object used directly. A table of formula, level and expected value covers the
 * arithmetic, and separate tests cover missing values, malformed text, reuse of a parsed formula
 * and evaluation on two threads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <thread>

#include "framework/FormulaCache.h"
#include "framework/FormulaError.h"
#include "framework/Helper.h"

namespace ramparion {
namespace {

struct FormulaCase {
    std::string formula;
    double level;
    double expected;
};

class FormulaValueTest : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaValueTest, EvaluatesWithLevel) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(Helper::EvaluationString(c.formula, {{"level", c.level}}), c.expected)
        << c.formula;
}

// The rows also pin operator precedence. 0,25*level^2+level at 4 is 0.25 * 16 + 4 = 8, so the
// power binds before the product, and -level+3 at 5 is -2, so the minus covers only the variable.
INSTANTIATE_TEST_SUITE_P(
    TableFormulas, FormulaValueTest,
    ::testing::Values(FormulaCase{"1,5*level", 4, 6},  // comma is a decimal point
                      FormulaCase{"1.5*level", 4, 6}, FormulaCase{"100+20*(level-1)", 1, 100},
                      FormulaCase{"100+20*(level-1)", 11, 300}, FormulaCase{"2^level", 10, 1024},
                      FormulaCase{"-level+3", 5, -2}, FormulaCase{"level/4", 2, 0.5},
                      FormulaCase{"50", 7, 50},  // no variable at all
                      FormulaCase{"0,25*level^2+level", 4, 8}),
    // The default name prints the case's bytes, pointers included, so it changes between the
    // listing of the tests and their run.
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A caller may pass one common set of values to formulas that use just some of them.
TEST(FormulaTest, UnusedParametersAreIgnored) {
    EXPECT_DOUBLE_EQ(Helper::EvaluationString("level*2", {{"level", 3}, {"wave", 99}}), 6);
}

TEST(FormulaTest, NameWithoutValueFails) {
    EXPECT_THROW(Helper::EvaluationString("level*2", {}), FormulaError);
    EXPECT_THROW(Helper::EvaluationString("level*wave", {{"level", 1}}), FormulaError);
    // The same text still works once the value is given: the failure did not poison the cache.
    EXPECT_DOUBLE_EQ(Helper::EvaluationString("level*wave", {{"level", 2}, {"wave", 3}}), 6);
}

TEST(FormulaTest, BrokenTextFailsWithTheFormulaInTheMessage) {
    for (const std::string text : {"1+*", "(level", "", "level level"}) {
        try {
            Helper::EvaluationString(text, {{"level", 1}});
            // Reached only when nothing was thrown. The try block is used because the exception's
            // content has to be inspected as well as its type.
            ADD_FAILURE() << "no error for \"" << text << "\"";
        } catch (const FormulaError& e) {
            EXPECT_EQ(e.formula(), text);
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
        }
    }
}

TEST(FormulaTest, CachedFormulaIsNotParsedAgainForANewLevel) {
    // A cache of its own starts with a parse count of zero, so the counts do not depend on
    // formulas evaluated by other tests.
    FormulaCache cache;
    EXPECT_DOUBLE_EQ(cache.Evaluate("3*level+1", {{"level", 1}}), 4);
    EXPECT_EQ(cache.ParseCount(), 1u);
    for (int level = 2; level <= 50; ++level)
        EXPECT_DOUBLE_EQ(cache.Evaluate("3*level+1", {{"level", level}}), 3 * level + 1);
    EXPECT_EQ(cache.ParseCount(), 1u);
    EXPECT_EQ(cache.Size(), 1u);
    // A different text is a new entry and costs one more parse, taking the count from 1 to 2.
    cache.Evaluate("level", {{"level", 1}});
    EXPECT_EQ(cache.ParseCount(), 2u);
}

TEST(FormulaTest, ThreadsEvaluateIndependently) {
    double other = 0;
    // Both threads use the same formula text with different levels, so values leaking between them
    // would show as a wrong product.
    std::thread worker([&] { other = Helper::EvaluationString("level*10", {{"level", 7}}); });
    const double here = Helper::EvaluationString("level*10", {{"level", 2}});
    // The join must come before other is read, since the worker writes it without a lock.
    worker.join();
    EXPECT_DOUBLE_EQ(here, 20);
    EXPECT_DOUBLE_EQ(other, 70);
}

}  // namespace
}  // namespace ramparion
