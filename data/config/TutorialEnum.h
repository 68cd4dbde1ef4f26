/*
 * Numbers the tutorials and lists their names for the lookups of EnumNames.h. TutorialIdConverter
 * goes through this table, so a cell "TouchTheSlot" becomes 4, while another letter case or an
 * added space is refused.
 */
#pragma once
// Tutorial ids of the tutorial system, as tutorial-step rows name them.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion {

enum class TutorialEnum : int32_t {
    None = 0,
    FirstFight = 1,
    UpgradeArchers = 2,
    UpgradeTheCastle = 3,
    TouchTheSlot = 4,
    UpgradePlayerSkill = 5,
    UpgradeHeroSkill = 6,
    UpgradeGoldMine = 7,
    ShowTownBuilding = 8,
    EnterWorldMap = 9,
};

template <>
struct EnumInfo<TutorialEnum> {
    static constexpr std::string_view TypeName = "TutorialEnum";
    // The size must equal the number of entries. A larger one still compiles and fills the rest
    // with empty names of value 0, which an empty cell would then match as None.
    static constexpr std::array<EnumMember<TutorialEnum>, 10> Members = {{
        {TutorialEnum::None, "None"},
        {TutorialEnum::FirstFight, "FirstFight"},
        {TutorialEnum::UpgradeArchers, "UpgradeArchers"},
        {TutorialEnum::UpgradeTheCastle, "UpgradeTheCastle"},
        {TutorialEnum::TouchTheSlot, "TouchTheSlot"},
        {TutorialEnum::UpgradePlayerSkill, "UpgradePlayerSkill"},
        {TutorialEnum::UpgradeHeroSkill, "UpgradeHeroSkill"},
        {TutorialEnum::UpgradeGoldMine, "UpgradeGoldMine"},
        {TutorialEnum::ShowTownBuilding, "ShowTownBuilding"},
        {TutorialEnum::EnterWorldMap, "EnterWorldMap"},
    }};
};

}  // namespace ramparion
