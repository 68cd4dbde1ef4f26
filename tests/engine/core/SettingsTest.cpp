/*
 * Checks where a setting's value comes from and how bad values are reported. The fixture writes a
 * temporary settings file, and the reads show the order of precedence: a value set for the test
 * beats an environment variable, which beats the file. Errors name the key but not the value, so
 * secrets stay out of messages. The last test reads the shipped settings file instead.
 */
#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>

#include "engine/core/LogCapture.h"
#include "engine/core/ScopedEnv.h"
#include "engine/core/TempDir.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

using engine::testing::ScopedEnv;
using engine::testing::TempDir;

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The settings member is already built when SetUp runs, so these tests rely on the file
        // being read at first use and not in the constructor.
        dir.Write("settings.json", R"({
            "aes_key_text": "file-secret",
            "list_salt": ["a", "b"],
            "internet_reachable": true,
            "retries": 3,
            "huge": 18446744073709551615
        })");
        // A variable set on the machine would hide the file's value. The env member puts it back
        // after the test.
        env.Unset("RAMPARION_AES_KEY_TEXT");
        env.Unset("RAMPARION_LIST_SALT");
        env.Unset("RAMPARION_INTERNET_REACHABLE");
    }
    TempDir dir;
    ScopedEnv env;
    // Declared after dir, whose path its initializer needs.
    Settings settings{dir / "settings.json"};
};

TEST_F(SettingsTest, ReadsTypedValuesFromTheFile) {
    EXPECT_EQ(settings.GetString("aes_key_text"), "file-secret");
    EXPECT_EQ(settings.GetStringList("list_salt"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(settings.GetBool("internet_reachable"));
    EXPECT_EQ(settings.GetInt("retries"), 3);
    EXPECT_TRUE(settings.Has("retries"));
    // The keys come back sorted, not in file order: huge is last in the file but second here.
    EXPECT_EQ(settings.Keys(),
              (std::vector<std::string>{"aes_key_text", "huge", "internet_reachable", "list_salt",
                                        "retries"}));
}

TEST_F(SettingsTest, MissingKeyNamesTheKey) {
    EXPECT_FALSE(settings.Has("store_url"));
    // Caught by hand because the exact text matters, which EXPECT_THROW does not check. FAIL
    // covers the case where nothing is thrown.
    try {
        settings.GetString("store_url");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Missing setting store_url");
    }
}

TEST_F(SettingsTest, EnvironmentOverridesTheFile) {
    // The variable's name is the key in upper case behind a prefix. Its text is read by the type
    // asked for: a JSON array for a list, FALSE in capitals for a bool, digits for a number.
    env.Set("RAMPARION_AES_KEY_TEXT", "env-secret");
    env.Set("RAMPARION_LIST_SALT", R"(["x","y","z"])");
    env.Set("RAMPARION_INTERNET_REACHABLE", "FALSE");
    env.Set("RAMPARION_RETRIES", "12");
    // An empty variable still counts as set: Has gives true and GetString gives the empty text.
    env.Set("RAMPARION_NEW_KEY", "");
    EXPECT_EQ(settings.GetString("aes_key_text"), "env-secret");
    EXPECT_EQ(settings.GetStringList("list_salt"), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_FALSE(settings.GetBool("internet_reachable"));
    EXPECT_EQ(settings.GetInt("retries"), 12);
    EXPECT_TRUE(settings.Has("new_key"));
    EXPECT_EQ(settings.GetString("new_key"), "");
}

TEST_F(SettingsTest, WrongTypesAreClearErrorsWithoutTheValue) {
    struct Case {
        const char* key;
        const char* envValue;  // nullptr: the file's value
        std::function<void()> read;
        const char* message;
    };
    // Each row asks for a key with a type its value does not fit. "12abc" fails because the whole
    // text must be a number, and 18446744073709551615 is 2^64 - 1, above the signed 64-bit limit
    // of 9223372036854775807.
    const Case cases[] = {
        {"aes_key_text", nullptr, [&] { settings.GetStringList("aes_key_text"); },
         "Setting aes_key_text is not a list of texts"},
        {"list_salt", nullptr, [&] { settings.GetString("list_salt"); },
         "Setting list_salt is not a text"},
        {"retries", nullptr, [&] { settings.GetBool("retries"); },
         "Setting retries is not true or false"},
        {"list_salt", "[\"x\", 4]", [&] { settings.GetStringList("list_salt"); },
         "Setting list_salt is not a list of texts"},
        {"list_salt", "not json", [&] { settings.GetStringList("list_salt"); },
         "Setting list_salt is not a list of texts"},
        {"internet_reachable", "yes-please", [&] { settings.GetBool("internet_reachable"); },
         "Setting internet_reachable is not true or false"},
        {"retries", "12abc", [&] { settings.GetInt("retries"); },
         "Setting retries is not a whole number"},
        {"huge", nullptr, [&] { settings.GetInt("huge"); },
         "Setting huge is not a whole number of 64 bits"},
    };
    for (const auto& c : cases) {
        // One per row, so a variable set for one case is gone before the next. Otherwise the bad
        // list_salt text would carry over to later rows.
        ScopedEnv local;
        if (c.envValue) local.Set(Settings::EnvironmentName(c.key), c.envValue);
        try {
            c.read();
            ADD_FAILURE() << c.message;
        } catch (const std::runtime_error& e) {
            // The full message is compared, so a message that also quoted the value would fail.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(SettingsTest, TestValuesWinAndResetRestoresTheFile) {
    env.Set("RAMPARION_AES_KEY_TEXT", "env-secret");
    settings.SetForTest("aes_key_text", "test-secret");
    settings.SetForTest("extra", nlohmann::json::array({"p"}));
    EXPECT_EQ(settings.GetString("aes_key_text"), "test-secret");
    EXPECT_EQ(settings.GetStringList("extra"), (std::vector<std::string>{"p"}));
    // The reset drops the test values alone: the environment variable set above shows through
    // again, and extra, which had no other source, is gone.
    settings.ResetForTest();
    EXPECT_EQ(settings.GetString("aes_key_text"), "env-secret");
    EXPECT_FALSE(settings.Has("extra"));
}

TEST_F(SettingsTest, ResetReloadsAChangedFile) {
    EXPECT_EQ(settings.GetInt("retries"), 3);
    dir.Write("settings.json", R"({"retries": 4})");
    // The file is kept in memory after the first read, so the rewritten 4 stays unseen until
    // ResetForTest makes the next read load it again.
    EXPECT_EQ(settings.GetInt("retries"), 3);
    settings.ResetForTest();
    EXPECT_EQ(settings.GetInt("retries"), 4);
}

TEST_F(SettingsTest, DamagedFileFailsEveryReadWithoutQuotingIt) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Three kinds of damage: text cut off inside a string, valid JSON whose root is an array, and
    // a number too large for a double, which ends near 1.8e308. Each contains "leaked", so a
    // message that quotes the file is caught.
    const Case cases[] = {
        {R"({"aes_key_text": "leaked-secret)", "Damaged settings file"},
        {R"(["leaked-secret"])", "not a JSON object"},
        {R"({"aes_key_text": "leaked-secret", "n": 1e400})", "out of range"},
    };
    for (const auto& c : cases) {
        dir.Write("settings.json", c.text);
        Settings damaged(dir / "settings.json");
        // The second read must fail in the same way. If the first failure left an empty set of
        // values behind, this one would report a missing setting instead.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                damaged.GetString("aes_key_text");
                ADD_FAILURE() << c.text;
            } catch (const std::runtime_error& e) {
                std::string what = e.what();
                EXPECT_NE(what.find(c.expected), std::string::npos) << what;
                EXPECT_EQ(what.find("leaked"), std::string::npos) << what;
            }
        }
    }
}

TEST_F(SettingsTest, MissingFileIsLoggedOnceAndReadsAsEmpty) {
    LogCapture capture;
    Settings none(dir / "absent.json");
    EXPECT_FALSE(none.Has("aes_key_text"));
    EXPECT_THROW(none.GetString("aes_key_text"), std::runtime_error);
    // Has and GetString both needed the file, but its absence is logged once. After that, a key
    // counts as missing in the usual way.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "No settings file"));
}

TEST_F(SettingsTest, ValuesNeverReachTheLog) {
    LogCapture capture;
    settings.GetString("aes_key_text");
    settings.GetStringList("list_salt");
    for (const auto& e : capture.Entries())
        EXPECT_EQ(e.text.find("file-secret"), std::string::npos);
}

TEST(SettingsShippedTest, ShippedFileIsAFlatSortedObject) {
    std::ifstream in(AssetsDir() / "settings.json");
    ASSERT_TRUE(in) << AssetsDir();
    // ordered_json keeps the order of the file. The plain json type sorts its keys, so the order
    // check below would pass for a file in any order.
    auto file = nlohmann::ordered_json::parse(in);
    ASSERT_TRUE(file.is_object());
    std::string previous;
    for (const auto& [key, value] : file.items()) {
        EXPECT_LT(previous, key);
        previous = key;
        EXPECT_FALSE(value.is_object()) << key;
        if (value.is_array()) {
            for (const auto& e : value) EXPECT_TRUE(e.is_string()) << key;
        }
    }
    for (const char* key : {"aes_key_text", "db_key_text", "editor_device_id", "list_salt",
                            "server_base_address", "store_url", "support_url", "discord_invite_url",
                            "support_email", "token_info_base_address"})
        EXPECT_TRUE(Settings::Instance().Has(key)) << key;
    EXPECT_EQ(Settings::EnvironmentName("db_key_text"), "RAMPARION_DB_KEY_TEXT");
}

}  // namespace
}  // namespace engine
