/*
 * Logs each plug-in call by name, then answers it from the device script or from the shared
 * preferences. The device information arrives later through a callback, while the consent getters
 * read the preferences at once.
 */
#include "engine/sdk/DevicePlugins.h"

namespace engine {

DevicePlugins::DevicePlugins(DeviceScript script, SharedPreferences& preferences)
    : script_(std::move(script)), preferences_(preferences) {}

void DevicePlugins::RequestDeviceInformation(InformationDone done) {
    log_.Add("device_information");
    // The callback reads language and country when it runs, so a script changed in the meantime
    // still counts.
    DeliverLater(script_.answer, [this, done = std::move(done)](const auto& error) {
        if (error) {
            done(std::nullopt, error);
            return;
        }
        done(DeviceInformation{script_.language, script_.country}, std::nullopt);
    });
}

bool DevicePlugins::GetGdprApplies() {
    log_.Add("getGdprApplies");
    // Just the exact text "1" means true; a missing key falls back to "0" and so to false.
    return preferences_.GetString(SharedPreferences::kGdprApplies, "0") == "1";
}

std::string DevicePlugins::GetTCFv2String() {
    log_.Add("getTCFv2String");
    return preferences_.GetString(SharedPreferences::kTCString, "");
}

std::string DevicePlugins::GetIABTCF_PurposeConsents() {
    log_.Add("getIABTCF_PurposeConsents");
    return preferences_.GetString(SharedPreferences::kPurposeConsents, "");
}

void DevicePlugins::UpdateConsentFirebase() {
    log_.Add("updateConsentFirebase");
}

}  // namespace engine
