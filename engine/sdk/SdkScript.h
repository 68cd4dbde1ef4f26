#pragma once
// How the platform stand-ins answer in this run: read from "sdk_stand_ins.json" in the data
// folder (a missing file means every service answers at once and well), changed by tests.
#include <filesystem>
#include <string>

#include "engine/sdk/StandInAnswer.h"

namespace engine {

struct ConsentScript {
    StandInAnswer update;
    bool formRequired = false;
    StandInAnswer form;
    bool canRequestAds = true;
    bool privacyOptionsRequired = false;
    // What the consent module leaves in the device's TCF preferences.
    std::string addtlConsent;
    std::string tcString;
    std::string purposeConsents;
    bool gdprApplies = false;
    // Reading the shared preferences throws.
    bool preferencesReadFails = false;
};

struct AdsScript {
    StandInAnswer init;
    StandInAnswer load;
    bool showFails = false;
    // Real seconds an ad plays before it grants its reward and closes by itself.
    double adSeconds = 5;
};

struct DeviceScript {
    StandInAnswer answer;
    std::string language = "en";
    std::string country = "US";
    int sdkLevel = 34;
};

struct SdkScript {
    static constexpr const char* kFileName = "sdk_stand_ins.json";

    ConsentScript consent;
    AdsScript ads;
    DeviceScript device;
    StandInAnswer cloud;
    StandInAnswer socialInit;
    StandInAnswer review;

    // A damaged file, or a value of the wrong kind, is logged and leaves the defaults.
    static SdkScript Load(const std::filesystem::path& file);
};

}  // namespace engine
