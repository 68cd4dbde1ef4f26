/*
 * Plays out a consent flow from a script: an information update first, then a form if one is
 * required. Results arrive through DeliverLater, and successful steps write the scripted answers
 * to the shared preferences before `done` runs, so the callback can read them.
 */
#include "engine/sdk/ConsentModule.h"

namespace engine {

ConsentModule::ConsentModule(ConsentScript script, SharedPreferences& preferences)
    : script_(std::move(script)), preferences_(preferences) {}

void ConsentModule::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done) {
    log_.Add(tagForUnderAgeOfConsent ? "update(under_age)" : "update");
    DeliverLater(script_.update, [this, done = std::move(done)](const auto& error) {
        if (!error) {
            // A later update that fails leaves this set.
            updated_ = true;
            // Answers kept from an earlier run are in the preferences as soon as the update ends.
            if (!script_.formRequired) WriteAnswers();
        }
        done(error);
    });
}

void ConsentModule::LoadAndShowConsentFormIfRequired(Done done) {
    log_.Add("load_and_show_form");
    // Without a successful update, or with no form required, `done` still arrives through
    // DeliverLater, with a default answer.
    if (!updated_ || !script_.formRequired) {
        DeliverLater(StandInAnswer{}, std::move(done));
        return;
    }
    log_.Add("form_shown");
    DeliverLater(script_.form, [this, done = std::move(done)](const auto& error) {
        if (!error) WriteAnswers();
        done(error);
    });
}

void ConsentModule::ShowPrivacyOptionsForm(Done done) {
    log_.Add("privacy_options_form");
    DeliverLater(script_.form, std::move(done));
}

bool ConsentModule::CanRequestAds() const {
    return updated_ && script_.canRequestAds;
}

void ConsentModule::WriteAnswers() {
    // Also passes on whether reading the preferences should fail, so a script can test that path.
    preferences_.SetReadFails(script_.preferencesReadFails);
    preferences_.SetString(SharedPreferences::kAddtlConsent, script_.addtlConsent);
    preferences_.SetString(SharedPreferences::kTCString, script_.tcString);
    preferences_.SetString(SharedPreferences::kPurposeConsents, script_.purposeConsents);
    preferences_.SetString(SharedPreferences::kGdprApplies, script_.gdprApplies ? "1" : "0");
}

}  // namespace engine
