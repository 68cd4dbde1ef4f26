/*
 * Fetches the signing salts along one path: ListSalt calls Load with the process settings, Load
 * hands the list to Validate, and only a list that passes is returned and cached. Bad input ends
 * in an exception.
 */
#include "data/config/Define/EncryptSalts.h"

#include <stdexcept>

#include "engine/core/Settings.h"

namespace ramparion::Define {

namespace {

constexpr const char* kSettingKey = "list_salt";

// Explicit ranges keep the answer independent of the C locale, which std::isalnum would consult.
bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

const std::vector<std::string>& EncryptSalts::ListSalt() {
    // Initialised once even if threads race here. If Load throws, nothing is cached and the next
    // call tries again.
    static const std::vector<std::string> salts = Load(engine::Settings::Instance());
    return salts;
}

std::vector<std::string> EncryptSalts::Load(const engine::Settings& settings) {
    std::vector<std::string> salts = settings.GetStringList(kSettingKey);
    Validate(salts);
    return salts;
}

void EncryptSalts::Validate(const std::vector<std::string>& salts) {
    if (salts.size() != SaltCount)
        throw std::runtime_error("Setting list_salt must hold " + std::to_string(SaltCount) +
                                 " texts, found " + std::to_string(salts.size()));
    // The message gives the index, counted from 0, so a bad second entry is reported as text 1.
    for (size_t i = 0; i < salts.size(); ++i) {
        const std::string& salt = salts[i];
        // Both ends count as valid: 6 and 10 characters pass, 5 and 11 fail. An empty text is
        // refused by this test, as the character loop has nothing to check.
        bool valid = salt.size() >= 6 && salt.size() <= 10;
        for (char c : salt) valid = valid && IsLetterOrDigit(c);
        if (!valid)
            throw std::runtime_error("Setting list_salt: text " + std::to_string(i) +
                                     " must be 6 to 10 letters and digits");
    }
}

}  // namespace ramparion::Define
