/*
 * Gives the JSON answers of the server a typed form. Parse creates a record with its defaults and
 * Visit then offers each field by key, so a key the server left out keeps the default shown here.
 * A zero, a false or an unset Text can therefore mean "not sent", and callers have to check before
 * relying on one. A value of the wrong type throws and fails the whole record, not just that
 * field.
 */
#pragma once
// Response records of the game server: the bare JSON body of a status-200 answer (see
// RecordJson for the rules).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/config/Define/ExternalLoginProvider.h"

namespace ramparion::Response {

using Text = std::optional<std::string>;

namespace Account {

// An answer of {} parses without error and leaves token unset.
struct TokenResponse {
    static constexpr bool kServerRecord = true;
    Text token;
    template <class V>
    void Visit(V&& v) {
        v("token", token);
    }
};

struct AccInfo {
    static constexpr bool kServerRecord = true;
    struct BoundAcc {
        // Nested records need their own marker, since RecordJson selects its record reader by it
        // for each type.
        static constexpr bool kServerRecord = true;
        // Read from a number or a name. A number is cast as it is, while an unknown name throws
        // and fails the whole answer.
        Define::ExternalLoginProvider provider = Define::ExternalLoginProvider::None;
        Text name;
        Text email;
        Text external_user_id;
        template <class V>
        void Visit(V&& v) {
            v("provider", provider);
            v("name", name);
            v("email", email);
            v("external_user_id", external_user_id);
        }
    };
    Text code;
    // Empty both when the key is missing and when it is null.
    std::vector<BoundAcc> bound;
    template <class V>
    void Visit(V&& v) {
        v("code", code);
        v("bound", bound);
    }
};

}  // namespace Account

struct RegisterUser {
    static constexpr bool kServerRecord = true;
    Text code;
    Text token;
    template <class V>
    void Visit(V&& v) {
        v("code", code);
        v("token", token);
    }
};

// Errors in nested records name their path: a text in user_id gives "key linked_user: key user_id:
// expected a whole number".
struct LinkAccount {
    static constexpr bool kServerRecord = true;
    struct LinkedUser {
        static constexpr bool kServerRecord = true;
        int32_t user_id = 0;
        Text user_code;
        int32_t player_id = 0;
        template <class V>
        void Visit(V&& v) {
            v("user_id", user_id);
            v("user_code", user_code);
            v("player_id", player_id);
        }
    };
    struct LinkedAccount {
        static constexpr bool kServerRecord = true;
        Text external_user_id;
        Text name;
        Text email;
        template <class V>
        void Visit(V&& v) {
            v("external_user_id", external_user_id);
            v("name", name);
            v("email", email);
        }
    };
    // A number here, whereas RegisterUser and AccInfo carry their code as text.
    int32_t code = 0;
    // A null leaves this record at its defaults, so user_id 0 may mean that no user was sent.
    LinkedUser linked_user;
    LinkedAccount linked_account;
    template <class V>
    void Visit(V&& v) {
        v("code", code);
        v("linked_user", linked_user);
        v("linked_account", linked_account);
    }
};

struct PlayerInfo {
    static constexpr bool kServerRecord = true;
    // Stays 0 when the server sends no id; GetPlayerInfo does not apply such an answer.
    int32_t player_id = 0;
    Text player_name;
    template <class V>
    void Visit(V&& v) {
        v("player_id", player_id);
        v("player_name", player_name);
    }
};

// The same two keys as DownloadBackup without the data, so a caller can ask about a backup without
// fetching it.
struct BackupInfo {
    static constexpr bool kServerRecord = true;
    Text upload_source;
    Text upload_time;
    template <class V>
    void Visit(V&& v) {
        v("upload_source", upload_source);
        v("upload_time", upload_time);
    }
};

struct DownloadBackup {
    static constexpr bool kServerRecord = true;
    Text upload_source;
    Text upload_time;
    // Kept as the text that arrived; reading the record decodes nothing.
    Text data;
    template <class V>
    void Visit(V&& v) {
        v("upload_source", upload_source);
        v("upload_time", upload_time);
        v("data", data);
    }
};

// Answers both the player's own position and a wave update.
struct RankWave {
    static constexpr bool kServerRecord = true;
    int32_t rank = 0;
    int32_t wave = 0;
    template <class V>
    void Visit(V&& v) {
        v("rank", rank);
        v("wave", wave);
    }
};

// Inherits the record marker from RankWave, but its Visit hides the inherited one, so the base
// fields must be passed on explicitly.
struct PlayerRankWave : RankWave {
    int32_t player_id = 0;
    Text player_name;
    template <class V>
    void Visit(V&& v) {
        // Comes first, which puts the keys in the order rank, wave, player_id, player_name.
        RankWave::Visit(v);
        v("player_id", player_id);
        v("player_name", player_name);
    }
};

struct TopPlayers {
    static constexpr bool kServerRecord = true;
    std::vector<PlayerRankWave> top_players;
    template <class V>
    void Visit(V&& v) {
        v("top_players", top_players);
    }
};

struct Resource {
    static constexpr bool kServerRecord = true;
    int32_t resource_id = 0;
    // Limited to 32 bits: 3000000000 throws "number out of range". ClaimUnusualReward widens it to
    // 64 bits when storing the reward.
    int32_t amount = 0;
    template <class V>
    void Visit(V&& v) {
        v("resource_id", resource_id);
        v("amount", amount);
    }
};

struct ClaimUnusualReward {
    static constexpr bool kServerRecord = true;
    Text message;
    // When this is empty, PlayerRestClient stores no reward, even if a message came.
    std::vector<Resource> goods;
    template <class V>
    void Visit(V&& v) {
        v("message", message);
        v("goods", goods);
    }
};

struct AppUpdate {
    static constexpr bool kServerRecord = true;
    Text server_version;
    bool is_latest = false;
    // A missing flag reads as false, here meaning not compatible. Only JSON true and false are
    // accepted; a 1 throws.
    bool is_compatible = false;
    bool is_forced = false;
    template <class V>
    void Visit(V&& v) {
        v("server_version", server_version);
        v("is_latest", is_latest);
        v("is_compatible", is_compatible);
        v("is_forced", is_forced);
    }
};

// For calls whose answer has no fields of interest. Any JSON object parses into it, but a list or
// a bare number still throws.
struct VoidResponse {
    static constexpr bool kServerRecord = true;
    template <class V>
    void Visit(V&&) {}
};

struct GoogleDebugIdToken {
    static constexpr bool kServerRecord = true;
    // All are texts, also times such as exp: "1700000000" is read, while the bare number throws
    // and DebugGoogleIdToken returns nothing.
    Text iss, azp, aud, sub, email, email_verified, iat, exp, alg, kid, typ;
    template <class V>
    void Visit(V&& v) {
        v("iss", iss);
        v("azp", azp);
        v("aud", aud);
        v("sub", sub);
        v("email", email);
        v("email_verified", email_verified);
        v("iat", iat);
        v("exp", exp);
        v("alg", alg);
        v("kid", kid);
        v("typ", typ);
    }
};

// Records of the protocol that no operation reads.
struct ServerStatus {
    static constexpr bool kServerRecord = true;
    int32_t current_status = 0;
    int32_t seconds_until_completion = 0;
    template <class V>
    void Visit(V&& v) {
        v("current_status", current_status);
        v("seconds_until_completion", seconds_until_completion);
    }
};

struct GameConfigs {
    static constexpr bool kServerRecord = true;
    struct Config {
        static constexpr bool kServerRecord = true;
        Text key;
        // Values arrive as text whatever they hold, so a caller converts numbers itself.
        Text value;
        template <class V>
        void Visit(V&& v) {
            v("key", key);
            v("value", value);
        }
    };
    std::vector<Config> configs;
    template <class V>
    void Visit(V&& v) {
        v("configs", configs);
    }
};

}  // namespace ramparion::Response
