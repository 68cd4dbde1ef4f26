/*
 * Fills localised templates with values and shows short message popups for the town's screens.
 * Describe joins FloatText and Fill for "{Value}" texts, and ShowNotEnough localises both the
 * sentence and the name put into it.
 */
#include "screens/town/TownTexts.h"

#include <charconv>

#include "data/config/Define/LocaleStringKey.h"
#include "engine/localization/Localization.h"
#include "framework/popups/MessagePopupBuilder.h"

namespace ramparion {

// to_chars writes no terminating zero, so the string is cut at result.ptr.
std::string TownTexts::FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string TownTexts::Fill(std::string text, std::string_view placeholder,
                            std::string_view value) {
    // An empty placeholder matches at each position, so the loop below would not end.
    if (placeholder.empty()) return text;
    // The search resumes after the inserted value, so a value that itself contains the placeholder
    // is not filled again.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string TownTexts::Describe(std::string_view key, float value) {
    return Fill(engine::Localization::Current().GetLocalizedString(key), "{Value}",
                FloatText(value));
}

void TownTexts::ShowNotEnough(std::string_view what) {
    auto& localization = engine::Localization::Current();
    MessagePopupBuilder()
        .SetMessage(
            Fill(localization.GetLocalizedString(Define::LocaleStringKey::DONT_HAVE_ENOUGH_ABC),
                 "{0}", localization.GetLocalizedString(what)))
        .Show();
}

void TownTexts::ShowMessage(std::string_view key) {
    MessagePopupBuilder()
        .SetMessage(engine::Localization::Current().GetLocalizedString(key))
        .Show();
}

}  // namespace ramparion
