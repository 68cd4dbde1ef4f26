/*
 * Identifies the on-hit effects of bullets by number and by name, through an enum and a parallel
 * EnumInfo table that have to be extended together.
 */
#pragma once
// Effects a bullet can carry on hit.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class BulletHead : int32_t {
    None = 0,
    AoEOnCritBulletHead = 1,
    AoEOnHitBulletHead = 2,
    // The numbers are private to bullets. MeleeWeapon has effects with similar names under other
    // values, such as 1 for its HP steal against 3 here, so convert by meaning and not by cast.
    HPStealBulletHead = 3,
    GoldStealBulletHead = 4,
    LightningArrowHead = 5,
    SkillBulletHead = 6,
    PrimaryBulletHead = 7,
    RocketHead = 8,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::BulletHead> {
    static constexpr std::string_view TypeName = "BulletHead";
    // The size 9 counts None as well as the eight effects. A new effect needs both a new row and a
    // larger size.
    static constexpr std::array<EnumMember<Define::BulletHead>, 9> Members = {{
        {Define::BulletHead::None, "None"},
        {Define::BulletHead::AoEOnCritBulletHead, "AoEOnCritBulletHead"},
        {Define::BulletHead::AoEOnHitBulletHead, "AoEOnHitBulletHead"},
        {Define::BulletHead::HPStealBulletHead, "HPStealBulletHead"},
        {Define::BulletHead::GoldStealBulletHead, "GoldStealBulletHead"},
        {Define::BulletHead::LightningArrowHead, "LightningArrowHead"},
        {Define::BulletHead::SkillBulletHead, "SkillBulletHead"},
        {Define::BulletHead::PrimaryBulletHead, "PrimaryBulletHead"},
        {Define::BulletHead::RocketHead, "RocketHead"},
    }};
};

}  // namespace ramparion
