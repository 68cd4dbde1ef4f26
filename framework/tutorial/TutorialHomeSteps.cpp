/*
 * Picks the tutorial step the home screen should start with and queues it on the matching button.
 * Both methods try the first fight before kLaterSteps, but only QueueFirstValid also requires the
 * screen to have a button for the step.
 */
#include "framework/tutorial/TutorialHomeSteps.h"

#include <memory>

#include "framework/popups/PopupUICtrl.h"
#include "framework/tutorial/IButtonGetterForTutorial.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/tutorial/TutorialUIMask.h"

namespace ramparion {

TutorialStepEnum TutorialHomeSteps::FirstValidStep(TutorialManager& manager) {
    if (manager.CheckStepIsValid(TutorialStepEnum::FirstFight_ClickBattleButton))
        return TutorialStepEnum::FirstFight_ClickBattleButton;
    for (TutorialStepEnum step : kLaterSteps)
        if (manager.CheckStepIsValid(step)) return step;
    return TutorialStepEnum::None;
}

TutorialStepEnum TutorialHomeSteps::QueueFirstValid(TutorialManager& manager,
                                                    IButtonGetterForTutorial& homeScreen) {
    // A step whose button the screen does not have yet (its screen is not in the game) waits.
    TutorialStepEnum step = TutorialStepEnum::None;
    // Once a step is chosen the first test stops the rest, so the manager is not asked about later
    // candidates. That matters because asking can mark a tutorial completed. If the first fight is
    // refused and UpgradeArchers is accepted with a button, UpgradeTheCastle is never checked.
    auto consider = [&](TutorialStepEnum candidate) {
        if (step == TutorialStepEnum::None && manager.CheckStepIsValid(candidate) &&
            homeScreen.GetButtonForTutorial(0, static_cast<int32_t>(candidate)))
            step = candidate;
    };
    consider(TutorialStepEnum::FirstFight_ClickBattleButton);
    for (TutorialStepEnum later : kLaterSteps) consider(later);
    if (step == TutorialStepEnum::None) return step;
    // Holding homeScreen by reference is enough, because AddStepToQueue calls the factory before
    // it returns and does not keep it.
    auto factory = [&homeScreen](int32_t tutorialId, int32_t stepId) {
        auto builder = std::make_shared<TutorialFocusButtonBuilder>();
        builder->SetTutorial(tutorialId, stepId).SetButton(homeScreen);
        return builder;
    };
    TutorialStep::Action shown;
    if (step == TutorialStepEnum::FirstFight_ClickBattleButton) {
        // The first instruction is long; it runs along the bottom, clear of the battle button.
        shown = [](int32_t, int32_t, PopupUICtrl* popup) {
            // Runs after the popup is shown, so its content can be reached; without a popup,
            // content or mask the layout is left alone.
            engine::GameObject* content = popup ? popup->ContentGO() : nullptr;
            if (auto* mask = content ? content->GetComponent<TutorialUIMask>() : nullptr)
                mask->SetInstructionSizeNPlace(kFirstStepInstructionWidth,
                                               BaseTutorialUIMask::InstructionPlace::LeftBot);
        };
    }
    manager.AddStepToQueue(step, factory, shown);
    return step;
}

}  // namespace ramparion
