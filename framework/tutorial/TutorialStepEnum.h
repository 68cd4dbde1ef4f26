/*
 * Numbers the tutorial steps from 1 to 19 without a gap or repeat across the tutorials, so a
 * number alone tells which step is meant.
 */
#pragma once
// Step ids of the tutorials; each step belongs to the tutorial its name starts with.
#include <cstdint>

namespace ramparion {

// Scoped, so passing a step where a plain int32_t id is taken, as in TutorialUIMask::Init, needs
// an explicit cast.
enum class TutorialStepEnum : int32_t {
    // Equals the default StepId of a new TutorialStep, so an unfilled step reads as None.
    None = 0,
    FirstFight_ClickBattleButton = 1,
    FirstFight_TapToUseSkill = 2,
    UpgradeArchers_ClickButtonUpgradeArchers = 3,
    UpgradeTheCastle_ClickButtonUpgradeCastle = 4,
    TouchTheSlot_ClicktotheSlot = 5,
    TouchTheSlot_Information = 6,
    UpgradePlayerSkill_ClickButtonSkill = 7,
    UpgradePlayerSkill_Information = 8,
    UpgradeHeroSkill_ClickToShowHeroDetails = 9,
    UpgradeHeroSkill_ClickToShowSkillTree = 10,
    UpgradeHeroSkill_ClickToSkill = 11,
    UpgradeGoldMine_ClickToTown = 12,
    UpgradeGoldMine_ClickToGoldMine = 13,
    UpgradeGoldMine_ClickToUpgrade = 14,
    ShowTownBuilding_ClickToTown = 15,
    ShowTownBuilding_ClickToShowTownBuildings = 16,
    EnterWorldMap_ClickToButtonWorldMap = 17,
    EnterWorldMap_ClickToButtonColony = 18,
    EnterWorldMap_ClickToStartColonyBattle = 19,
};

}  // namespace ramparion
