#pragma once
// The tutorial questions the home screen asks when it opens: the first fight first, otherwise
// the first valid of its other steps, spotlighting the home screen's button for it.
#include <array>

#include "framework/tutorial/TutorialStepEnum.h"

namespace ramparion {

class IButtonGetterForTutorial;
class TutorialManager;

class TutorialHomeSteps {
  public:
    static constexpr float kFirstStepInstructionWidth = 1200.0f;
    // Asked in this order when the first fight is refused.
    static constexpr std::array<TutorialStepEnum, 6> kLaterSteps = {
        TutorialStepEnum::UpgradeArchers_ClickButtonUpgradeArchers,
        TutorialStepEnum::UpgradeTheCastle_ClickButtonUpgradeCastle,
        TutorialStepEnum::UpgradePlayerSkill_ClickButtonSkill,
        TutorialStepEnum::UpgradeGoldMine_ClickToTown,
        TutorialStepEnum::ShowTownBuilding_ClickToTown,
        TutorialStepEnum::EnterWorldMap_ClickToButtonWorldMap,
    };

    // The first step the manager accepts, or None. Asking may mark tutorials completed that
    // can no longer start.
    static TutorialStepEnum FirstValidStep(TutorialManager& manager);
    // Queues the first step the manager accepts and the screen has a button for (asked with
    // tutorial id 0), on that button; returns it, or None when nothing was queued.
    static TutorialStepEnum QueueFirstValid(TutorialManager& manager,
                                            IButtonGetterForTutorial& homeScreen);
};

}  // namespace ramparion
