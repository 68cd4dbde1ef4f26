/*
 * Runs the consent flow as a chain of callbacks: update the consent information, show the form if
 * required, pass the consent on, then start the ads SDK. An error in either consent step is logged
 * and ends the chain, leaving the ads SDK unstarted by this flow. The privacy options form is a
 * separate entry that only refreshes its button.
 */
#include "services/GoogleUMP.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "services/CommonFunctionsBinder.h"
#include "services/GoogleAdsManager.h"

namespace ramparion {

void GoogleUMP::Init() {
    engine::Sdk::Instance().consent().RequestConsentInfoUpdate(
        false,
        [](const std::optional<std::string>& error) { Instance().OnConsentInfoUpdated(error); });
}

void GoogleUMP::OnConsentInfoUpdated(const std::optional<std::string>& consentError) {
    if (consentError) {
        engine::Log::Error("{}", *consentError);
        return;
    }
    engine::Sdk::Instance().consent().LoadAndShowConsentFormIfRequired(
        [](const std::optional<std::string>& formError) {
            if (formError) {
                engine::Log::Error("{}", *formError);
                return;
            }
            // Ads start only when consent allows requests and the SDK is not yet running. The
            // networks get their consent before Init, so that they have it by the time the SDK
            // starts.
            if (engine::Sdk::Instance().consent().CanRequestAds() &&
                !GoogleAdsManager::Instance().Initialized()) {
                Instance().Call3rdSetConsent();
                GoogleAdsManager::Instance().Init();
            }
        });
}

bool GoogleUMP::HasProviderConsent(std::string_view addtlConsent, std::string_view providerId) {
    // "<version>~<consented ids, dot-separated>[~dv.<ids only disclosed>]"
    const size_t first = addtlConsent.find('~');
    if (first == std::string_view::npos) return false;
    std::string_view ids = addtlConsent.substr(first + 1);
    // Cuts off the disclosed-only part: "1~12.2878.35~dv.9" leaves "12.2878.35". Without a second
    // "~" find gives npos and substr keeps the whole list.
    ids = ids.substr(0, ids.find('~'));
    while (!ids.empty()) {
        const size_t dot = ids.find('.');
        // Compares the whole piece up to the next dot, so "28780" does not match "2878". For the
        // last id `dot` is npos, which takes the rest of the text and then ends the loop.
        if (ids.substr(0, dot) == providerId) return true;
        if (dot == std::string_view::npos) break;
        ids.remove_prefix(dot + 1);
    }
    return false;
}

bool GoogleUMP::ReadMediationConsent() {
    try {
        const std::string text = engine::Sdk::Instance().sharedPreferences().GetString(
            engine::SharedPreferences::kAddtlConsent, "");
        return HasProviderConsent(text, MediationProviderId);
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot read the additional consent, counted as no consent: {}",
                           e.what());
        return false;
    }
}

void GoogleUMP::Call3rdSetConsent() {
    CommonFunctionsBinder::UpdateConsentFirebase();
    // Read once, so that the networks below all get the same answer.
    const bool consent = ReadMediationConsent();
    engine::RewardedAdsSdk& ads = engine::Sdk::Instance().ads();
    ads.Network1SetHasUserConsent(consent);
    ads.Network2SetConsentMetaData("gdpr.consent", consent);
    ads.Network2SetConsentMetaData("privacy.consent", consent);
    ads.Network3SetConsent(consent);
}

void GoogleUMP::ShowPrivacyOptionsForm(engine::Ref<engine::Button> privacyButton) {
    engine::Log::Info("Showing privacy options form.");
    engine::Sdk::Instance().consent().ShowPrivacyOptionsForm(
        [privacyButton](const std::optional<std::string>& error) {
            if (error)
                engine::Log::Error("Error showing privacy options form with error: {}", *error);
            // The button is tested when the form returns, since it may be gone by then. It is
            // refreshed after an error too, and stays usable only while privacy options are
            // required.
            if (privacyButton)
                privacyButton->SetInteractable(
                    engine::Sdk::Instance().consent().PrivacyOptionsRequired());
        });
}

}  // namespace ramparion
