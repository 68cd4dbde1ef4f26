#pragma once
// Member-name tables of the game's enumerations: names to values and back, as table cells,
// stored rows and logs spell them.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace ramparion {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Specialised next to each enumeration with its TypeName and Members in declaration order.
template <typename E>
struct EnumInfo;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::TypeName;
    EnumInfo<E>::Members;
};

namespace detail {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr std::string_view TrimBlank(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

constexpr char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace detail

template <NamedEnum E>
constexpr const auto& Members() {
    return EnumInfo<E>::Members;
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    return std::any_of(Members<E>().begin(), Members<E>().end(),
                       [value](const EnumMember<E>& m) { return m.value == value; });
}

// Empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    for (const auto& m : Members<E>())
        if (m.value == value) return m.name;
    return {};
}

// The member's name, or the number for a value that is no member.
template <NamedEnum E>
std::string ToString(E value) {
    std::string_view name = NameOf(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Exact member name only; the first member with that name wins.
template <NamedEnum E>
constexpr std::optional<E> FindByName(std::string_view name, bool ignoreCase = false) {
    for (const auto& m : Members<E>())
        if (m.name == name) return m.value;
    if (ignoreCase)
        for (const auto& m : Members<E>())
            if (detail::EqualsIgnoreCase(m.name, name)) return m.value;
    return std::nullopt;
}

// A member name or a decimal number (taken as the value itself, member or not), white space
// around it ignored. Throws std::invalid_argument with the reason.
template <NamedEnum E>
E Parse(std::string_view text, bool ignoreCase = false) {
    using Int = std::underlying_type_t<E>;
    std::string_view trimmed = detail::TrimBlank(text);
    if (trimmed.empty())
        throw std::invalid_argument("Must specify valid information for parsing in the string.");
    char first = trimmed.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        std::string_view digits = first == '+' ? trimmed.substr(1) : trimmed;
        Int number{};
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc() || end != digits.data() + digits.size())
            throw std::invalid_argument("Requested value '" + std::string(text) +
                                        "' was not found.");
        return static_cast<E>(number);
    }
    if (auto found = FindByName<E>(trimmed, ignoreCase)) return *found;
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

template <NamedEnum E>
std::optional<E> TryParse(std::string_view text, bool ignoreCase = false) {
    try {
        return Parse<E>(text, ignoreCase);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

namespace Define {
using ramparion::FindByName;
using ramparion::IsDefined;
using ramparion::Members;
using ramparion::NameOf;
using ramparion::Parse;
using ramparion::ToString;
using ramparion::TryParse;
}  // namespace Define

}  // namespace ramparion
