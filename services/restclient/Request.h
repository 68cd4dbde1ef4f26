/*
 * Holds the bodies of POST requests as plain structs that RecordJson turns into JSON. A caller
 * fills the fields and passes the record to Serialize, which hands Visit a writer that adds one
 * key per call. The order and spelling of the keys therefore come from Visit, not from the
 * members, and a field left out of Visit is never sent. An unset Text still produces its key, with
 * null as the value.
 */
#pragma once
// Request records of the game server, written as POST bodies (see RecordJson for the rules).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/config/Define/ExternalLoginProvider.h"

namespace ramparion::Request {

using Text = std::optional<std::string>;

// One key and value pair of a login's data. Without a default constructor a list of these can be
// written but not read back, because RecordJson's list reader creates its items empty first.
struct MetaData {
    static constexpr bool kServerRecord = true;
    // Throws std::invalid_argument naming "key" or "value" when either is absent.
    MetaData(Text key, Text value) : key(std::move(key)), value(std::move(value)) {
        // The members are tested through this, since the parameters have the same names and were
        // already moved from. An empty text passes; only an absent one is refused.
        if (!this->key) throw std::invalid_argument("MetaData key must not be null");
        if (!this->value) throw std::invalid_argument("MetaData value must not be null");
    }
    Text key;
    Text value;
    template <class V>
    void Visit(V&& v) {
        v("key", key);
        v("value", value);
    }
};

// With only app_version set to "1.0", the body is {"app_version":"1.0","utc_offset":null}.
struct RegisterUser {
    static constexpr bool kServerRecord = true;
    Text app_version;
    Text utc_offset;
    template <class V>
    void Visit(V&& v) {
        v("app_version", app_version);
        v("utc_offset", utc_offset);
    }
};

struct ForceRenewToken {
    static constexpr bool kServerRecord = true;
    Text app_version;
    template <class V>
    void Visit(V&& v) {
        v("app_version", app_version);
    }
};

struct LinkAccount {
    static constexpr bool kServerRecord = true;
    Text provider;
    // Written as a list of objects, such as [{"key":"a","value":"b"}]. With no entries it is
    // written as [], not null.
    std::vector<MetaData> meta_data;
    template <class V>
    void Visit(V&& v) {
        v("provider", provider);
        v("meta_data", meta_data);
    }
};

// The same two keys as LinkAccount, the login's data first.
struct SwitchUser {
    static constexpr bool kServerRecord = true;
    std::vector<MetaData> meta_data;
    Text provider;
    template <class V>
    void Visit(V&& v) {
        v("meta_data", meta_data);
        v("provider", provider);
    }
};

// Filled by PlayerRestClient::UploadBackup, which refuses to build it without a linked Google
// login.
struct UploadBackup {
    static constexpr bool kServerRecord = true;
    Text upload_source;
    // Provider and external id joined by a colon, such as "google:123".
    Text external_user;
    Text data;
    template <class V>
    void Visit(V&& v) {
        v("upload_source", upload_source);
        v("external_user", external_user);
        v("data", data);
    }
};

// The first two fields must come from one RequestSignature::Sign call, because the hash covers
// exactly the salts at these positions.
struct UpdateWave {
    static constexpr bool kServerRecord = true;
    std::vector<int32_t> salt_indices;
    Text magic_hash;
    // Part of the signed text, so changing it after signing makes the hash disagree with the body.
    int32_t wave = 0;
    template <class V>
    void Visit(V&& v) {
        v("salt_indices", salt_indices);
        v("magic_hash", magic_hash);
        v("wave", wave);
    }
};

// Only player_id, app_version and device_uuid are covered by magic_hash, in that order. The other
// fields can change without signing again.
struct ReportClientBug {
    static constexpr bool kServerRecord = true;
    Text app_version;
    std::vector<int32_t> salt_indices;
    Text magic_hash;
    Text log_type;
    Text condition;
    Text stack_trace;
    Text device_uuid;
    // Always written, as 0 when not filled in, because a plain number has no absent state.
    int32_t player_id = 0;
    Text time_zone;
    Text device_model;
    Text device_os;
    Text device_language;
    Text device_region;
    Text device_locale;
    Text device_resolution;
    template <class V>
    void Visit(V&& v) {
        v("app_version", app_version);
        v("salt_indices", salt_indices);
        v("magic_hash", magic_hash);
        v("log_type", log_type);
        v("condition", condition);
        v("stack_trace", stack_trace);
        v("device_uuid", device_uuid);
        v("player_id", player_id);
        v("time_zone", time_zone);
        v("device_model", device_model);
        v("device_os", device_os);
        v("device_language", device_language);
        v("device_region", device_region);
        v("device_locale", device_locale);
        v("device_resolution", device_resolution);
    }
};

// Records of the protocol that no operation sends.
struct RegisterDevice {
    static constexpr bool kServerRecord = true;
    // Each of these nine keys is written even when nothing is set, so an untouched record gives
    // nine nulls.
    Text uuid, os, model, name, region, language, time_zone, locale, resolution;
    template <class V>
    void Visit(V&& v) {
        v("uuid", uuid);
        v("os", os);
        v("model", model);
        v("name", name);
        v("region", region);
        v("language", language);
        v("time_zone", time_zone);
        v("locale", locale);
        v("resolution", resolution);
    }
};

struct DeviceLogin {
    static constexpr bool kServerRecord = true;
    Text device_uuid, app_version;
    template <class V>
    void Visit(V&& v) {
        v("device_uuid", device_uuid);
        v("app_version", app_version);
    }
};

struct ExternalLogin {
    static constexpr bool kServerRecord = true;
    Text provider, device_uuid, app_version;
    // Last in Visit as well, so the list follows the three texts in the JSON.
    std::vector<MetaData> meta_data;
    template <class V>
    void Visit(V&& v) {
        v("provider", provider);
        v("device_uuid", device_uuid);
        v("app_version", app_version);
        v("meta_data", meta_data);
    }
};

// An empty name is sent as "", which differs from the null of an unset one.
struct UpdateName {
    static constexpr bool kServerRecord = true;
    Text new_name;
    template <class V>
    void Visit(V&& v) {
        v("new_name", new_name);
    }
};

// Both values are set by SystemRestClient::CheckUpdate.
struct CheckUpdate {
    static constexpr bool kServerRecord = true;
    Text app_version, client_os;
    template <class V>
    void Visit(V&& v) {
        v("app_version", app_version);
        v("client_os", client_os);
    }
};

// Carries signature fields like ReportClientBug, but nothing here computes them: whoever fills the
// record has to sign it first.
struct ReportServerBug {
    static constexpr bool kServerRecord = true;
    std::vector<int32_t> salt_indices;
    Text magic_hash;
    int32_t player_id = 0;
    Text app_version, server_version, device_uuid, url, request_body, response_body;
    // Stays 0 for a request that got no answer, in line with RawResponse, where 0 has that
    // meaning.
    int32_t status_code = 0;
    int32_t error_code = 0;
    template <class V>
    void Visit(V&& v) {
        v("salt_indices", salt_indices);
        v("magic_hash", magic_hash);
        v("player_id", player_id);
        v("app_version", app_version);
        v("server_version", server_version);
        v("device_uuid", device_uuid);
        v("url", url);
        v("request_body", request_body);
        v("response_body", response_body);
        v("status_code", status_code);
        v("error_code", error_code);
    }
};

}  // namespace ramparion::Request
