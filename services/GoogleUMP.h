#pragma once
// The consent flow, once per process: the consent information update, the form when one is
// required, the consent handed to the analytics plug-in and the three mediation networks, and
// then the ads service.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/Singleton.h"

namespace engine {
class Button;
}

namespace ramparion {

class GoogleUMP : public Singleton<GoogleUMP> {
  public:
    static constexpr const char* TCF_TL_CONSENT = "IABTCF_TLConsent";
    static constexpr const char* TCF_TC_CONSENT = "IABTCF_TCString";
    static constexpr const char* TCF_USER_CONSENT_RECORD_ID = "IABTCF_UserConsentRecordId";
    static constexpr const char* IS_CONSENT_VALUE = "IS_CONSENT_VALUE";
    // The ad-technology provider whose consent the mediation networks follow.
    static constexpr std::string_view MediationProviderId = "2878";

    // Never set by the flow, as the start-up expects.
    bool Initialized() const { return initialized_; }

    void Init();
    void OnConsentInfoUpdated(const std::optional<std::string>& consentError);
    void Call3rdSetConsent();
    void ShowPrivacyOptionsForm(engine::Ref<engine::Button> privacyButton);

    // True when the additional-consent text ("1~12.2878.35", or "2~...~dv...") lists the
    // provider among its consented ids; an id is matched whole, never as part of another.
    static bool HasProviderConsent(std::string_view addtlConsent, std::string_view providerId);
    // The mediation consent from the device's preferences; a failed read is no consent.
    static bool ReadMediationConsent();

  private:
    friend Singleton<GoogleUMP>;
    GoogleUMP() = default;

    bool initialized_ = false;
};

}  // namespace ramparion
