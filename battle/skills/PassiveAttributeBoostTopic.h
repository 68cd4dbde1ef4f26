/*
 * Names the group a passive boost is meant for as a category plus a number whose meaning depends
 * on that category.
 */
#pragma once
// What a passive boost is published under: a place, a character id or an element.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/config/EnumNames.h"

namespace ramparion {

enum class TopicCategory : int32_t { None = 0, ByPlace = 1, ByCharacterId = 2, ByElemental = 3 };

template <>
struct EnumInfo<TopicCategory> {
    static constexpr std::string_view TypeName = "TopicCategory";
    // The array size is fixed, so a new category needs both a larger count and its own entry.
    static constexpr std::array<EnumMember<TopicCategory>, 4> Members = {{
        {TopicCategory::None, "None"},
        {TopicCategory::ByPlace, "ByPlace"},
        {TopicCategory::ByCharacterId, "ByCharacterId"},
        {TopicCategory::ByElemental, "ByElemental"},
    }};
};

class PassiveAttributeBoostTopic {
  public:
    PassiveAttributeBoostTopic(TopicCategory category, int32_t identity)
        : Category(category), Identity(identity) {}

    // Category ByCharacterId with identity 19 gives "ByCharacterId:19"; the prefix keeps equal
    // numbers of different categories apart.
    std::string Key() const { return fmt::format("{0}:{1}", ToString(Category), Identity); }
    bool operator==(const PassiveAttributeBoostTopic&) const = default;

    TopicCategory Category;
    int32_t Identity;
};

}  // namespace ramparion
