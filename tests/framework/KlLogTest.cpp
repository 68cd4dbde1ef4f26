/*
 * Checks the text and level that KlLog and KlCommon::KlLog hand to the engine log. A LogCapture
 * created before the call collects the entries, and the tests compare their number, level and
 * exact text. Besides C strings the cases cover a null pointer, a number, a std::string and an
 * exception.
 */
#include "framework/KlLog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/LogCapture.h"
#include "framework/KlCommon/KlLog.h"

namespace ramparion {
namespace {

using engine::LogLevel;

TEST(KlLogTest, PrefixesAndLevels) {
    struct Case {
        void (*write)(const char*);
        LogLevel level;
        std::string text;
    };
    // Both front ends must give the same result for the same message. Storing them as plain
    // function pointers also selects their const char* form.
    const Case cases[] = {
        {&KlLog::Info, LogLevel::Info, "Info : disk full"},
        {&KlLog::Warning, LogLevel::Warn, "Warning : disk full"},
        {&KlLog::Error, LogLevel::Error, "Error : disk full"},
        {&KlCommon::KlLog::Log, LogLevel::Info, "Info : disk full"},
        {&KlCommon::KlLog::LogWarning, LogLevel::Warn, "Warning : disk full"},
        {&KlCommon::KlLog::LogError, LogLevel::Error, "Error : disk full"},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps the entries of earlier rows out of the count of one.
        engine::LogCapture capture;
        c.write("disk full");
        const auto entries = capture.Entries();
        ASSERT_EQ(entries.size(), 1u) << c.text;
        EXPECT_EQ(entries[0].level, c.level);
        EXPECT_EQ(entries[0].text, c.text);
    }
}

TEST(KlLogTest, AbsentMessageWritesThePrefixAlone) {
    engine::LogCapture capture;
    // The cast gives the null pointer the type const char*, so the C string form is the one
    // tested.
    KlLog::Error(static_cast<const char*>(nullptr));
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, "Error : ");
}

TEST(KlLogTest, OtherValuesAreWrittenInTheirTextForm) {
    engine::LogCapture capture;
    KlLog::Info(42);
    KlCommon::KlLog::LogWarning(std::string("low gold"));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Info : 42");
    EXPECT_EQ(entries[1].text, "Warning : low gold");
}

TEST(KlLogTest, ExceptionIsWrittenAtErrorLevelWithItsType) {
    engine::LogCapture capture;
    KlCommon::KlLog::LogException(std::out_of_range("index 7"));
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.Entries()[0].text, "std::out_of_range: index 7");
    // The flag is read from KlLog although the exception went in through KlCommon::KlLog, and it
    // must be false once that call has returned.
    EXPECT_FALSE(KlLog::WritingException());
}

}  // namespace
}  // namespace ramparion
