#pragma once
// JSON of the server records: keys in declaration order, absent texts as null, missing keys left
// at their defaults, unknown keys ignored, enumerations read from their number or their name.
//
// A record marks itself with `kServerRecord` and lists its fields once:
//   struct RankWave {
//       static constexpr bool kServerRecord = true;
//       int32_t rank = 0;
//       template <class V> void Visit(V&& v) { v("rank", rank); }
//   };
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/config/EnumNames.h"

namespace ramparion::RecordJson {

using Json = nlohmann::ordered_json;

// Thrown when a value has the wrong JSON type for its field.
class RecordJsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class R>
concept Record = R::kServerRecord;

inline Json ToJson(int32_t v) {
    return v;
}
inline Json ToJson(bool v) {
    return v;
}
inline Json ToJson(const std::string& v) {
    return v;
}
inline Json ToJson(const std::optional<std::string>& v) {
    return v ? Json(*v) : Json(nullptr);
}
// Enumerations travel by name.
template <NamedEnum E>
Json ToJson(E v) {
    return ramparion::ToString(v);
}
template <class T>
Json ToJson(const std::vector<T>& list);
template <Record R>
Json ToJson(const R& record) {
    Json j = Json::object();
    // Visit only reads through the writer below.
    const_cast<R&>(record).Visit(
        [&j](const char* key, const auto& field) { j[key] = ToJson(field); });
    return j;
}
template <class T>
Json ToJson(const std::vector<T>& list) {
    Json j = Json::array();
    for (const T& item : list) j.push_back(ToJson(item));
    return j;
}

inline void FromJson(const Json& j, int32_t& out) {
    if (!j.is_number_integer()) throw RecordJsonError("expected a whole number");
    const auto v = j.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) throw RecordJsonError("number out of range");
    out = static_cast<int32_t>(v);
}
inline void FromJson(const Json& j, bool& out) {
    if (!j.is_boolean()) throw RecordJsonError("expected true or false");
    out = j.get<bool>();
}
inline void FromJson(const Json& j, std::string& out) {
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_string()) throw RecordJsonError("expected a text");
    out = j.get<std::string>();
}
inline void FromJson(const Json& j, std::optional<std::string>& out) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) throw RecordJsonError("expected a text");
    out = j.get<std::string>();
}
template <NamedEnum E>
void FromJson(const Json& j, E& out) {
    if (j.is_number_integer()) {
        int32_t n = 0;
        FromJson(j, n);
        out = static_cast<E>(n);
        return;
    }
    if (!j.is_string()) throw RecordJsonError("expected a number or a name");
    auto found = TryParse<E>(j.get<std::string>());
    if (!found) throw RecordJsonError("unknown name");
    out = *found;
}
template <class T>
void FromJson(const Json& j, std::vector<T>& out);
template <Record R>
void FromJson(const Json& j, R& out) {
    if (j.is_null()) return;
    if (!j.is_object()) throw RecordJsonError("expected an object");
    out.Visit([&j](const char* key, auto& field) {
        auto it = j.find(key);
        if (it == j.end()) return;
        try {
            FromJson(*it, field);
        } catch (const RecordJsonError& e) {
            throw RecordJsonError(std::string("key ") + key + ": " + e.what());
        }
    });
}
template <class T>
void FromJson(const Json& j, std::vector<T>& out) {
    out.clear();
    if (j.is_null()) return;
    if (!j.is_array()) throw RecordJsonError("expected a list");
    out.reserve(j.size());
    for (const Json& item : j) FromJson(item, out.emplace_back());
}

template <Record R>
std::string Serialize(const R& record) {
    return ToJson(record).dump();
}

// A JSON text read as R; nullopt when the text is the JSON null. Syntax and type errors throw.
template <Record R>
std::optional<R> Parse(std::string_view text) {
    const Json j = Json::parse(text);
    if (j.is_null()) return std::nullopt;
    if (!j.is_object()) throw RecordJsonError("expected an object");
    R record{};
    FromJson(j, record);
    return record;
}

}  // namespace ramparion::RecordJson
