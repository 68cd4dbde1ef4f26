/*
 * Checks how JSON is written and read when chosen properties are left out, when an object is
 * reduced to a line of text, and when the JSON comes from encrypted bytes. A small struct with its
 * own conversion functions serves as the sample object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "engine/core/Settings.h"
#include "framework/AESEncrypt.h"
#include "framework/ComponentJsonConverter.h"
#include "framework/CryptographicException.h"
#include "framework/DynamicIgnorePropertyContractResolver.h"
#include "framework/Helper.h"
#include "framework/IgnorePropertiesResolver.h"

namespace ramparion {
namespace {

struct Hero {
    std::string Name;
    int Level = 0;
    // The non-empty default shows whether reading filled the field or skipped it.
    std::string Secret = "default";
};
// The library finds both conversions by argument-dependent lookup, so they must stay in the same
// namespace as the struct.
void to_json(nlohmann::json& j, const Hero& h) {
    j = {{"Name", h.Name}, {"Level", h.Level}, {"Secret", h.Secret}};
}
void from_json(const nlohmann::json& j, Hero& h) {
    // value() returns the fallback when a key is absent, so a dropped property does not make
    // reading fail. A key that is present with the wrong type still throws.
    h.Name = j.value("Name", std::string());
    h.Level = j.value("Level", 0);
    h.Secret = j.value("Secret", std::string("default"));
}

TEST(JsonHelpersTest, DynamicIgnoreDropsThePropertyBothWaysIgnoringCase) {
    DynamicIgnorePropertyContractResolver resolver("secret");
    const Hero hero{"Ann", 3, "hidden"};
    const auto written = resolver.Serialize(hero);
    EXPECT_EQ(written, (nlohmann::json{{"Name", "Ann"}, {"Level", 3}}));

    const auto read = resolver.Deserialize<Hero>(
        nlohmann::json{{"Name", "Bo"}, {"Level", 2}, {"Secret", "from text"}});
    EXPECT_EQ(read.Secret, "default");
    EXPECT_EQ(read.Name, "Bo");
}

TEST(JsonHelpersTest, DynamicIgnoreAppliesToNestedObjects) {
    DynamicIgnorePropertyContractResolver resolver("Secret");
    // Filtering reaches objects inside arrays and ignores case, so SECRET goes as well. Whole
    // names are compared, so Secrets stays.
    const auto out = resolver.Apply(nlohmann::json::parse(
        R"({"team":[{"Name":"a","SECRET":1},{"Name":"b"}],"Secret":2,"Secrets":3})"));
    EXPECT_EQ(out, nlohmann::json::parse(R"({"team":[{"Name":"a"},{"Name":"b"}],"Secrets":3})"));
}

TEST(JsonHelpersTest, IgnorePropertiesNeverWritesButStillReads) {
    IgnorePropertiesResolver resolver({"Secret", "Level"});
    EXPECT_EQ(resolver.Serialize(Hero{"Ann", 3, "x"}), (nlohmann::json{{"Name", "Ann"}}));
    // The ignore list affects writing only, so both listed properties are filled from the text.
    const auto read = resolver.Deserialize<Hero>(
        nlohmann::json{{"Name", "Bo"}, {"Level", 2}, {"Secret", "kept"}});
    EXPECT_EQ(read.Level, 2);
    EXPECT_EQ(read.Secret, "kept");
    // Case-sensitive: "level" is written.
    EXPECT_TRUE(resolver.ShouldSerialize("level"));
}

// Writing reduces the object to one string, which cannot be turned back, so reading is refused
// with an exception.
TEST(JsonHelpersTest, ComponentConverterWritesTextAndCannotRead) {
    ComponentJsonConverter<Hero> converter([](const Hero& h) { return "Hero:" + h.Name; });
    EXPECT_FALSE(converter.CanRead());
    EXPECT_EQ(converter.WriteJson(Hero{"Ann", 1, ""}), nlohmann::json("Hero:Ann"));
    EXPECT_THROW(converter.ReadJson(nlohmann::json("Hero:Ann")), std::logic_error);
}

TEST(JsonHelpersTest, ParseFromEncryptedData) {
    const auto data = AESEncrypt::EncryptToByte(R"({"Name":"Ann","Level":4,"Secret":"s"})");
    const auto hero = Helper::ParseFromEncryptedData<Hero>(data);
    EXPECT_EQ(hero.Name, "Ann");
    EXPECT_EQ(hero.Level, 4);

    // The three failures come from different stages and keep their own exception types: text that
    // decrypts but is not JSON, valid JSON with a string where a number is needed, and bytes that
    // cannot be decrypted at all.
    EXPECT_THROW(Helper::ParseFromEncryptedData<Hero>(AESEncrypt::EncryptToByte("not json")),
                 nlohmann::json::parse_error);
    EXPECT_THROW(
        Helper::ParseFromEncryptedData<Hero>(AESEncrypt::EncryptToByte(R"({"Level":"x"})")),
        nlohmann::json::type_error);
    EXPECT_THROW(Helper::ParseFromEncryptedData<Hero>({1, 2, 3}), CryptographicException);
}

}  // namespace
}  // namespace ramparion
