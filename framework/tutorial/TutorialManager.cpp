/*
 * Decides which tutorial step may start, shows steps one at a time and moves on when a mask
 * closes. Callers ask CheckStepIsValid, then AddStepToQueue has a builder made and either shows it
 * through ShowAsCurrent or leaves it waiting. The builder's destroy event comes back to
 * HandleMaskDestroy, which stores the completion, then resets the run or shows the next queued
 * step. A tutorialId of 0 means no tutorial is running; stepsCompleted covers this run only, while
 * GD_Tutorial keeps the lasting record.
 */
#include "framework/tutorial/TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/config/GameConfigKey.h"
#include "data/config/TutorialEnum.h"
#include "engine/core/Application.h"
#include "engine/sdk/Sdk.h"
#include "framework/NullReferenceException.h"
#include "framework/tutorial/BaseTutorialUIMask.h"
#include "state/GD_Character.h"
#include "state/GD_Player.h"
#include "state/GD_Tutorial.h"

namespace ramparion {
namespace {

constexpr const char* kWorldMapLevelKey = "WorldMap_RequiredPlayerLevelToUnlock";
constexpr const char* kManagerKey = "TutorialManager";
constexpr const char* kForwarderKey = "TutorialManager.ActionDestroy";

using Rule = TutorialManager::StartRule;

// Start at exactly `at`, give up for good once past it.
Rule ExactlyAt(int32_t value, int32_t at) {
    // With at = 2, a value of 1 waits, 2 starts and 3 completes the tutorial without showing it.
    if (value == at) return Rule::Start;
    return value > at ? Rule::Complete : Rule::Wait;
}

// Returns the level of the first matching row in table order, which is not necessarily the lowest
// level. When no row matches, the exception ends up in CheckStepIsValid, which reports it and
// answers false.
int32_t FirstTownUnlockLevel(bool (*matches)(const std::vector<int32_t>&)) {
    for (const auto& row : DatabaseConfigManager::Instance().TownUnlockPlaceSO.Rows())
        if (matches(row.TownPlaces)) return row.PlayerLevel;
    throw std::runtime_error("Sequence contains no matching element");
}

const GameData::Character& HeroSkillCharacter() {
    for (const auto& character : GD_Character::Instance().Characters)
        if (character.Id == TutorialManager::kHeroSkillCharacterId) return character;
    throw std::runtime_error("Sequence contains no matching element");
}

struct FirstStepRuleRow {
    TutorialEnum tutorial;
    Rule (*rule)();
};

// The table is built once, but each rule is a function that reads the player's state when called,
// so the answers follow the current level and wave.
const std::array<FirstStepRuleRow, 9>& FirstStepRules() {
    static const std::array<FirstStepRuleRow, 9> rules = {{
        {TutorialEnum::FirstFight, [] { return ExactlyAt(GD_Player::Instance().Level, 1); }},
        {TutorialEnum::UpgradeArchers,
         [] { return ExactlyAt(GD_Player::Instance().CurrentWave, 2); }},
        {TutorialEnum::UpgradeTheCastle,
         [] { return ExactlyAt(GD_Player::Instance().CurrentWave, 3); }},
        {TutorialEnum::TouchTheSlot,
         [] {
             // Switched off counts as Complete, not Wait: the tutorial is stored as done for this
             // player and does not come back if the setting is turned on later.
             if (!GameConfig::Instance().GetBooleanValue(GameConfigKey::EnableTut_TouchTheSlot))
                 return Rule::Complete;
             return ExactlyAt(GD_Player::Instance().CurrentWave, 4);
         }},
        {TutorialEnum::UpgradePlayerSkill,
         [] { return ExactlyAt(GD_Player::Instance().CurrentWave, 8); }},
        {TutorialEnum::UpgradeHeroSkill,
         [] {
             // A hero that already has its second skill has nothing left to learn here.
             if (HeroSkillCharacter().Skills.size() >= 2) return Rule::Complete;
             return ExactlyAt(GD_Player::Instance().CurrentWave, 15);
         }},
        {TutorialEnum::UpgradeGoldMine,
         [] {
             const int32_t level = FirstTownUnlockLevel([](const std::vector<int32_t>& places) {
                 return std::find(places.begin(), places.end(), TutorialManager::kGoldMinePlace) !=
                        places.end();
             });
             // There is no upper limit here, so a player already past the unlock level can still
             // start this tutorial; with ExactlyAt it would be given up.
             return GD_Player::Instance().Level >= level ? Rule::Start : Rule::Wait;
         }},
        {TutorialEnum::ShowTownBuilding,
         [] {
             // A row matches when it unlocks at least one place besides the gold mine and the
             // storage: {1000, 1001} does not match, {1000, 1002} does.
             const int32_t level = FirstTownUnlockLevel([](const std::vector<int32_t>& places) {
                 return std::any_of(places.begin(), places.end(), [](int32_t place) {
                     return place != TutorialManager::kGoldMinePlace &&
                            place != TutorialManager::kStoragePlace;
                 });
             });
             return ExactlyAt(GD_Player::Instance().Level, level);
         }},
        {TutorialEnum::EnterWorldMap,
         [] {
             const auto level = DatabaseConfigManager::Instance().GetGameConfigValueByKey<int32_t>(
                 kWorldMapLevelKey);
             return GD_Player::Instance().Level >= level ? Rule::Start : Rule::Wait;
         }},
    }};
    return rules;
}

// Makes two records, first the running tutorial and the step asked about, then the caught error's
// own text. A tutorial of 0 in the first means none was running.
void ReportCheckFailure(int32_t tutorialId, int32_t stepId, const std::string& caught) {
    auto& crashes = engine::Sdk::Instance().crashReports();
    const std::string where = "TutorialManager::CheckStepIsValid";
    crashes.RecordException(
        fmt::format("TutorialData::CheckStepIsValid exception: Current tutorial in process = "
                    "{}. Step id = {}",
                    tutorialId, stepId),
        where);
    crashes.RecordException(caught, where);
}

}  // namespace

// A tutorial without a row in the table waits, so CheckStepIsValid does not let it start.
TutorialManager::StartRule TutorialManager::FirstStepRule(int32_t tutorial) {
    for (const auto& row : FirstStepRules())
        if (static_cast<int32_t>(row.tutorial) == tutorial) return row.rule();
    return StartRule::Wait;
}

bool TutorialManager::CheckStepIsValid(int32_t stepId) {
    try {
        const auto& row = DatabaseConfigManager::Instance().TutorialStepSO.GetById(stepId);
        // While a tutorial runs, its own steps are accepted in whatever order they are asked, as
        // long as they have not closed in this run. Steps of other tutorials are refused, and the
        // start rules are not consulted.
        if (tutorialId != 0) return row.TutorialId == tutorialId && !HaveStepCompleted(stepId);

        auto& progress = GD_Tutorial::Instance();
        const auto& tutorial = progress.Tutorials.at(row.TutorialId);
        if (tutorial.IsCompleted) return false;
        // When idle, only the first step can open a tutorial. With steps 11, 12 and 13, asking for
        // 12 answers false even if the rule would say Start.
        if (tutorial.Steps.empty() || tutorial.Steps.front().first != stepId) return false;
        switch (FirstStepRule(row.TutorialId)) {
            case StartRule::Start:
                return true;
            case StartRule::Complete:
                progress.SetTutorialCompleted(row.TutorialId);
                return false;
            case StartRule::Wait:
                return false;
        }
        return false;
    } catch (const std::exception& e) {
        ReportCheckFailure(tutorialId, stepId, e.what());
    } catch (...) {
        ReportCheckFailure(tutorialId, stepId, "unknown exception");
    }
    return false;
}

void TutorialManager::AddStepToQueue(int32_t stepId,
                                     const StepShowingFactory& factoryCreateStepShowing,
                                     TutorialStep::Action actionShowed,
                                     TutorialStep::Action actionDestroy) {
    // The lookup, the factory check and the builder check all come before the push, so a throw
    // from one of them leaves the queue as it was.
    const auto& row = DatabaseConfigManager::Instance().TutorialStepSO.GetById(stepId);
    if (!factoryCreateStepShowing) throw std::invalid_argument("factoryCreateStepShowing is null");
    TutorialStep step;
    step.TutorialId = row.TutorialId;
    step.StepId = row.Id;
    step.ActionShowed = std::move(actionShowed);
    step.ActionDestroy = std::move(actionDestroy);
    step.TutorialStepShowing = factoryCreateStepShowing(row.TutorialId, row.Id);
    if (!step.TutorialStepShowing)
        throw std::invalid_argument("factoryCreateStepShowing made no builder");
    stepInQueues.push_back(std::move(step));

    // With a step on screen the new one just waits for HandleMaskDestroy to reach it. Otherwise
    // the front of the queue is shown, which is an older step if one was still waiting.
    if (tutorialId != 0 && currentStep) return;
    TutorialStep next = std::move(stepInQueues.front());
    stepInQueues.pop_front();
    ShowAsCurrent(std::move(next));
}

void TutorialManager::ShowAsCurrent(TutorialStep step) {
    // Kept so that a failed Show can put the old id back.
    const int32_t previousTutorial = tutorialId;
    currentStep = std::move(step);
    tutorialId = currentStep->TutorialId;
    BasePopupTutorialBuilder* builder = currentStep->TutorialStepShowing.get();
    Subscribe(*currentStep);
    try {
        currentStep->popup = engine::Ref<PopupUICtrl>(builder->Show());
    } catch (...) {
        // A step that cannot be shown must not hold the tutorial open for the rest of the run.
        builder->OnTutorialUIMaskDestroy.Remove(this, kManagerKey);
        // Both handlers come off before currentStep is reset, because the reset may release the
        // last share of the builder that the raw pointer refers to.
        builder->OnTutorialUIMaskDestroy.Remove(this, kForwarderKey);
        currentStep.reset();
        tutorialId = previousTutorial;
        throw;
    }
    if (currentStep->ActionShowed)
        currentStep->ActionShowed(currentStep->TutorialId, currentStep->StepId,
                                  currentStep->popup.get());
}

void TutorialManager::Subscribe(const TutorialStep& step) {
    // The handler captures the raw pointer, since a shared_ptr stored in the builder's own event
    // would keep the builder alive forever. The pointer also tells HandleMaskDestroy which builder
    // closed.
    BasePopupTutorialBuilder* builder = step.TutorialStepShowing.get();
    builder->OnTutorialUIMaskDestroy.Add(
        [this, builder](int32_t tutorial, int32_t stepId, PopupUICtrl* popup) {
            HandleMaskDestroy(builder, tutorial, stepId, popup);
        },
        this, kManagerKey);
    // Added after the manager's handler, so the screen sees the state after the close.
    if (TutorialStep::Action destroy = step.ActionDestroy)
        builder->OnTutorialUIMaskDestroy.Add(
            [destroy](int32_t tutorial, int32_t stepId, PopupUICtrl* popup) {
                destroy(tutorial, stepId, popup);
            },
            this, kForwarderKey);
}

void TutorialManager::Unsubscribe(BasePopupTutorialBuilder* builder) {
    // Only the manager's handler is removed; the forwarder still has to run for this same close.
    if (builder) builder->OnTutorialUIMaskDestroy.Remove(this, kManagerKey);
}

void TutorialManager::OnTutorialUIMaskDestroy(int32_t tutorial, int32_t stepId,
                                              PopupUICtrl* popup) {
    // The caller names no builder, so the step on screen is taken as the source. With none on
    // screen the source is null and only the stored completion is written.
    BasePopupTutorialBuilder* source =
        currentStep ? currentStep->TutorialStepShowing.get() : nullptr;
    HandleMaskDestroy(source, tutorial, stepId, popup);
}

void TutorialManager::HandleMaskDestroy(BasePopupTutorialBuilder* source, int32_t /*tutorial*/,
                                        int32_t stepId, PopupUICtrl* /*popup*/) {
    // The row itself is not used; the lookup makes an unknown step throw before anything is
    // stored.
    DatabaseConfigManager::Instance().TutorialStepSO.GetById(stepId);
    GD_Tutorial::Instance().SetStepCompleted(stepId);
    Unsubscribe(source);
    // A mask left over from before a Reset only stores its completion.
    const bool wasCurrent =
        source && currentStep && currentStep->TutorialStepShowing.get() == source;
    if (!wasCurrent) return;
    stepsCompleted.push_back(stepId);
    currentStep.reset();

    // The tutorial is over: a copy of one of its steps still queued is not shown any more.
    if (tutorialId != 0 && IsLastStepOf(tutorialId, stepId)) {
        Reset();
        return;
    }
    if (stepInQueues.empty()) return;
    TutorialStep next = std::move(stepInQueues.front());
    stepInQueues.pop_front();
    // ShowAsCurrent switches tutorialId to the queued step's tutorial, and the running one is put
    // back afterwards. If tutorial 3 is running and the next step belongs to 5, the id is 5 while
    // the step is being shown and 3 again after it.
    const int32_t running = tutorialId;
    ShowAsCurrent(std::move(next));
    tutorialId = running;
}

bool TutorialManager::IsLastStepOf(int32_t tutorial, int32_t stepId) const {
    const auto& tutorials = GD_Tutorial::Instance().Tutorials;
    if (!tutorials.Contains(tutorial)) return false;
    const auto& steps = tutorials.at(tutorial).Steps;
    // Last means last in the stored order. Closing that step ends the tutorial even if earlier
    // steps were not shown in this run.
    return !steps.empty() && steps.back().first == stepId;
}

void TutorialManager::Reset() {
    // Clears the run only: completions in GD_Tutorial stay, and a mask still open is not closed.
    // When that mask closes later, HandleMaskDestroy finds it is no longer current and stops after
    // storing the step.
    currentStep.reset();
    tutorialId = 0;
    stepsCompleted.clear();
    stepInQueues.clear();
}

bool TutorialManager::HaveStepCompleted(int32_t stepId) const {
    return std::find(stepsCompleted.begin(), stepsCompleted.end(), stepId) != stepsCompleted.end();
}

bool TutorialManager::IsCurrentStep(int32_t stepId) const {
    if (!currentStep) throw NullReferenceException("No tutorial step is on screen");
    return currentStep->StepId == stepId;
}

// Trims from the back: {11, 12, 13} with 12 leaves {11, 12}, and with 20 leaves nothing. While the
// tutorial runs, CheckStepIsValid accepts the forgotten steps again; the stored completions are
// not touched.
void TutorialManager::ResetStepCompletedToStep(int32_t stepId) {
    while (!stepsCompleted.empty() && stepsCompleted.back() != stepId) stepsCompleted.pop_back();
}

void TutorialManager::ForceCompleteAllTutorialUI() {
    auto masks = engine::Application::Current().world().FindAll<BaseTutorialUIMask>();
    // The masks are gathered as Refs before the first one is closed, since closing one can destroy
    // others or show the next queued step. Destroyed ones are skipped, and a mask opened during
    // the loop is not in the list.
    std::vector<engine::Ref<BaseTutorialUIMask>> refs(masks.begin(), masks.end());
    for (const auto& ref : refs)
        if (BaseTutorialUIMask* mask = ref.get()) mask->ForceClose();
}

}  // namespace ramparion
