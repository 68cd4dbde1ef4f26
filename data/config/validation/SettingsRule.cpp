/*
 * Tests the build settings one after another and collects a problem for each one found missing, of
 * the wrong type or malformed. A local Checker turns a getter's exception into a problem and an
 * empty optional, so the tests that follow run only on a value that could be read, and one bad
 * setting does not hide the next. Required settings are read outright; optional ones are first
 * looked up with Has.
 */
#include "data/config/validation/SettingsRule.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "data/config/Define/EncryptSalts.h"
#include "data/storage/DbHelper.h"
#include "engine/core/Settings.h"
#include "framework/AESEncrypt.h"
#include "framework/Helper.h"

namespace ramparion {

namespace {

// Device identifiers are 32 characters; the tools' fixed one is cut to as many.
constexpr size_t kDeviceIdLength = 32;
constexpr size_t kDatabaseKeyLength = 64;

// The scheme must be in lower case, and the host is what stands between it and the first slash,
// question mark or hash sign. A third slash right after the scheme therefore means an empty host,
// which is refused.
bool IsWebAddress(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (!url.starts_with(scheme)) continue;
        std::string_view rest = url.substr(scheme.size());
        const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
        if (host.empty()) return false;
        // Refuses spaces and control characters. The cast matters where char is signed: bytes from
        // 128 up would otherwise be negative and be refused as well.
        for (const char c : url)
            if (static_cast<unsigned char>(c) <= ' ') return false;
        return true;
    }
    return false;
}

// Holds references only, so the settings and the problem list must outlive it; it is made for one
// Check call.
class Checker {
  public:
    Checker(const engine::Settings& settings, std::vector<DataProblem>& out)
        : settings_(settings), out_(out) {}

    void Problem(const std::string& key, const std::string& message) {
        out_.push_back({"settings.json", "", key, message});
    }
    // The value, or nothing after reporting why it cannot be read.
    template <class Read>
    auto Value(const std::string& key, Read read) -> std::optional<decltype(read())> {
        // Relies on the getter throwing both for an absent key and for a wrong type; Has then
        // tells the two apart.
        try {
            return read();
        } catch (const std::exception&) {
            Problem(key, settings_.Has(key) ? "is not of the type the game reads" : "is missing");
            return std::nullopt;
        }
    }
    std::optional<std::string> Text(const std::string& key) {
        return Value(key, [&] { return settings_.GetString(key); });
    }

    const engine::Settings& settings_;
    std::vector<DataProblem>& out_;
};

}  // namespace

void SettingsRule::Check(const engine::Settings& settings, std::vector<DataProblem>& out) {
    Checker c(settings, out);

    if (auto aes = c.Text("aes_key_text")) {
        try {
            // The caught message is replaced by a fixed text, so no part of the key can reach the
            // report.
            AESEncrypt::CheckKeyText(*aes);
        } catch (const std::exception&) {
            c.Problem("aes_key_text", "must be exactly 32 ASCII characters");
        }
    }

    // The database key is a device id's 32 characters and as many of db_key_text.
    const std::string someDeviceId(kDeviceIdLength, '0');
    // Only the length of the built key is tested, so the characters of the id do not matter: 32
    // from the id and 32 from the text make 64.
    if (auto text = c.Text("db_key_text");
        text && DiskData::DbHelper::BuildKey(someDeviceId, *text).size() != kDatabaseKeyLength)
        c.Problem("db_key_text",
                  "must give a 64-byte database key: at least 32 ASCII characters, got " +
                      std::to_string(text->size()) + " bytes");
    if (auto id = c.Text("editor_device_id"); id && id->size() < kDeviceIdLength)
        c.Problem("editor_device_id",
                  "must be at least 32 characters, got " + std::to_string(id->size()));
    if (auto appKey = c.Text("device_id_app_key"); appKey && appKey->empty())
        c.Problem("device_id_app_key", "is empty");

    if (auto salts = c.Value("list_salt", [&] { return settings.GetStringList("list_salt"); })) {
        try {
            Define::EncryptSalts::Validate(*salts);
        } catch (const std::exception& e) {
            c.Problem("list_salt", e.what());
        }
    }

    if (auto probe = c.Text("connectivity_probe_url"); probe && !IsWebAddress(*probe))
        c.Problem("connectivity_probe_url", "is not an http:// or https:// address with a host");
    // Addresses kept for the online services: checked when present.
    for (const char* key : {"server_base_address", "store_url", "support_url",
                            "token_info_base_address", "discord_invite_url"}) {
        // An absent address is no problem, but one that is present and empty is, as it lacks the
        // scheme.
        if (!settings.Has(key)) continue;
        // IsWebAddress alone would let plain http through, hence the extra prefix test.
        if (auto url = c.Text(key); url && (!url->starts_with("https://") || !IsWebAddress(*url)))
            c.Problem(key, "is not an https:// address with a host");
    }

    if (settings.Has("support_email"))
        if (auto mail = c.Text("support_email"); mail && !Helper::IsMailAddress(*mail))
            c.Problem("support_email", "is not a mail address");

    // The value itself is not used: reading it is the test, and Value reports a failure.
    if (settings.Has("internet_reachable"))
        c.Value("internet_reachable", [&] { return settings.GetBool("internet_reachable"); });
}

}  // namespace ramparion
