#include "engine/sdk/SdkScript.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// One typed value of `obj`; a value of another kind is reported and skipped.
template <class T>
void Read(const json& obj, const char* key, T& out, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    // Checked before `get`, which throws when, say, a string is read as a number. bool comes first
    // because it is an integral type too and would otherwise demand a number. An integer field
    // refuses 34.0, which JSON parsing keeps as a float, while a double takes both 5 and 5.5.
    const bool fits = [&] {
        if constexpr (std::is_same_v<T, bool>)
            return it->is_boolean();
        else if constexpr (std::is_same_v<T, std::string>)
            return it->is_string();
        else if constexpr (std::is_integral_v<T>)
            return it->is_number_integer();
        else
            return it->is_number();
    }();
    if (!fits) {
        Log::Error("{}: '{}.{}' has the wrong kind of value", SdkScript::kFileName, where, key);
        return;
    }
    out = it->get<T>();
}

const json* Section(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (!it->is_object()) {
        Log::Error("{}: '{}{}' is not an object", SdkScript::kFileName, where, key);
        return nullptr;
    }
    // Points into `obj`, so it is valid only while the parsed document lives unchanged.
    return &*it;
}

void ReadAnswer(const json& obj, const char* key, StandInAnswer& out, const std::string& where) {
    // `path` names the section for messages about its values, while Section needs a prefix with
    // its dot: "load" under "ads" gives "ads.load" and "ads.", and "cloud" at the top level gives
    // "cloud" and an empty prefix.
    const std::string path = where.empty() ? key : where + "." + key;
    const json* section = Section(obj, key, where.empty() ? "" : where + ".");
    if (!section) return;
    // Stays empty when the key is absent or of the wrong kind, which keeps the outcome without a
    // second message below.
    std::string result;
    Read(*section, "result", result, path);
    if (result == "success")
        out.outcome = StandInAnswer::Outcome::Succeed;
    else if (result == "failure")
        out.outcome = StandInAnswer::Outcome::Fail;
    else if (result == "hang")
        out.outcome = StandInAnswer::Outcome::Hang;
    else if (!result.empty())
        Log::Error("{}: '{}.result' is not success, failure or hang", SdkScript::kFileName, path);
    Read(*section, "delay_seconds", out.delaySeconds, path);
    // A negative delay counts as none: -2 becomes 0.
    if (out.delaySeconds < 0) out.delaySeconds = 0;
    Read(*section, "error", out.error, path);
}

}  // namespace

SdkScript SdkScript::Load(const std::filesystem::path& file) {
    SdkScript script;
    std::ifstream in(file);
    if (!in) return script;
    // With exceptions turned off, a syntax error gives a discarded value instead of throwing.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Cannot read {}: not a JSON object; the stand-ins answer normally", kFileName);
        return script;
    }
    if (const json* c = Section(j, "consent", "")) {
        ConsentScript& s = script.consent;
        ReadAnswer(*c, "update", s.update, "consent");
        ReadAnswer(*c, "form", s.form, "consent");
        Read(*c, "form_required", s.formRequired, "consent");
        Read(*c, "can_request_ads", s.canRequestAds, "consent");
        Read(*c, "privacy_options_required", s.privacyOptionsRequired, "consent");
        Read(*c, "addtl_consent", s.addtlConsent, "consent");
        Read(*c, "tc_string", s.tcString, "consent");
        Read(*c, "purpose_consents", s.purposeConsents, "consent");
        Read(*c, "gdpr_applies", s.gdprApplies, "consent");
        Read(*c, "preferences_read_fails", s.preferencesReadFails, "consent");
    }
    if (const json* a = Section(j, "ads", "")) {
        ReadAnswer(*a, "init", script.ads.init, "ads");
        ReadAnswer(*a, "load", script.ads.load, "ads");
        Read(*a, "show_fails", script.ads.showFails, "ads");
        Read(*a, "ad_seconds", script.ads.adSeconds, "ads");
        if (script.ads.adSeconds < 0) script.ads.adSeconds = 0;
    }
    if (const json* d = Section(j, "device", "")) {
        ReadAnswer(*d, "answer", script.device.answer, "device");
        Read(*d, "language", script.device.language, "device");
        Read(*d, "country", script.device.country, "device");
        Read(*d, "sdk_level", script.device.sdkLevel, "device");
    }
    // These answers sit directly in the document, so the document itself is the parent object and
    // the prefix is empty.
    ReadAnswer(j, "cloud", script.cloud, "");
    ReadAnswer(j, "social_init", script.socialInit, "");
    ReadAnswer(j, "review", script.review, "");
    return script;
}

}  // namespace engine
