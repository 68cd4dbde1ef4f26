// The skill buttons over the line-up of a booted new game: taps through the real hit test, the
// aim on the battlefield, the automatic casts, the first fight's step, and a picture of it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BattlePlay.h"
#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/StatsModule.h"
#include "battle/managers/BaseCharacterManager.h"
#include "battle/monsters/MonsterController.h"
#include "battle/skills/SkillManagerModule.h"
#include "battle/skills/areas/BaseTargetSelectSkill.h"
#include "battle/skills/indicators/LineMissile.h"
#include "battle/spawning/MonsterSpawner.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/indicators/SpellIndicatorManager.h"
#include "engine/render/Camera.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "screens/home/BattleAutoUI.h"
#include "screens/home/BattleHud.h"
#include "screens/home/BattleSpeedUI.h"
#include "screens/home/CharacterUseSkillManager.h"
#include "state/GD_Castle.h"
#include "state/GD_Character.h"
#include "state/GD_Tutorial.h"

namespace ramparion::app {
namespace {

using CT = Define::CharacterType;
using AT = Define::SkillActivateType;

// The canvas and the rendered pictures share this size, so a screen point from the camera or a
// layout rectangle addresses the same pixel in a picture. The height also turns y-up points into
// picture rows.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Each line pairs a character id with the id of the skill the tests give it through Field.
constexpr int32_t kNinjian = 17, kAssassinSlash = 91;
constexpr int32_t kEarthMage = 5, kRockieBall = 25;
constexpr int32_t kFireMage = 6, kMeteor = 30;
constexpr int32_t kOrcShaman = 13, kBrainless = 44;
constexpr int32_t kPaladin = 23, kHammerSlash = 105;

// Boots a game with an empty line-up and gives tests the tools to fill it, start a battle and step
// it. The usual order is Field for each character, then Begin, then ButtonOf to reach the buttons,
// because they exist only during a battle. Waiting goes through StepUntil, which drives the
// application and the battle together.
class SkillButtonsTest : public ::testing::Test {
  protected:
    // Past the home tutorials, unless the test is about the first fight's: theirs would
    // spotlight Battle over the line-up and after each battle.
    explicit SkillButtonsTest(bool pastHomeTutorials = true) {
        // Seeded before the boot, so random draws from this generator follow the same sequence in
        // each test.
        engine::Random::Default().SetSeed(7);
        engine::CanvasSystem::Current().SetScreenSize(kWidth, kHeight);
        // Has to be set before Boot, which is the call it is meant to influence.
        runner.pastHomeTutorials = pastHomeTutorials;
        runner.Boot();
        ClearLineUp();
    }
    ~SkillButtonsTest() override { app.workers().WaitIdle(); }

    GameManager& gm() { return runner.gameManager(); }
    CharacterUseSkillManager* skills() {
        return GameAccessVariable::Instance().CharacterUseSkillManager.get();
    }
    float timeScale() { return app.time().timeScale(); }

    // Nobody on a place, so each test fields exactly its own characters.
    void ClearLineUp() {
        GD_Character& owned = GD_Character::Instance();
        // Each record is copied, so its id, type and place stay as read while the calls below
        // change the stored line-up.
        for (GameData::Character record : owned.Characters) {
            if (record.Place <= 0) continue;
            if (record.Type != CT::Hero && record.Type != CT::Leader && record.Type != CT::Tower)
                continue;
            // The map and the stored line-up are cleared separately: the unit is taken off only if
            // one stands on the place, while the stored record is cleared either way.
            if (gm().GetCharacterManager(record.Type)->GetCharacterInPlace(record.Place))
                gm().GetCharacterManager(record.Type)->TakeOff(record.Id, record.Place);
            owned.TakeOff(record.Id, record.Type);
        }
    }
    // Owns the character with exactly these skills and puts it on the place, as the character
    // screens do: the stored line-up first, then the unit on the map.
    BaseCharacterController* Field(int32_t id, CT type, int32_t place,
                                   const std::vector<int32_t>& skillIds) {
        GD_Character& owned = GD_Character::Instance();
        // Unlocks only a character not yet owned, but replaces the skills every time, so fielding
        // one again leaves no earlier skills behind.
        if (!owned.Find(id)) owned.Unlock(id, type);
        owned.Find(id)->Skills = skillIds;
        // Replaces the list of unlocked leader places with place 1 alone, so a leader can be
        // fielded only there.
        if (type == CT::Leader) GD_Castle::Instance().LeaderPlacesUnlocked = {1};
        owned.Equip(id, type, place);
        BaseCharacterManager& manager = *gm().GetCharacterManager(type);
        engine::Task<void> equip = manager.Equip(id, place);
        // Equipping is a task that finishes over later frames, so the application is stepped until
        // it is done, for at most 120 frames.
        for (int i = 0; i < 120 && !equip.IsCompleted(); ++i) app.Step();
        // Reported with EXPECT and ADD_FAILURE because the ASSERT macros return without a value
        // and cannot be used in a method that returns a pointer. After a failure the result may be
        // null.
        EXPECT_TRUE(equip.IsCompleted());
        if (equip.IsFaulted()) ADD_FAILURE() << equip.FaultMessage();
        return manager.GetCharacterInPlace(place);
    }

    void Begin() {
        battle = runner.BeginNormalBattle(1);
        app.Step();
    }
    // Checks the condition before each step and once more after the last, so a condition that
    // already holds costs no frame. Returns false when the frames run out. With a condition that
    // is always false it is a plain wait, as in the 90-frame waits for the camera.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            app.Step();
            if (battle) battle->Advance();
        }
        return done();
    }
    // Battle seconds at the current speed.
    void StepBattleSeconds(double s) {
        // Measured on the application's clock rather than in frames, so the number of steps
        // follows the game speed. The limit of 36000 frames ends the wait even if that clock
        // stands still.
        const double until = app.time().time() + s;
        StepUntil([&] { return app.time().time() >= until; }, 60 * 600);
    }
    // Builds a new list of plain pointers on each call. They own nothing, so they are for use at
    // once or for a monster known to stay alive.
    std::vector<MonsterController*> Monsters() {
        std::vector<MonsterController*> alive;
        for (const auto& m : gm().MonsterSpawner()->AliveMonsters())
            if (m) alive.push_back(m.get());
        return alive;
    }
    // Monsters on the field that the defenders cannot kill.
    bool HardenedMonsters(size_t count) {
        // The condition restores the health of all living monsters each time it runs, so the field
        // fills up instead of being cleared. Once it returns, monsters that spawn later keep their
        // normal health.
        return StepUntil(
            [&] {
                for (MonsterController* m : Monsters()) m->StatsModule()->SetHP(1e9f);
                return Monsters().size() >= count;
            },
            60 * 60);
    }
    // Returns null between battles, for a character without a button and for one that has died,
    // since an emptied slot is skipped.
    CharacterUseSkillButton* ButtonOf(int32_t characterId) {
        if (!skills()->characterUseSkillButtons) return nullptr;
        for (const auto& b : *skills()->characterUseSkillButtons)
            if (b && b->characterId == characterId) return b.get();
        return nullptr;
    }
    // A tap through the real hit test, then the game button's one-click lock runs out.
    void Tap(engine::GameObject* node) {
        driver.Tap(node);
        // Steps the application alone, without advancing the battle helper, but game time still
        // passes: each tap uses 0.12 s of a running countdown.
        app.StepSeconds(0.12);
    }
    engine::Vector2 ScreenOf(engine::Vector3 world) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector3 GroundUnder(engine::Vector2 screen) {
        // The screen point must lie over the ground, because the result is dereferenced without a
        // check.
        return *engine::Camera::main()->ScreenPointToGround(screen);
    }
    engine::SpellIndicatorManager* indicators() {
        return skills()->selectToCastSkill->spellIndicators.get();
    }

    // Members are destroyed in reverse order, so the battle goes first, then the driver and runner
    // that refer to the application, then the application, and the save folder with its singleton
    // reset last.
    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
    engine::UiTestDriver driver{app};
    std::unique_ptr<BattlePlay> battle;
};

TEST_F(SkillButtonsTest, ButtonsGoOverCastersOnlyAndLeaveWithTheBattle) {
    Field(kNinjian, CT::Hero, 1, {kAssassinSlash});
    Field(kOrcShaman, CT::Hero, 3, {kBrainless});
    // A hero with only passive skills gets no button and no slot.
    Field(2, CT::Hero, 2, {12});
    EXPECT_FALSE(skills()->characterUseSkillButtons) << "no buttons between battles";
    Begin();
    ASSERT_TRUE(skills()->characterUseSkillButtons);
    // Three heroes are fielded but only two slots exist, so the passive one does not even leave an
    // empty slot.
    EXPECT_EQ(skills()->characterUseSkillButtons->size(), 2u);
    CharacterUseSkillButton* slash = ButtonOf(kNinjian);
    CharacterUseSkillButton* brainless = ButtonOf(kOrcShaman);
    ASSERT_NE(slash, nullptr);
    ASSERT_NE(brainless, nullptr);
    EXPECT_EQ(slash->skillActivateType, AT::Active);
    EXPECT_EQ(slash->skillId, kAssassinSlash);
    EXPECT_EQ(brainless->skillActivateType, AT::AutoActive);

    // Over its character once the camera has settled on the battle view.
    StepUntil([] { return false; }, 90);
    // The rectangles read below are only current once the layout has been brought up to date with
    // the camera's last move.
    engine::CanvasSystem::Current().UpdateLayout();
    const engine::Vector2 at = ScreenOf(slash->CharacterTransform()->position());
    const engine::Rect rect = engine::RectTransform::Of(slash->gameObject())->WorldRect();
    EXPECT_NEAR(rect.center().x, at.x, 1.0f);
    EXPECT_NEAR(rect.center().y, at.y, 1.0f);
    const engine::Rect bar =
        engine::RectTransform::Of(slash->skillBarUI->gameObject())->WorldRect();
    // Screen coordinates grow upwards, so a larger y means higher on the screen.
    EXPECT_GT(bar.center().y, rect.yMax()) << "the countdown bar above the button";

    // A death takes its button away at once; the other keeps its slot.
    const size_t shamanSlot = skills()->Button(0) == brainless ? 0 : 1;
    // Taken before the kill, because the button that leads to the character is gone afterwards.
    BaseCharacterController* ninjian = slash->characterController.get();
    ninjian->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    EXPECT_EQ(ButtonOf(kNinjian), nullptr);
    EXPECT_EQ(skills()->Button(shamanSlot), brainless);
    // The count stays at 2: the dead hero's slot is emptied but not removed, so the other button's
    // index does not shift.
    EXPECT_EQ(skills()->characterUseSkillButtons->size(), 2u);

    battle->GiveUp();
    app.Step();
    EXPECT_FALSE(skills()->characterUseSkillButtons);
    EXPECT_TRUE(app.world().FindAll<CharacterUseSkillButton>(true).empty());
}

TEST_F(SkillButtonsTest, ADirectSkillCastsOnATapAndCountsDownOnBattleTime) {
    Field(kNinjian, CT::Hero, 1, {kAssassinSlash});
    Begin();
    // The slash needs a target, and the target must survive two casts for its health to be
    // compared.
    ASSERT_TRUE(HardenedMonsters(1));
    CharacterUseSkillButton* button = ButtonOf(kNinjian);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(driver.WhyNotTappable(button->gameObject()), "");
    MonsterController* monster = Monsters().front();
    const float hp = monster->StatsModule()->HP();

    Tap(button->gameObject());
    EXPECT_LT(monster->StatsModule()->HP(), hp) << "the slash hits every monster";
    EXPECT_TRUE(button->isCountdowning);
    const float countdown = button->GetSkillCountdown();
    ASSERT_GT(countdown, 1.0f);
    EXPECT_EQ(button->skillBarUI->GetFillCorlor(), button->colorRed);
    // The bar shows the share of the countdown that has passed, from 0 just after the cast to 1
    // when ready.
    EXPECT_LT(button->skillBarUI->GetCurrentSliderValue(), 0.1f);

    // A tap during the countdown casts nothing.
    const float afterCast = monster->StatsModule()->HP();
    Tap(button->gameObject());
    // Near 1e9 neighbouring floats are 64 apart and EXPECT_FLOAT_EQ accepts four such steps, so a
    // change of up to about 256 health still counts as equal here.
    EXPECT_FLOAT_EQ(monster->StatsModule()->HP(), afterCast);

    // Paused, the countdown stands still.
    GameAccessVariable::Instance().BattleSpeedUI->PauseGameSpeed();
    const float frozen = button->skillBarUI->GetCurrentSliderValue();
    // Frames keep running for a second while the game speed is paused, so a countdown that ran on
    // real time would move the bar.
    app.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(button->skillBarUI->GetCurrentSliderValue(), frozen);
    GameAccessVariable::Instance().BattleSpeedUI->ResumeGameSpeed();

    StepBattleSeconds(countdown / 2);
    // The two taps already used about 0.24 s, which the tolerance covers: with a 10 s countdown
    // the bar would stand near (0.24 + 5) / 10 = 0.52.
    EXPECT_NEAR(button->skillBarUI->GetCurrentSliderValue(), 0.5f, 0.1f);
    EXPECT_TRUE(button->isCountdowning);
    // Waits for the second half and a little more, so that small timing differences cannot leave
    // the countdown unfinished.
    StepBattleSeconds(countdown / 2 + 0.3);
    EXPECT_FALSE(button->isCountdowning);
    EXPECT_FLOAT_EQ(button->skillBarUI->GetCurrentSliderValue(), 1);
    EXPECT_EQ(button->skillBarUI->GetFillCorlor(), button->colorOrigin);
    EXPECT_FALSE(button->autoCasting()) << "out of auto mode it waits for a tap";
    Tap(button->gameObject());
    EXPECT_LT(monster->StatsModule()->HP(), afterCast);
    battle->GiveUp();
}

// One round of the aiming test: who casts, which skill, and the name under which its indicator is
// looked up.
struct AimCase {
    int32_t character;
    int32_t skill;
    const char* indicator;
};

// Runs the same press, move and release for an indicator that marks a point and for one that marks
// a line. Each round plays a battle of its own on place 1, so the line-up is cleared first and the
// battle given up at the end.
TEST_F(SkillButtonsTest, AnAimedSkillFreezesTheBattleFollowsThePointerAndLandsAtTheRelease) {
    for (const AimCase& c :
         {AimCase{kFireMage, kMeteor, "Point"}, AimCase{kEarthMage, kRockieBall, "Line Missile"}}) {
        SCOPED_TRACE(c.indicator);
        ClearLineUp();
        BaseCharacterController* caster = Field(c.character, CT::Hero, 1, {c.skill});
        ASSERT_NE(caster, nullptr);
        Begin();
        StepUntil([] { return false; }, 90);
        CharacterUseSkillButton* button = ButtonOf(c.character);
        ASSERT_NE(button, nullptr);
        // The cast gives access to the stored target position and yields null if the skill is not
        // one that takes a target.
        auto* skill = dynamic_cast<BaseTargetSelectSkill*>(
            caster->SkillManagerModule()->FindSkill(static_cast<Define::CharacterSkill>(c.skill)));
        ASSERT_NE(skill, nullptr);
        const float radius = button->GetRadiusForAim();
        ASSERT_GT(radius, 0);

        Tap(button->gameObject());
        EXPECT_FLOAT_EQ(timeScale(), 0) << "the battle waits for the pick";
        EXPECT_TRUE(skills()->selectToCastSkill->IsUsing);
        // The tap only starts the aiming. The countdown begins with the release, which is checked
        // at the end of the round.
        EXPECT_FALSE(button->isCountdowning);
        engine::SpellIndicator* indicator = indicators()->GetSpellIndicator(c.indicator);
        ASSERT_NE(indicator, nullptr);
        EXPECT_FALSE(indicator->gameObject()->activeSelf()) << "shown from the press on";

        // Both points are given on the ground and projected to the screen, so the pointer moves 3
        // units sideways and 4 units in depth whatever the camera's view.
        const engine::Vector2 from = ScreenOf({11, 0, 42});
        const engine::Vector2 to = ScreenOf({14, 0, 46});
        driver.Press(from);
        EXPECT_TRUE(indicator->gameObject()->activeSelf());
        EXPECT_EQ(indicators()->CurrentSpellIndicator(), indicator);
        // Null for the point indicator, which is how the checks below tell the two kinds apart.
        const auto* line = dynamic_cast<LineMissile*>(indicator);
        // A point indicator follows the pointer in x and z, a line only in x. Between the two
        // pointer positions the point goes from about (11, 42) to (14, 46), while the line moves
        // to x = 14 and keeps its z at a fixed distance ahead of the castle.
        auto expectAt = [&](engine::Vector2 screen) {
            const engine::Vector3 ground = GroundUnder(screen);
            const engine::Vector3 at = indicator->transform().position();
            EXPECT_NEAR(at.x, ground.x, 0.05f);
            if (line) {
                EXPECT_NEAR(at.z, line->castlePosition().z + LineMissile::kAheadOfCastle, 0.01f);
            } else {
                EXPECT_NEAR(at.z, ground.z, 0.05f);
            }
        };
        expectAt(from);
        if (line) {
            EXPECT_FLOAT_EQ(indicator->transform().localScale().z, 30);
            EXPECT_NEAR(line->WorldWidth(), 2 * radius, 1e-4f) << "as wide as the strike";
        } else {
            EXPECT_FLOAT_EQ(indicator->transform().localScale().x, 2 * radius);
        }
        driver.MoveTo(to);
        // The move is checked after a frame, unlike the press and the release, whose effects are
        // expected as soon as the call returns.
        app.Step();
        expectAt(to);
        EXPECT_FLOAT_EQ(timeScale(), 0);

        driver.Release(to);
        EXPECT_FALSE(indicator->gameObject()->activeSelf());
        EXPECT_FALSE(skills()->selectToCastSkill->IsUsing);
        EXPECT_FLOAT_EQ(timeScale(), 1) << "back to the chosen speed";
        ASSERT_TRUE(skill->TargetPosition.has_value());
        // Only x is compared, because it is the one coordinate that both kinds of indicator take
        // from the pointer.
        EXPECT_NEAR(skill->TargetPosition->x, GroundUnder(to).x, 0.05f);
        EXPECT_TRUE(button->isCountdowning);
        battle->GiveUp();
        app.Step();
    }
}

TEST_F(SkillButtonsTest, ATapIsIgnoredWhileAnotherButtonPicks) {
    Field(kFireMage, CT::Hero, 1, {kMeteor});
    Field(kNinjian, CT::Hero, 3, {kAssassinSlash});
    Begin();
    ASSERT_TRUE(HardenedMonsters(1));
    CharacterUseSkillButton* meteor = ButtonOf(kFireMage);
    CharacterUseSkillButton* slash = ButtonOf(kNinjian);
    ASSERT_TRUE(meteor && slash);
    Tap(meteor->gameObject());
    ASSERT_TRUE(skills()->selectToCastSkill->IsUsing);
    // The surface lies over every button; the button itself refuses too.
    EXPECT_NE(driver.WhyNotTappable(slash->gameObject()), "");
    // Called directly to get past the hit test, so the refusal has to come from the button's own
    // check.
    slash->OnClick();
    EXPECT_FALSE(slash->isCountdowning);
    // Given up with the pick still open, so the end of the battle has to close the pick and also
    // restore the speed that it had set to zero.
    battle->GiveUp();
    app.Step();
    EXPECT_FALSE(skills()->selectToCastSkill->IsUsing) << "the battle's end clears the pick";
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(SkillButtonsTest, AnAutoActiveButtonIgnoresTapsAndCastsAfterItsWait) {
    Field(kOrcShaman, CT::Hero, 1, {kBrainless});
    Begin();
    CharacterUseSkillButton* button = ButtonOf(kOrcShaman);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(driver.WhyNotTappable(button->gameObject()), "") << "nothing there takes taps";
    // Taps the spot rather than the object, so whatever lies there receives the touch. The direct
    // call to OnClick below then covers the button's own refusal.
    driver.TapAt(driver.CenterOf(button->gameObject()));
    EXPECT_FALSE(button->isCountdowning);
    button->OnClick();
    EXPECT_FALSE(button->isCountdowning);
    // Brainless waits for enough monsters, then at most 3 s of battle time.
    ASSERT_TRUE(HardenedMonsters(5));
    SkillManagerModule& module = *button->characterController->SkillManagerModule();
    // Waits first for the skill to become castable, so the time measured from here covers only the
    // wait before the cast and not the time monsters need to arrive.
    ASSERT_TRUE(StepUntil([&] { return module.CanCastSkillNow(AT::AutoActive); }, 600));
    const double from = app.time().time();
    ASSERT_TRUE(StepUntil([&] { return button->isCountdowning; }, 60 * 4));
    // The extra 0.1 s allows for the countdown being noticed only at a frame's end.
    EXPECT_LE(app.time().time() - from, 3.0 + 0.1);
    EXPECT_EQ(button->skillBarUI->GetFillCorlor(), button->colorRed);
    battle->GiveUp();
}

TEST_F(SkillButtonsTest, AutoModeCastsActiveSkillsByItself) {
    Field(kNinjian, CT::Hero, 1, {kAssassinSlash});
    Field(kFireMage, CT::Hero, 3, {kMeteor});
    // Switched on before the battle, so both buttons are expected to be in auto mode from the
    // start.
    runner.SwitchAutoOn();
    Begin();
    CharacterUseSkillButton* slash = ButtonOf(kNinjian);
    CharacterUseSkillButton* meteor = ButtonOf(kFireMage);
    ASSERT_TRUE(slash && meteor);
    EXPECT_TRUE(slash->autoCasting());
    EXPECT_TRUE(meteor->autoCasting());
    slash->OnClick();
    EXPECT_FALSE(slash->isCountdowning) << "a tap does nothing in auto mode";
    ASSERT_TRUE(HardenedMonsters(3));
    // Both countdowns must be running at the same moment. Neither button was tapped successfully,
    // so both casts came from auto mode.
    ASSERT_TRUE(
        StepUntil([&] { return slash->isCountdowning && meteor->isCountdowning; }, 60 * 60));
    auto* skill = dynamic_cast<BaseTargetSelectSkill*>(
        meteor->characterController->SkillManagerModule()->FindSkill(
            static_cast<Define::CharacterSkill>(kMeteor)));
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->TargetPosition.has_value()) << "cast at the point it searched";

    // Off during a countdown: the end of the countdown waits for a tap.
    GameAccessVariable::Instance().BattleAutoUI->StopAuto();
    // A full countdown counted from now outlasts whatever is left of the running one. With auto
    // mode still on, a new cast could follow and the button would be counting down again.
    StepBattleSeconds(slash->GetSkillCountdown() + 0.3);
    EXPECT_FALSE(slash->isCountdowning);
    EXPECT_FALSE(slash->autoCasting());
    battle->GiveUp();
}

// Keeps the home tutorials that the base fixture skips, so the battle starts through the
// tutorial's spotlight. Characters must be fielded before BeginFirstFight, because that call
// starts the battle.
class FirstFightStep : public SkillButtonsTest {
  protected:
    static constexpr const char* kSpotlight =
        "PopupWrapper(Clone)/ContentWrap/TutorialUIMask(Clone)/BtnClose";
    FirstFightStep() : SkillButtonsTest(false) {}
    // A new game's first fight: once the loading bar has gone the home screen spotlights Battle,
    // and the tap through the spotlight starts the battle.
    void BeginFirstFight() {
        TutorialManager& tutorials = TutorialManager::Instance();
        // These ASSERT macros leave only this method when they fail, and the calling test carries
        // on.
        ASSERT_TRUE(StepUntil([&] { return tutorials.CurrentStep().has_value(); }, 60));
        ASSERT_EQ(tutorials.CurrentStep()->StepId,
                  static_cast<int32_t>(TutorialStepEnum::FirstFight_ClickBattleButton));
        // The callback taps the spotlight and reports whether the battle is going on, so the fight
        // begins by the player's route instead of through Begin.
        battle =
            std::make_unique<BattlePlay>(app, gm(), 1, 1.0f, 600, BattlePlay::FrameHook{}, [&] {
                driver.Tap(kSpotlight);
                return gm().BattleState() == BattleState::GoingOn;
            });
        // The tutorial as a whole stays in progress although none of its steps is showing, which
        // leaves room for the step that comes during the fight.
        ASSERT_TRUE(tutorials.HaveTutInProgress(1));
        ASSERT_FALSE(tutorials.CurrentStep().has_value()) << "Battle's step closed with the tap";
    }
};

TEST_F(FirstFightStep, SpotlightsTheSecondButtonAfterTwoSecondsAndPausesTheBattle) {
    Field(kNinjian, CT::Hero, 1, {kAssassinSlash});
    Field(kFireMage, CT::Hero, 3, {kMeteor});
    BeginFirstFight();
    TutorialManager& tutorials = TutorialManager::Instance();
    const double start = app.time().time();
    // Stops just short of two seconds to show that nothing appears early. The wait after it allows
    // 30 more frames, and the measured time must lie between 1.95 and 2.05 s.
    StepBattleSeconds(1.9);
    EXPECT_FALSE(tutorials.CurrentStep().has_value());
    ASSERT_TRUE(StepUntil([&] { return tutorials.CurrentStep().has_value(); }, 30));
    EXPECT_NEAR(app.time().time() - start, 2.0, 0.05);
    EXPECT_EQ(tutorials.CurrentStep()->StepId,
              static_cast<int32_t>(TutorialStepEnum::FirstFight_TapToUseSkill));
    auto* builder = dynamic_cast<TutorialFocusButtonBuilder*>(
        tutorials.CurrentStep()->TutorialStepShowing.get());
    ASSERT_NE(builder, nullptr);
    // Slots count from 0, so index 1 is the second button, and at least two casters have to be
    // fielded for this step.
    EXPECT_EQ(builder->button(), skills()->Button(1)->button.get()) << "slot 1";
    EXPECT_FLOAT_EQ(timeScale(), 0);
    tutorials.ForceCompleteAllTutorialUI();
    app.Step();
    EXPECT_FLOAT_EQ(timeScale(), 1) << "resumed when the step goes";
    battle->GiveUp();
    // Giving up is enough to complete the tutorial; the fight does not have to be won.
    EXPECT_TRUE(GD_Tutorial::Instance().Tutorials.at(1).IsCompleted);
}

TEST_F(FirstFightStep, WithOneButtonTheStepIsLeftOutAndTheFightStillCompletes) {
    Field(kNinjian, CT::Hero, 1, {kAssassinSlash});
    BeginFirstFight();
    // Goes past the two-second mark at which the step would show. The only button is in slot 0, so
    // there is no second one to point at.
    StepBattleSeconds(2.5);
    EXPECT_FALSE(TutorialManager::Instance().CurrentStep().has_value());
    EXPECT_FLOAT_EQ(timeScale(), 1);
    battle->GiveUp();
    EXPECT_TRUE(GD_Tutorial::Instance().Tutorials.at(1).IsCompleted);
}

// Takes two pictures of the same frozen battle, one before the press and one while the pointer is
// held down, so a difference between them on the field comes from the aim.
TEST_F(SkillButtonsTest, PictureOfABattleFrameShowsTheButtonsAndTheAim) {
    Field(kFireMage, CT::Hero, 1, {kMeteor});
    Field(kPaladin, CT::Leader, 1, {kHammerSlash});
    Begin();
    StepUntil([] { return false; }, 90);
    CharacterUseSkillButton* meteor = ButtonOf(kFireMage);
    CharacterUseSkillButton* hammer = ButtonOf(kPaladin);
    ASSERT_TRUE(meteor && hammer);
    Tap(hammer->gameObject());
    ASSERT_TRUE(hammer->isCountdowning);
    // Has to come before the meteor's tap, which stops battle time. At a tenth full, the bar is
    // red at its left end and still dark at its right, and both ends are sampled below.
    ASSERT_TRUE(
        StepUntil([&] { return hammer->skillBarUI->GetCurrentSliderValue() >= 0.1f; }, 60 * 60));
    Tap(meteor->gameObject());
    ASSERT_FLOAT_EQ(timeScale(), 0) << "nothing moves between the two pictures";

    // Screen points are y-up; the picture's rows go down.
    struct Picture {
        // Owned by the picture and freed with it; SDL_FreeSurface accepts null, so a render that
        // failed early is no problem.
        SDL_Surface* rgba = nullptr;
        ~Picture() { SDL_FreeSurface(rgba); }
        engine::Color At(engine::Vector2 at) const {
            // Flips the row: y = 0 becomes row 1079, the bottom one, and y = 1079 becomes row 0.
            // The point must lie inside the picture, as nothing is clamped.
            const int x = static_cast<int>(at.x), y = kHeight - 1 - static_cast<int>(at.y);
            const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + 4 * x;
            return engine::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
        }
    };
    // Fills a picture passed by reference because ASSERT needs a function that returns nothing.
    auto render = [&](const char* name, Picture& picture) {
        engine::CanvasSystem::Current().UpdateLayout();
        const std::filesystem::path png = save.dir() / name;
        engine::FrontEnd frontEnd;
        ASSERT_TRUE(frontEnd.RenderToPng(app, png.string(), kWidth, kHeight))
            << frontEnd.lastError();
        SDL_Surface* raw = IMG_Load(png.string().c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        // Converted so that each pixel is four bytes in the order red, green, blue, alpha, which
        // the reading in At relies on.
        picture.rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(picture.rgba, nullptr);
    };
    Picture before, aiming;
    render("before.png", before);
    const engine::Vector3 aim{12.4f, 0, 45};
    driver.Press(ScreenOf(aim));
    // The pointer is still pressed here and is released only after all samples are compared, since
    // the release would hide the indicator.
    render("aiming.png", aiming);

    // A tolerance of 0.03 allows about 7 of 255 levels per channel for rounding and blending.
    auto expectColour = [&](engine::Color got, engine::Color want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 0.03f) << what;
        EXPECT_NEAR(got.g, want.g, 0.03f) << what;
        EXPECT_NEAR(got.b, want.b, 0.03f) << what;
    };
    auto rectOf = [](engine::GameObject* go) { return engine::RectTransform::Of(go)->WorldRect(); };
    const engine::Rect button = rectOf(meteor->gameObject());
    // Sampled 6 pixels in from the corner, which keeps clear of the edge and of whatever is drawn
    // in the middle.
    expectColour(aiming.At({button.xMin() + 6, button.yMin() + 6}), BattleHud::kSkillButton,
                 "the meteor's button");
    const engine::Rect bar = rectOf(meteor->skillBarUI->gameObject());
    expectColour(aiming.At(bar.center()), BattleHud::kSkillBar, "a full bar in its own colour");
    const engine::Rect counting = rectOf(hammer->skillBarUI->gameObject());
    expectColour(aiming.At({counting.xMin() + 3, counting.center().y}),
                 CharacterUseSkillButton::kColorRed, "a countdown fills in its own colour");
    const engine::Color empty = aiming.At({counting.xMax() - 3, counting.center().y});
    EXPECT_LT(empty.r + empty.g + empty.b, 1.0f) << "the rest of that bar is dark";

    // The disc under the pointer tints the field red; away from it nothing changed.
    const engine::Vector2 inDisc = ScreenOf(aim + engine::Vector3{0.8f, 0, 0});
    const engine::Vector2 farOff = ScreenOf(aim + engine::Vector3{0, 0, 6});
    const engine::Color was = before.At(inDisc), is = aiming.At(inDisc);
    // Compares red minus blue, so a mere change in brightness does not count as a tint: if the
    // ground had 0.4 and 0.3 before, the difference must grow from 0.1 to more than 0.3.
    EXPECT_GT(is.r - is.b, was.r - was.b + 0.2f) << "the aiming disc shows";
    expectColour(aiming.At(farOff), before.At(farOff), "the field beyond the disc");
    driver.Release(ScreenOf(aim));
    battle->GiveUp();
}

}  // namespace
}  // namespace ramparion::app
