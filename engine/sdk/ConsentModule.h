#pragma once
// Stand-in for the ads service's user-consent module: the consent information update, the form
// shown when required, and the answers it leaves in the device's TCF preferences.
#include <functional>
#include <optional>
#include <string>

#include "engine/sdk/SdkScript.h"
#include "engine/sdk/SharedPreferences.h"

namespace engine {

class ConsentModule {
  public:
    using Done = std::function<void(const std::optional<std::string>& error)>;

    ConsentModule(ConsentScript script, SharedPreferences& preferences);

    ConsentScript& script() { return script_; }
    const CallLog& log() const { return log_; }

    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done);
    // Shows the form only when the last update said one is required; `done` follows its
    // dismissal (at once when none was needed).
    void LoadAndShowConsentFormIfRequired(Done done);
    void ShowPrivacyOptionsForm(Done done);
    bool CanRequestAds() const;
    bool PrivacyOptionsRequired() const { return script_.privacyOptionsRequired; }

  private:
    void WriteAnswers();

    ConsentScript script_;
    SharedPreferences& preferences_;
    CallLog log_;
    bool updated_ = false;
};

}  // namespace engine
