/*
 * Checks which tutorial steps the manager accepts, shows, stores and ends. A typical test sets the
 * player, queues steps with a factory, closes the shown popup through TouchCurrentStep and then
 * compares two separate records: the manager's own run, which Reset clears, and the completed
 * flags in GD_Tutorial, which outlive it. Two parameterised suites cover the rules for a
 * tutorial's first step and the failures inside the check. CheckStepIsValid starts no tutorial,
 * but it can mark one as completed when its chance has passed, so the order of checks and
 * expectations matters.
 */
#include "framework/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "data/storage/records/Tutorial.h"
#include "framework/tutorial/IButtonGetterForTutorial.h"
#include "framework/tutorial/TutorialCustomMaskBuilder.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialHomeSteps.h"
#include "framework/tutorial/TutorialPrefabs.h"
#include "framework/tutorial/TutorialUIMask.h"
#include "state/GD_Character.h"

namespace ramparion {
namespace {

using Step = TutorialStepEnum;

// The enum values double as the table ids, so a step can key the button map and the stored rows.
int32_t Id(Step step) {
    return static_cast<int32_t>(step);
}

// The home screen's buttons, one per step it spotlights.
class FakeHomeScreen : public IButtonGetterForTutorial {
  public:
    // The step id alone picks the button. find is used so that asking for an unknown step answers
    // null and adds no entry to the map.
    engine::Button* GetButtonForTutorial(int32_t, int32_t stepId) override {
        auto it = buttons.find(stepId);
        return it == buttons.end() ? nullptr : it->second;
    }
    std::map<int32_t, engine::Button*> buttons;
};

class TutorialManagerTest : public test::TutorialFixture {
  protected:
    TutorialManagerTest() {
        battle = AddTarget("BtnBattle", {480, 60}, {160, 80}, &battleClicks);
        home.buttons[Id(Step::FirstFight_ClickBattleButton)] = battle;
        home.buttons[Id(Step::UpgradeArchers_ClickButtonUpgradeArchers)] =
            AddTarget("BtnUpgradeArchers", {100, 200});
        home.buttons[Id(Step::UpgradeTheCastle_ClickButtonUpgradeCastle)] =
            AddTarget("BtnUpgradeCastle", {100, 300});
        // The base constructor laid out an empty canvas, so the three buttons need a second pass
        // before they can be tapped.
        Layout();
    }

    static TutorialManager& manager() { return TutorialManager::Instance(); }

    // A factory for information steps, counting the builders it made.
    TutorialManager::StepShowingFactory InfoFactory() {
        // Captures the fixture, so the factory must not be called after the test has ended.
        return [this](int32_t tutorialId, int32_t stepId) {
            ++buildersMade;
            auto builder = std::make_shared<TutorialCustomMaskBuilder>();
            // This mask is given no button, so a step made here can be shown without any target on
            // the screen.
            builder->SetTutorial(tutorialId, stepId)
                .SetTutorialMaskAddress(TutorialPrefabs::kTutorialUIMask2);
            return builder;
        };
    }
    // Closes the step on screen the way the player does, and lets the popup go.
    void TouchCurrentStep() {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        const auto& current = manager().CurrentStep();
        ASSERT_TRUE(current.has_value());
        PopupUICtrl* popup = current->popup.get();
        ASSERT_NE(popup, nullptr);
        auto* mask = popup->ContentGO()->GetComponent<BaseTutorialUIMask>();
        // One frame passes before the tap so that a popup opened just now has been updated once,
        // and one after it so that the closed popup is gone when the caller looks.
        driver.StepFrames(1);
        driver.Tap(mask->btnClose->gameObject());
        driver.StepFrames(1);
    }
    // The fixture keeps the fake alive because GameConfig receives only a raw pointer. With the
    // flag off the slot tutorial is refused and completed even at wave 1.
    void WithTouchTheSlotFlag(bool on) {
        remote = std::make_unique<test::FakeRemoteConfig>(on);
        GameConfig::Instance().Init(remote.get());
    }
    // Replaces the whole character list with one hero. The rule goes by the number of skills: 1
    // leaves the hero skill tutorial open, while 2, stored here as {600, 600}, counts as already
    // learnt.
    void OwnHeroSix(int32_t skills) {
        GameData::Character hero;
        hero.Id = TutorialManager::kHeroSkillCharacterId;
        hero.Skills.assign(skills, 600);
        GD_Character::Instance().Characters = {hero};
    }

    FakeHomeScreen home;
    engine::Button* battle = nullptr;
    int battleClicks = 0;
    int buildersMade = 0;
    std::unique_ptr<test::FakeRemoteConfig> remote;
};

// Follows the first home step from the choice of button to the stored result. Tutorial and step
// both have the id 1 here, so the two checks after queueing look alike but ask different things.
TEST_F(TutorialManagerTest, NewPlayerOnTheHomeScreenIsShownTheBattleButton) {
    SetPlayer(1, 1);
    ASSERT_EQ(TutorialHomeSteps::QueueFirstValid(manager(), home),
              Step::FirstFight_ClickBattleButton);
    ASSERT_TRUE(manager().HaveTutInProgress(1));
    ASSERT_TRUE(manager().IsCurrentStep(1));
    PopupUICtrl* popup = manager().CurrentStep()->popup.get();
    // Turns false once the popup is destroyed, which the raw pointer cannot tell.
    engine::Ref<PopupUICtrl> shown(popup);
    auto* mask = popup->ContentGO()->GetComponent<TutorialUIMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->textMessage->text(), "Tap Battle to defend the castle!");
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(mask->gojInstruction.get())->rect().width, 1200);

    // Touching the battle button through the hole presses it and closes the step.
    TouchCurrentStep();
    EXPECT_EQ(battleClicks, 1);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(GD_Tutorial::Instance().Tutorials.at(1).Steps.at(1).IsCompleted);
    EXPECT_FALSE(TutorialCompleted(1));
    // The fight itself comes next: only its own steps are offered meanwhile.
    EXPECT_TRUE(manager().HaveTutInProgress(1));
    // The closed step is remembered in the manager while tutorial 1 stays in progress, because its
    // second step is still to come.
    EXPECT_EQ(manager().StepsCompleted(), (std::vector<int32_t>{1}));
    EXPECT_TRUE(manager().CheckStepIsValid(Step::FirstFight_TapToUseSkill));
    // Step 1 is refused because it was closed in this run. The archers step belongs to another
    // tutorial than the one running, though wave 1 alone would refuse it too.
    EXPECT_FALSE(manager().CheckStepIsValid(Step::FirstFight_ClickBattleButton));
    EXPECT_FALSE(manager().CheckStepIsValid(Step::UpgradeArchers_ClickButtonUpgradeArchers));
}

// Level 2 is past the first fight, so the walk over the home steps completes tutorial 1 unseen and
// goes on to the archers, which open at wave 2.
TEST_F(TutorialManagerTest, HomeScreenOffersTheArchersAtWaveTwo) {
    SetPlayer(2, 2);
    EXPECT_EQ(TutorialHomeSteps::QueueFirstValid(manager(), home),
              Step::UpgradeArchers_ClickButtonUpgradeArchers);
    EXPECT_TRUE(TutorialCompleted(1));
    EXPECT_TRUE(manager().HaveTutInProgress(2));
}

// Wave 5 is past tutorials 1 to 3, and asking for their first steps completes them without a mask.
// Tutorial 4 stays open although wave 5 is past its limit too: its step is not among those asked
// for here, and passing the wave does not complete it by itself.
TEST_F(TutorialManagerTest, PlayerAtWaveFivePassesOverTheEarlyTutorialsUnseen) {
    SetPlayer(3, 5);
    EXPECT_EQ(TutorialHomeSteps::QueueFirstValid(manager(), home), Step::None);
    EXPECT_FALSE(manager().HaveTutInProgress());
    EXPECT_TRUE(app.world().FindAll<BaseTutorialUIMask>(true).empty());
    for (int32_t done : {1, 2, 3}) EXPECT_TRUE(TutorialCompleted(done)) << done;
    for (int32_t open : {4, 5, 6, 7, 8, 9}) EXPECT_FALSE(TutorialCompleted(open)) << open;
    // Stored, so the next run does not offer them either.
    for (const auto& row : Stored<DiskData::Tutorial>())
        EXPECT_EQ(row->IsCompleted, row->Id <= 3) << row->Id;
}

// One player state and the answer expected for it. The pair valid and completes has three outcomes
// in the table: true and false when the step is offered, false and false when it is too early or
// not a first step, false and true when the chance is gone and the tutorial is given up.
struct FirstStepCase {
    const char* name;
    Step step;
    int32_t level;
    int32_t wave;
    bool touchTheSlotFlag;
    int32_t heroSixSkills;
    bool valid;
    bool completes;
};
// gtest finds this through the namespace of the type and prints the case name instead of the bytes
// of the struct.
void PrintTo(const FirstStepCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstStepRuleTest : public TutorialManagerTest,
                          public ::testing::WithParamInterface<FirstStepCase> {};

// Most rules open at a wave or level and some close again. The slot step is valid at wave 4 and
// given up at wave 5; the town building is valid at level 10 and given up at 11. The gold mine
// opens at level 5 and is still offered at level 40.
TEST_P(FirstStepRuleTest, DecidesAndGivesUpAsTheRuleSays) {
    const FirstStepCase& c = GetParam();
    SetPlayer(c.level, c.wave);
    WithTouchTheSlotFlag(c.touchTheSlotFlag);
    // Sets the hero for each case, so that the skill rule always finds one. With one skill the
    // step is valid at wave 15 and given up at 16; with two it is given up at wave 3 already.
    OwnHeroSix(c.heroSixSkills);
    // Looks the tutorial up in the shipped table, so a case needs to name only its step.
    const int32_t tutorial = tables->TutorialStepSO.GetById(Id(c.step)).TutorialId;

    // Has to run before the next expectation, because the check itself writes the completed flag
    // that is read there.
    EXPECT_EQ(manager().CheckStepIsValid(c.step), c.valid);
    EXPECT_EQ(TutorialCompleted(tutorial), c.completes);
    // Asking never starts anything.
    EXPECT_FALSE(manager().HaveTutInProgress());
    // A refusal is an ordinary answer and leaves no crash report, unlike the failures tested
    // further down.
    EXPECT_TRUE(CrashMessages().empty());
}

// Shipped town unlocks: the gold mine at level 5, the first other town place at level 10;
// the world map opens at level 12.
INSTANTIATE_TEST_SUITE_P(
    Rules, FirstStepRuleTest,
    ::testing::Values(
        FirstStepCase{"FirstFightAtLevelOne", Step::FirstFight_ClickBattleButton, 1, 1, true, 0,
                      true, false},
        FirstStepCase{"FirstFightPastLevelOne", Step::FirstFight_ClickBattleButton, 2, 1, true, 0,
                      false, true},
        FirstStepCase{"ArchersBeforeWaveTwo", Step::UpgradeArchers_ClickButtonUpgradeArchers, 1, 1,
                      true, 0, false, false},
        FirstStepCase{"CastleAtWaveThree", Step::UpgradeTheCastle_ClickButtonUpgradeCastle, 1, 3,
                      true, 0, true, false},
        FirstStepCase{"SlotAtWaveFour", Step::TouchTheSlot_ClicktotheSlot, 2, 4, true, 0, true,
                      false},
        FirstStepCase{"SlotPastWaveFour", Step::TouchTheSlot_ClicktotheSlot, 2, 5, true, 0, false,
                      true},
        FirstStepCase{"SlotSwitchedOffEvenEarly", Step::TouchTheSlot_ClicktotheSlot, 1, 1, false, 0,
                      false, true},
        FirstStepCase{"PlayerSkillAtWaveEight", Step::UpgradePlayerSkill_ClickButtonSkill, 3, 8,
                      true, 0, true, false},
        FirstStepCase{"HeroSkillAtWaveFifteen", Step::UpgradeHeroSkill_ClickToShowHeroDetails, 4,
                      15, true, 1, true, false},
        FirstStepCase{"HeroSkillAlreadyLearnt", Step::UpgradeHeroSkill_ClickToShowHeroDetails, 4, 3,
                      true, 2, false, true},
        FirstStepCase{"HeroSkillPastWaveFifteen", Step::UpgradeHeroSkill_ClickToShowHeroDetails, 4,
                      16, true, 1, false, true},
        FirstStepCase{"GoldMineBelowItsLevel", Step::UpgradeGoldMine_ClickToTown, 4, 9, true, 0,
                      false, false},
        FirstStepCase{"GoldMineFarAboveItsLevel", Step::UpgradeGoldMine_ClickToTown, 40, 90, true,
                      0, true, false},
        FirstStepCase{"TownBuildingAtItsLevel", Step::ShowTownBuilding_ClickToTown, 10, 30, true, 0,
                      true, false},
        FirstStepCase{"TownBuildingPastItsLevel", Step::ShowTownBuilding_ClickToTown, 11, 30, true,
                      0, false, true},
        FirstStepCase{"WorldMapBelowItsLevel", Step::EnterWorldMap_ClickToButtonWorldMap, 11, 30,
                      true, 0, false, false},
        FirstStepCase{"WorldMapAtItsLevel", Step::EnterWorldMap_ClickToButtonWorldMap, 12, 30, true,
                      0, true, false},
        FirstStepCase{"NotTheFirstStepEvenWhenTheFirstIsStored", Step::FirstFight_TapToUseSkill, 1,
                      1, true, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Step 1 is completed in the store only. The manager has no tutorial running, and a later step is
// refused without one.
TEST_F(TutorialManagerTest, SecondStepIsRefusedWithoutATutorialInProgress) {
    SetPlayer(1, 1);
    GD_Tutorial::Instance().SetStepCompleted(Id(Step::FirstFight_ClickBattleButton));
    EXPECT_FALSE(manager().CheckStepIsValid(Step::FirstFight_TapToUseSkill));
    EXPECT_TRUE(CrashMessages().empty());
}

// Level 1 and wave 1 would make this step valid, so the refusal comes from the stored flag alone.
TEST_F(TutorialManagerTest, ACompletedTutorialIsNeverOfferedAgain) {
    SetPlayer(1, 1);
    GD_Tutorial::Instance().SetTutorialCompleted(1);
    EXPECT_FALSE(manager().CheckStepIsValid(Step::FirstFight_ClickBattleButton));
}

// A way to make the check itself fail. A rawStepId other than 0 is used in place of step, which
// allows an id that has no table row, such as 99; breakData removes one piece of data the rule
// needs.
struct FailureCase {
    const char* name;
    Step step;
    int32_t rawStepId;
    std::function<void()> breakData;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckFailureTest : public TutorialManagerTest,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CheckFailureTest, ReportsBothExceptionsInOrderAndAnswersFalse) {
    const FailureCase& c = GetParam();
    // Level 12 reaches the gold mine and world map levels, and wave 15 is the last one for the
    // hero skill. For those three steps the false answer therefore comes from the missing data and
    // not from the player's progress.
    SetPlayer(12, 15);
    // The unknown step breaks no data and leaves the function empty; calling an empty
    // std::function would throw.
    if (c.breakData) c.breakData();
    const int32_t stepId = c.rawStepId ? c.rawStepId : Id(c.step);

    EXPECT_FALSE(manager().CheckStepIsValid(stepId));
    const auto messages = CrashMessages();
    // Has to be an ASSERT, since the lines below index both messages.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0],
              "TutorialData::CheckStepIsValid exception: Current tutorial in process = 0. Step "
              "id = " +
                  std::to_string(stepId));
    // The first message gives the context, where 0 means that no tutorial is in progress. The text
    // of the second depends on what was missing, so it only has to be present and different.
    EXPECT_FALSE(messages[1].empty());
    EXPECT_NE(messages[1], messages[0]);
    EXPECT_FALSE(manager().HaveTutInProgress());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CheckFailureTest,
    ::testing::Values(
        FailureCase{"UnknownStep", Step::None, 99, nullptr},
        FailureCase{"NoHeroSix", Step::UpgradeHeroSkill_ClickToShowHeroDetails, 0,
                    [] { GD_Character::Instance().Characters.clear(); }},
        FailureCase{"NoGoldMineUnlock", Step::UpgradeGoldMine_ClickToTown, 0,
                    [] { DatabaseConfigManager::Instance().TownUnlockPlaceSO.SetRows({}); }},
        FailureCase{"NoWorldMapLevel", Step::EnterWorldMap_ClickToButtonWorldMap, 0,
                    [] { DatabaseConfigManager::Instance().GameConfigSO.SetRows({}); }},
        FailureCase{"NoTutorialRecord", Step::FirstFight_ClickBattleButton, 0,
                    [] { GD_Tutorial::Instance().Tutorials = {}; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialManagerTest, FailureReportNamesTheTutorialInProgress) {
    SetPlayer(2, 4);
    WithTouchTheSlotFlag(true);
    // Queueing starts tutorial 4 without a check beforehand, so the report below names 4 where an
    // idle manager gives 0.
    manager().AddStepToQueue(Step::TouchTheSlot_ClicktotheSlot, InfoFactory());
    ASSERT_TRUE(manager().HaveTutInProgress(4));
    EXPECT_FALSE(manager().CheckStepIsValid(77));
    ASSERT_EQ(CrashMessages().size(), 2u);
    EXPECT_EQ(CrashMessages()[0],
              "TutorialData::CheckStepIsValid exception: Current tutorial in process = 4. Step "
              "id = 77");
}

TEST_F(TutorialManagerTest, QueuedInformationFollowsItsSlotStepAndTheLastStepEndsTheTutorial) {
    SetPlayer(2, 4);
    WithTouchTheSlotFlag(true);
    std::vector<std::string> calls;
    // Builds a callback that logs its label with the ids, for example "shown 4/5". A null popup
    // would add " no popup" to the entry, so the final comparison also proves that each logged
    // callback received one.
    auto record = [&calls](const char* what) {
        return [&calls, what](int32_t tutorialId, int32_t stepId, PopupUICtrl* popup) {
            calls.push_back(std::string(what) + " " + std::to_string(tutorialId) + "/" +
                            std::to_string(stepId) + (popup ? "" : " no popup"));
        };
    };
    ASSERT_TRUE(manager().CheckStepIsValid(Step::TouchTheSlot_ClicktotheSlot));
    manager().AddStepToQueue(Step::TouchTheSlot_ClicktotheSlot, InfoFactory(), record("shown"),
                             record("destroyed"));
    manager().AddStepToQueue(Step::TouchTheSlot_Information, InfoFactory(), record("shown"),
                             [&](int32_t, int32_t, PopupUICtrl*) {
                                 // The screen's callback sees the manager after the close.
                                 calls.push_back(manager().HaveTutInProgress() ? "busy" : "idle");
                             });
    // Both builders are made at queueing time, although only the first step is on screen.
    EXPECT_EQ(buildersMade, 2);
    EXPECT_TRUE(manager().IsCurrentStep(5));
    // Counts only the waiting steps: 5 is shown and therefore not included, 6 is waiting.
    EXPECT_EQ(manager().QueuedCount(), 1u);
    // Another tutorial's first step waits while this one runs.
    EXPECT_FALSE(manager().CheckStepIsValid(Step::UpgradeHeroSkill_ClickToShowHeroDetails));

    // Closing step 5 brings up the queued step 6 without another call to the manager.
    TouchCurrentStep();
    EXPECT_TRUE(manager().IsCurrentStep(6));
    EXPECT_TRUE(manager().HaveTutInProgress(4));
    TouchCurrentStep();
    EXPECT_FALSE(manager().HaveTutInProgress());
    EXPECT_FALSE(manager().CurrentStep().has_value());
    EXPECT_TRUE(manager().StepsCompleted().empty());
    EXPECT_TRUE(TutorialCompleted(4));
    // Step 6 is shown before the destroyed callback of step 5 runs, so that callback already finds
    // the next step on screen. The last callback logs "idle" because the tutorial has ended by the
    // time it is called.
    EXPECT_EQ(calls, (std::vector<std::string>{"shown 4/5", "shown 4/6", "destroyed 4/5", "idle"}));
}

TEST_F(TutorialManagerTest, AStepAskedForTwiceIsShownTwice) {
    SetPlayer(4, 15);
    OwnHeroSix(1);
    ASSERT_TRUE(manager().CheckStepIsValid(Step::UpgradeHeroSkill_ClickToShowHeroDetails));
    manager().AddStepToQueue(Step::UpgradeHeroSkill_ClickToShowHeroDetails, InfoFactory());
    // Valid while step 9 is still on screen: once the tutorial is running, a later step does not
    // have to wait for the earlier one to close.
    ASSERT_TRUE(manager().CheckStepIsValid(Step::UpgradeHeroSkill_ClickToShowSkillTree));
    manager().AddStepToQueue(Step::UpgradeHeroSkill_ClickToShowSkillTree, InfoFactory());
    // The screen asks again before the step closed: still valid, queued a second time.
    TouchCurrentStep();
    ASSERT_TRUE(manager().IsCurrentStep(10));
    ASSERT_TRUE(manager().CheckStepIsValid(Step::UpgradeHeroSkill_ClickToShowSkillTree));
    manager().AddStepToQueue(Step::UpgradeHeroSkill_ClickToShowSkillTree, InfoFactory());
    TouchCurrentStep();
    // The first copy of step 10 has closed and the second has come up, so 10 is in the list of
    // closed steps and is the current step at the same time.
    EXPECT_TRUE(manager().IsCurrentStep(10));
    EXPECT_EQ(manager().StepsCompleted(), (std::vector<int32_t>{9, 10}));
    // Closed in this run: no longer offered.
    EXPECT_FALSE(manager().CheckStepIsValid(Step::UpgradeHeroSkill_ClickToShowSkillTree));
}

TEST_F(TutorialManagerTest, QueueingBetweenTwoStepsShowsAtOnce) {
    SetPlayer(1, 1);
    manager().AddStepToQueue(Step::FirstFight_ClickBattleButton, InfoFactory());
    TouchCurrentStep();
    ASSERT_TRUE(manager().HaveTutInProgress(1));
    // The queue was empty when step 1 closed, so no step is current although the tutorial goes on.
    // The next step queued has nothing to wait for.
    ASSERT_FALSE(manager().CurrentStep().has_value());
    manager().AddStepToQueue(Step::FirstFight_TapToUseSkill, InfoFactory());
    EXPECT_TRUE(manager().IsCurrentStep(2));
    // The key step ends the tutorial in the store as well as in the manager.
    TouchCurrentStep();
    EXPECT_FALSE(manager().HaveTutInProgress());
    EXPECT_TRUE(TutorialCompleted(1));
}

TEST_F(TutorialManagerTest, StoringTheRunningTutorialAsCompletedDoesNotEndIt) {
    SetPlayer(1, 1);
    manager().AddStepToQueue(Step::FirstFight_ClickBattleButton, InfoFactory());
    TouchCurrentStep();
    // A battle that ended before its skill step was shown.
    GD_Tutorial::Instance().SetTutorialCompleted(1);
    // A running tutorial is followed through the manager's own state, so the flag stored above
    // does not keep step 2 from being offered.
    EXPECT_TRUE(manager().HaveTutInProgress(1));
    EXPECT_TRUE(manager().CheckStepIsValid(Step::FirstFight_TapToUseSkill));
    // Drops the run. From here on the stored flag decides, and it refuses even the first step at
    // level 1 and wave 1.
    manager().Reset();
    EXPECT_FALSE(manager().CheckStepIsValid(Step::FirstFight_ClickBattleButton));
}

TEST_F(TutorialManagerTest, AStepThatCannotBeShownLeavesTheManagerIdle) {
    SetPlayer(1, 1);
    // Leaves the button unset on purpose, which makes the builder throw when the step is to be
    // shown.
    auto noButton = [](int32_t tutorialId, int32_t stepId) {
        auto builder = std::make_shared<TutorialFocusButtonBuilder>();
        builder->SetTutorial(tutorialId, stepId);
        return builder;
    };
    EXPECT_THROW(
        {
            try {
                manager().AddStepToQueue(Step::FirstFight_ClickBattleButton, noButton);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "button is null");
                // Passes the exception on so that EXPECT_THROW can check its type; the macro by
                // itself does not look at the message.
                throw;
            }
        },
        std::invalid_argument);
    // The failed step leaves neither a running tutorial nor a queue entry, so it can be offered
    // again, as the check below shows.
    EXPECT_FALSE(manager().HaveTutInProgress());
    EXPECT_EQ(manager().QueuedCount(), 0u);
    EXPECT_TRUE(manager().CheckStepIsValid(Step::FirstFight_ClickBattleButton));
    // Queueing an unknown id throws to the caller, whereas CheckStepIsValid reports the same id
    // and answers false.
    EXPECT_THROW(manager().AddStepToQueue(99, InfoFactory()), std::runtime_error);
}

TEST_F(TutorialManagerTest, AMaskClosedAfterAResetOnlyStoresItsStep) {
    SetPlayer(1, 1);
    manager().AddStepToQueue(Step::FirstFight_ClickBattleButton, InfoFactory());
    // Popup and mask are fetched before the reset, because the manager then forgets the run while
    // the popup stays open and can still be tapped.
    PopupUICtrl* popup = manager().CurrentStep()->popup.get();
    auto* mask = popup->ContentGO()->GetComponent<BaseTutorialUIMask>();
    manager().Reset();
    driver.StepFrames(1);
    driver.Tap(mask->btnClose->gameObject());
    // Closing the mask writes to the store even though the manager no longer follows the step; its
    // own list of closed steps stays empty.
    EXPECT_TRUE(GD_Tutorial::Instance().Tutorials.at(1).Steps.at(1).IsCompleted);
    EXPECT_FALSE(manager().HaveTutInProgress());
    EXPECT_TRUE(manager().StepsCompleted().empty());
}

TEST_F(TutorialManagerTest, ForceCompleteClosesTheStepsOnScreen) {
    SetPlayer(2, 4);
    WithTouchTheSlotFlag(true);
    manager().AddStepToQueue(Step::TouchTheSlot_ClicktotheSlot, InfoFactory());
    manager().AddStepToQueue(Step::TouchTheSlot_Information, InfoFactory());
    // Closes the step on screen but does not empty the queue, so one call is not enough while
    // another step is waiting.
    manager().ForceCompleteAllTutorialUI();
    // The information step came up as the first closed; a second pass closes it too.
    EXPECT_TRUE(manager().IsCurrentStep(6));
    manager().ForceCompleteAllTutorialUI();
    EXPECT_FALSE(manager().HaveTutInProgress());
    EXPECT_TRUE(TutorialCompleted(4));
    // Without a current step this throws instead of answering false, so callers should look at
    // CurrentStep first when none may be shown.
    EXPECT_THROW(manager().IsCurrentStep(6), NullReferenceException);
}

TEST_F(TutorialManagerTest, RewindingTheClosedStepsOffersTheLaterOnesAgain) {
    SetPlayer(4, 15);
    OwnHeroSix(1);
    manager().AddStepToQueue(Step::UpgradeHeroSkill_ClickToShowHeroDetails, InfoFactory());
    TouchCurrentStep();
    manager().AddStepToQueue(Step::UpgradeHeroSkill_ClickToShowSkillTree, InfoFactory());
    TouchCurrentStep();
    ASSERT_EQ(manager().StepsCompleted(), (std::vector<int32_t>{9, 10}));

    // A screen that goes back to the hero details rewinds to its step, which stays closed.
    manager().ResetStepCompletedToStep(9);
    EXPECT_EQ(manager().StepsCompleted(), (std::vector<int32_t>{9}));
    EXPECT_TRUE(manager().CheckStepIsValid(Step::UpgradeHeroSkill_ClickToShowSkillTree));
    EXPECT_FALSE(manager().CheckStepIsValid(Step::UpgradeHeroSkill_ClickToShowHeroDetails));
    // Rewinding to a step that was never closed forgets them all.
    manager().ResetStepCompletedToStep(4);
    EXPECT_TRUE(manager().StepsCompleted().empty());
    // Rewinding touches only the list of closed steps; tutorial 6 keeps running even with the list
    // empty.
    EXPECT_TRUE(manager().HaveTutInProgress(6));
}

}  // namespace
}  // namespace ramparion
