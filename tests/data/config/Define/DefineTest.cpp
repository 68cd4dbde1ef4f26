/*
 * Guards the hand-kept enumerations and constants of Define against slips. Generic helpers walk
 * the member tables and check that names and values are unique and that names agree with their
 * ids, while other tests pin chosen numbers and texts. The last fixture loads the encryption salts
 * from the shipped settings, then swaps in bad lists to check the limits and the error texts.
 */
#include "data/config/Define/Define.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/config/TutorialEnum.h"
#include "engine/core/Settings.h"
#include "engine/platform/Paths.h"

namespace ramparion {
namespace {

template <NamedEnum E>
void ExpectDistinctNamesAndValues() {
    std::set<std::string_view> names;
    std::set<int32_t> values;
    for (const auto& m : Define::Members<E>()) {
        // insert reports false in second when the entry was already there, so the failure message
        // names the later of two duplicates.
        EXPECT_TRUE(names.insert(m.name).second) << EnumInfo<E>::TypeName << " " << m.name;
        EXPECT_TRUE(values.insert(static_cast<int32_t>(m.value)).second)
            << EnumInfo<E>::TypeName << " " << m.name;
    }
}

// A new enumeration with a member table is not picked up by itself; it needs a line here.
TEST(DefineTest, MemberTablesHaveNoDuplicates) {
    ExpectDistinctNamesAndValues<Define::Character>();
    ExpectDistinctNamesAndValues<Define::Monster>();
    ExpectDistinctNamesAndValues<Define::CharacterSkill>();
    ExpectDistinctNamesAndValues<Define::InnovationFeature>();
    ExpectDistinctNamesAndValues<Define::GameLayer>();
    ExpectDistinctNamesAndValues<Define::BuildingPlace>();
    ExpectDistinctNamesAndValues<TutorialEnum>();
}

// Together with the uniqueness test this finds lost or extra rows: in a table listed in rising
// order, 134 distinct values from 0 to 133 leave no gap.
TEST(DefineTest, IdRangesOfTheLargeEnumerations) {
    struct Case {
        std::string_view type;
        size_t count;
        int32_t first;
        int32_t last;
    };
    // The type name stays empty because the messages print the expected one. front and back need a
    // table with at least one member.
    auto range = [](const auto& members) {
        return Case{"", members.size(), static_cast<int32_t>(members.front().value),
                    static_cast<int32_t>(members.back().value)};
    };
    const std::pair<Case, Case> cases[] = {
        {{"Character", 41, 1, 41}, range(Define::Members<Define::Character>())},
        {{"Monster", 21, 1, 21}, range(Define::Members<Define::Monster>())},
        {{"CharacterSkill", 134, 0, 133}, range(Define::Members<Define::CharacterSkill>())},
        {{"InnovationFeature", 58, 0, 57}, range(Define::Members<Define::InnovationFeature>())},
    };
    for (const auto& [expected, actual] : cases) {
        EXPECT_EQ(actual.count, expected.count) << expected.type;
        EXPECT_EQ(actual.first, expected.first) << expected.type;
        EXPECT_EQ(actual.last, expected.last) << expected.type;
    }
}

// Skill and feature names carry their own id, so a shifted row in the table shows up here.
template <NamedEnum E>
void ExpectNamesEndWithTheirValue() {
    for (const auto& m : Define::Members<E>()) {
        // None stands for no entry and has no id at the end of its name.
        if (m.value == E::None) continue;
        // The underscore makes the match exact: a name ending in "_144" does not pass for value
        // 44, as a bare "44" would let it.
        std::string suffix = "_" + std::to_string(static_cast<int32_t>(m.value));
        EXPECT_TRUE(m.name.ends_with(suffix)) << m.name;
    }
}

TEST(DefineTest, SkillAndFeatureNamesEndWithTheirId) {
    ExpectNamesEndWithTheirValue<Define::CharacterSkill>();
    ExpectNamesEndWithTheirValue<Define::InnovationFeature>();
}

TEST(DefineTest, SkillNamesStartWithTheirOwner) {
    for (const auto& m : Define::Members<Define::CharacterSkill>()) {
        if (m.value == Define::CharacterSkill::None) continue;
        // The owner is the text before the first underscore, so OrcShaman_Brainless_44 gives
        // OrcShaman. It must match a Character name including its case, so renaming a character
        // means renaming its skills.
        std::string_view owner = m.name.substr(0, m.name.find('_'));
        EXPECT_TRUE(Define::FindByName<Define::Character>(owner).has_value()) << m.name;
    }
}

TEST(DefineTest, ValuesOfSmallEnumerations) {
    // Pins single values, since a member inserted in the middle of an enumeration can shift the
    // ones after it without any compile error.
    EXPECT_EQ(static_cast<int32_t>(Define::GameLayer::SummonUnitNeverdie), 14);
    EXPECT_EQ(static_cast<int32_t>(Define::GameLayer::ColonyWall), 13);
    EXPECT_EQ(static_cast<int32_t>(Define::BuildingPlace::Storage), 1001);
    EXPECT_EQ(static_cast<int32_t>(Define::CharacterType::ColonyWall), 8);
    EXPECT_EQ(static_cast<int32_t>(Define::Character::CastleArcher), 34);
    EXPECT_EQ(static_cast<int32_t>(Define::Character::Militia), 41);
    EXPECT_EQ(static_cast<int32_t>(Define::CharacterSkill::OrcShaman_Brainless_44), 44);
    EXPECT_EQ(static_cast<int32_t>(TutorialEnum::EnterWorldMap), 9);
    EXPECT_EQ(Define::ToString(Define::ExternalLoginProvider::google), "google");
}

TEST(DefineTest, ConstantTexts) {
    EXPECT_EQ(Define::AssetKey::Alert, "PopupAlert.prefab");
    // The constant and its file name need not match, as here where "Popup" is missing from the
    // text, so the text can't be derived from the constant's name.
    EXPECT_EQ(Define::AssetKey::PopupTutorialUIMask2, "TutorialUIMask2.prefab");
    EXPECT_EQ(Define::AssetKey::PopupBattleLoadingUI, "PopupBattleLoading.prefab");
    EXPECT_EQ(Define::AssetKey::PopupWaveSkip, "PopupWaveSkip.prefab");
    EXPECT_EQ(Define::LocaleStringKey::DONT_HAVE_ENOUGH_ABC, "You don't have enough {0}");
    EXPECT_EQ(Define::PreferenceKey::AppVersionKey, "app_version");
    EXPECT_EQ(Define::Color::GrayRoundHeroCategory, (Define::Color32{0, 0, 0, 121}));
    EXPECT_EQ(Define::Color::HPRed, (Define::Color32{241, 56, 66, 255}));
}

class EncryptSaltsTest : public ::testing::Test {
  protected:
    // The default text has 9 letters and digits and so meets the length rule. A list made with it
    // can fail only by its count.
    static nlohmann::json Salts(size_t count, const std::string& text = "abc123XYZ") {
        return nlohmann::json(std::vector<std::string>(count, text));
    }
    engine::Settings settings_{engine::AssetsDir() / "settings.json"};
};

// Reads the real settings file from the assets folder, so a bad edit to that file fails here.
TEST_F(EncryptSaltsTest, ShippedSettingIsValid) {
    auto salts = Define::EncryptSalts::Load(settings_);
    EXPECT_EQ(salts.size(), Define::EncryptSalts::SaltCount);
}

TEST_F(EncryptSaltsTest, BadListsAreRefusedWithoutShowingTheTexts) {
    // The counts 15 and 17 lie on either side of 16, and the texts of 5 and 11 characters on
    // either side of 6 to 10. The last text has an accented letter: it takes 7 bytes in UTF-8, so
    // its length would pass and only the letter is refused. All texts in a list are equal, so the
    // first one, text 0, is reported.
    const std::pair<nlohmann::json, std::string> cases[] = {
        {Salts(15), "must hold 16 texts, found 15"},
        {Salts(17), "must hold 16 texts, found 17"},
        {Salts(16, ""), "text 0 must be 6 to 10 letters and digits"},
        {Salts(16, "abcde"), "text 0 must be 6 to 10 letters and digits"},
        {Salts(16, "abcdefghijk"), "text 0 must be 6 to 10 letters and digits"},
        {Salts(16, "secret-word"), "text 0 must be 6 to 10 letters and digits"},
        {Salts(16, "s\xc3\xa9same"), "text 0 must be 6 to 10 letters and digits"},
    };
    for (const auto& [value, message] : cases) {
        settings_.SetForTest("list_salt", value);
        try {
            Define::EncryptSalts::Load(settings_);
            ADD_FAILURE() << value.dump();
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(message), std::string::npos) << what;
            // The salts must not leak into logs through the error. The case "secret-word" is the
            // one that would show it.
            EXPECT_EQ(what.find("secret"), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace ramparion
