#pragma once
// Stand-in for the maker's device plug-ins: the device-information plug-in (language and
// country) and the common-functions plug-in (GDPR flag, TCF texts, the analytics consent update).
#include <functional>
#include <optional>
#include <string>

#include "engine/sdk/SdkScript.h"
#include "engine/sdk/SharedPreferences.h"

namespace engine {

struct DeviceInformation {
    std::string language;
    std::string country;
};

class DevicePlugins {
  public:
    using InformationDone = std::function<void(std::optional<DeviceInformation> information,
                                               const std::optional<std::string>& error)>;

    DevicePlugins(DeviceScript script, SharedPreferences& preferences);

    DeviceScript& script() { return script_; }
    const CallLog& log() const { return log_; }

    // The plug-in's GetLanguage and GetCountry, answered together on a later frame.
    void RequestDeviceInformation(InformationDone done);
    bool GetGdprApplies();
    std::string GetTCFv2String();
    std::string GetIABTCF_PurposeConsents();
    void UpdateConsentFirebase();
    int SdkLevel() const { return script_.sdkLevel; }

  private:
    DeviceScript script_;
    SharedPreferences& preferences_;
    CallLog log_;
};

}  // namespace engine
