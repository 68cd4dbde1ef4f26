#pragma once
// Leads the player through the tutorials: decides whether a step may start, shows queued steps
// one at a time, records each closed step and ends a tutorial after its last step. Completion
// that survives a restart lives in GD_Tutorial; this keeps only the run's state.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/Singleton.h"
#include "framework/tutorial/TutorialStep.h"
#include "framework/tutorial/TutorialStepEnum.h"

namespace ramparion {

class TutorialManager : public Singleton<TutorialManager> {
  public:
    using StepShowingFactory = std::function<std::shared_ptr<BasePopupTutorialBuilder>(
        int32_t tutorialId, int32_t stepId)>;

    static constexpr int32_t kGoldMinePlace = 1000;
    static constexpr int32_t kStoragePlace = 1001;
    static constexpr int32_t kHeroSkillCharacterId = 6;

    // What a tutorial's first-step rule says: show it, give it up for good, or not yet.
    enum class StartRule { Start, Complete, Wait };

    // Never throws: a failure inside (unknown step, missing record or setting) goes to crash
    // reporting and answers false. May mark a tutorial completed that can no longer start.
    bool CheckStepIsValid(int32_t stepId);
    bool CheckStepIsValid(TutorialStepEnum step) {
        return CheckStepIsValid(static_cast<int32_t>(step));
    }

    // Queues the step and shows it at once when none is on screen. An unknown step or a builder
    // that refuses to show throws; a refused step is dropped and the manager is as before.
    void AddStepToQueue(int32_t stepId, const StepShowingFactory& factoryCreateStepShowing,
                        TutorialStep::Action actionShowed = nullptr,
                        TutorialStep::Action actionDestroy = nullptr);
    void AddStepToQueue(TutorialStepEnum step, const StepShowingFactory& factory,
                        TutorialStep::Action actionShowed = nullptr,
                        TutorialStep::Action actionDestroy = nullptr) {
        AddStepToQueue(static_cast<int32_t>(step), factory, std::move(actionShowed),
                       std::move(actionDestroy));
    }

    // The step on screen closed: records it, shows the next queued step, and goes idle after
    // the tutorial's last step.
    void OnTutorialUIMaskDestroy(int32_t tutorialId, int32_t stepId, PopupUICtrl* popup);

    void Reset();
    bool HaveTutInProgress() const { return tutorialId > 0; }
    bool HaveTutInProgress(int32_t tutorial) const {
        return tutorialId > 0 && tutorialId == tutorial;
    }
    bool HaveStepCompleted(int32_t stepId) const;
    // Throws NullReferenceException when no step is on screen.
    bool IsCurrentStep(int32_t stepId) const;
    // Forgets the steps closed after `stepId`, keeping it; all of them when it is not there.
    void ResetStepCompletedToStep(int32_t stepId);
    // Closes every tutorial mask in the scene as if the player had touched each target.
    void ForceCompleteAllTutorialUI();

    int32_t TutorialId() const { return tutorialId; }
    const std::optional<TutorialStep>& CurrentStep() const { return currentStep; }
    const std::vector<int32_t>& StepsCompleted() const { return stepsCompleted; }
    size_t QueuedCount() const { return stepInQueues.size(); }

  private:
    friend Singleton<TutorialManager>;
    TutorialManager() = default;

    static StartRule FirstStepRule(int32_t tutorial);

    void Subscribe(const TutorialStep& step);
    void Unsubscribe(BasePopupTutorialBuilder* builder);
    void HandleMaskDestroy(BasePopupTutorialBuilder* source, int32_t tutorial, int32_t stepId,
                           PopupUICtrl* popup);
    // Shows `step` as the current one; on failure the manager is left as before and it throws.
    void ShowAsCurrent(TutorialStep step);
    bool IsLastStepOf(int32_t tutorial, int32_t stepId) const;

    int32_t tutorialId = 0;
    std::optional<TutorialStep> currentStep;
    std::vector<int32_t> stepsCompleted;
    std::deque<TutorialStep> stepInQueues;
};

}  // namespace ramparion
