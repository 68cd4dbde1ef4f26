/*
 * Identifies the on-hit effects of melee weapons, the counterpart of BulletHead with its own
 * numbering and its own name table.
 */
#pragma once
// Effects a melee weapon can carry on hit.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class MeleeWeapon : int32_t {
    None = 0,
    // Values do not line up with BulletHead: HP steal is 1 here and 3 there, gold steal 5 and 4,
    // primary 4 and 7. A number stored for one enum is wrong for the other.
    HPStealMeleeWeapon = 1,
    AoEOnChanceMeleeWeapon = 2,
    SkillMeleeWeapon = 3,
    PrimaryMeleeWeapon = 4,
    GoldStealMeleeWeapon = 5,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::MeleeWeapon> {
    static constexpr std::string_view TypeName = "MeleeWeapon";
    static constexpr std::array<EnumMember<Define::MeleeWeapon>, 6> Members = {{
        {Define::MeleeWeapon::None, "None"},
        {Define::MeleeWeapon::HPStealMeleeWeapon, "HPStealMeleeWeapon"},
        {Define::MeleeWeapon::AoEOnChanceMeleeWeapon, "AoEOnChanceMeleeWeapon"},
        {Define::MeleeWeapon::SkillMeleeWeapon, "SkillMeleeWeapon"},
        {Define::MeleeWeapon::PrimaryMeleeWeapon, "PrimaryMeleeWeapon"},
        {Define::MeleeWeapon::GoldStealMeleeWeapon, "GoldStealMeleeWeapon"},
    }};
};

}  // namespace ramparion
