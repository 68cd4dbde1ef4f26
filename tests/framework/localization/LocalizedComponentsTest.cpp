/*
 * Checks the components that tie a text's wording, font and outline to the selected locale. A Bind
 * call attaches a key or a per-locale table to a Text, and selecting another locale then updates
 * each bound text that still exists. The selected locale is shared through
 * Localization::Current(), so one SelectLocale() call reaches all of them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedText.h"
#include "framework/localization/LocalizedTextFont.h"
#include "framework/localization/LocalizedTextMaterial.h"
#include "state/StateFixture.h"

namespace ramparion::test {
namespace {

// Over the shipped English and French tables.
class LocalizedComponentsTest : public StateFixture {
  protected:
    engine::Text* MakeText(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }
    static engine::Localization& L() { return engine::Localization::Current(); }
};

TEST_F(LocalizedComponentsTest, TextsFollowEveryLocaleChangeUntilDestroyed) {
    engine::Text* wave = MakeText("Wave");
    engine::Text* gold = MakeText("Gold");
    // The placeholder is part of the key, and the argument is filled in after the lookup, giving
    // "Wave 12" in English and "Vague 12" in French.
    LocalizedText::Bind(wave, "Wave {0}", {"12"});
    LocalizedText::Bind(gold, "Gold");
    ASSERT_EQ(L().selectedLocale().code(), "en");
    EXPECT_EQ(wave->text(), "Wave 12");
    L().SelectLocale("fr");
    EXPECT_EQ(wave->text(), "Vague 12");
    EXPECT_EQ(gold->text(), "Or");

    // Destroyed at once, so the text is already gone when the locale changes on the next line.
    engine::DestroyImmediate(gold->gameObject());
    L().SelectLocale("en");  // a destroyed text is no longer called
    EXPECT_EQ(wave->text(), "Wave 12");
    // A key without a text shows the key itself.
    LocalizedText::Bind(wave, "No such key {0}", {"x"});
    // Binding again replaced the earlier key, and the argument is filled in even when the key
    // itself serves as the text.
    EXPECT_EQ(wave->text(), "No such key x");
}

TEST_F(LocalizedComponentsTest, FaceAndOutlineAreSwappedPerLocaleWithTheLanguageAsFallback) {
    engine::Text* caption = MakeText("Caption");
    LocalizedFontReference fonts;
    fonts.defaultAsset = TextFontAsset{"DejaVu Serif"};
    fonts.byLocale["fr"] = TextFontAsset{"DejaVu Sans Condensed"};
    LocalizedTextFont::Bind(caption, fonts);
    LocalizedMaterialReference materials;
    // Only French has a material and there is no default, so going back to English must clear the
    // outline of 2 instead of leaving it.
    materials.byLocale["fr"] = TextFontMaterial{engine::Color::black(), 2};
    LocalizedTextMaterial::Bind(caption, materials);
    // The first values are read after a frame; later locale changes show without one.
    app.StepFrames(1);
    EXPECT_EQ(caption->font(), "DejaVu Serif");
    EXPECT_EQ(caption->outlineWidth(), 0);

    L().SelectLocale("fr");
    EXPECT_EQ(caption->font(), "DejaVu Sans Condensed");
    EXPECT_EQ(caption->outlineWidth(), 2);
    EXPECT_EQ(caption->outlineColor(), engine::Color::black());
    L().SelectLocale("en");
    EXPECT_EQ(caption->font(), "DejaVu Serif");
    EXPECT_EQ(caption->outlineWidth(), 0);

    // "fr-CA" has no entry of its own and takes the language's.
    EXPECT_EQ(fonts.For("fr-CA").face, "DejaVu Sans Condensed");
    // "de" matches no entry, either exactly or by language, so the default face is used.
    EXPECT_EQ(fonts.For("de").face, "DejaVu Serif");
}

}  // namespace
}  // namespace ramparion::test
