/*
 * Boots the game, starts battles through the home screen and runs the command-line forms on top of
 * that. The constructor registers the scenes, whose callbacks store the start-up task and the
 * preload object that Booted polls. Once booted, the Begin methods hand out a BattlePlay for the
 * caller to advance, while the Play methods wait for the home screen and step headless frames
 * themselves. RunCommand and RunCommandInWindow build an application and leave the run to a
 * BattleSequence.
 */
#include "app/BattleRunner.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "app/BattlePlay.h"
#include "app/BattleSequence.h"
#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "app/HeadlessFrame.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/GamePreload.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/EnumNames.h"
#include "engine/core/Application.h"
#include "engine/platform/Paths.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "framework/tutorial/TutorialHomeSteps.h"
#include "screens/home/BattleAutoUI.h"
#include "screens/home/BattleSpeedUI.h"
#include "screens/home/HomeUI.h"
#include "screens/home/PopupStartAuto.h"
#include "state/GD_MonsterWave.h"
#include "state/GD_Player.h"
#include "state/GD_Tutorial.h"

namespace ramparion::app {

namespace {

using Clock = std::chrono::steady_clock;

// Real time on a steady clock, so changes to the system clock do not disturb the boot limit; the
// waits during play use the application's game time instead.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The tutorials whose first steps the home screen spotlights.
void CompleteHomeTutorials() {
    const auto& steps = DatabaseConfigManager::Instance().TutorialStepSO;
    GD_Tutorial& progress = GD_Tutorial::Instance();
    auto complete = [&](TutorialStepEnum step) {
        // Progress is kept per tutorial, not per step, so each step is first mapped to its
        // tutorial. Steps that share one complete it once, because the next line skips what is
        // already completed.
        const int32_t tutorial = steps.GetById(static_cast<int32_t>(step)).TutorialId;
        if (!progress.Tutorials.at(tutorial).IsCompleted) progress.SetTutorialCompleted(tutorial);
    };
    complete(TutorialStepEnum::FirstFight_ClickBattleButton);
    for (TutorialStepEnum step : TutorialHomeSteps::kLaterSteps) complete(step);
}

}  // namespace

std::string BattleRunner::FormatLine(const BattleLine& line) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", line.seconds);
    return "battle wave=" + std::to_string(line.wave) +
           " result=" + std::string(NameOf(line.result)) + " seconds=" + seconds +
           " kills=" + std::to_string(line.kills) + " gold=" + std::to_string(line.gold) +
           " exp=" + std::to_string(line.exp);
}

std::string BattleRunner::FormatSummary(double simulatedSeconds, double wallSeconds) {
    char text[128];
    // A zero wall time prints x0 instead of dividing by zero. 120 simulated seconds in 1.5 real
    // ones give x80.
    const double ratio = wallSeconds > 0 ? simulatedSeconds / wallSeconds : 0;
    std::snprintf(text, sizeof text, "simulated %.1f s in %.2f s (x%.0f real time)",
                  simulatedSeconds, wallSeconds, ratio);
    return text;
}

// Both callbacks keep `this`, so the runner must stay alive and at the same address for as long as
// the application can open these scenes.
BattleRunner::BattleRunner(engine::Application& app) : app_(app) {
    RegisterGameScenes(
        app_, [this](engine::Task<void> pass) { startUp_ = std::move(pass); },
        [this](GamePreload& preload) {
            preload_ = &preload;
            // The tutorials are completed before the caller's hook, so the hook already sees the
            // changed progress.
            if (pastHomeTutorials) CompleteHomeTutorials();
            if (onGameScene) onGameScene(preload);
        });
}

void BattleRunner::Boot(double wallSeconds) {
    BeginBoot();
    for (;;) {
        // A frame comes before the first check, since the loading scene needs frames to get
        // anywhere.
        HeadlessFrame::Step(app_);
        if (Booted(wallSeconds)) return;
        // The start-up waits on background writes; give them the CPU.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void BattleRunner::BeginBoot() {
    bootFrom_ = Clock::now();
    // A finished task kept from an earlier boot would make Booted return true at once.
    scene_.reset();
    app_.scenes().LoadSceneNow(kLoadingScene);
}

bool BattleRunner::Booted(double wallSeconds) {
    // Two tasks are watched in turn: the loading scene's pass, of which only a failure matters
    // here, and then the game scene's start-up, which decides when the boot is over.
    if (startUp_ && startUp_->IsFaulted())
        throw std::runtime_error("start-up failed: " + startUp_->FaultMessage());
    // The game scene's task exists only after the preload has started, so it is picked up on the
    // first frame that has it and then kept.
    if (!scene_ && preload_ && preload_->started()) scene_ = *preload_->started();
    if (!scene_ || !scene_->IsCompleted()) {
        // The limit counts only while the start-up is unfinished; one that completes late, but
        // before this check, is still accepted.
        if (SecondsSince(bootFrom_) > wallSeconds)
            throw std::runtime_error("start-up did not finish");
        return false;
    }
    // Completion alone does not mean success, so a fault is looked for before the runner reports
    // the game as ready.
    if (scene_->IsFaulted())
        throw std::runtime_error("game scene start-up failed: " + scene_->FaultMessage());
    Unmeter();
    return true;
}

void BattleRunner::Unmeter() {
    GameAccessVariable& access = GameAccessVariable::Instance();
    // A scene without one of these buttons is accepted here; the missing button is simply passed
    // over.
    if (BattleSpeedUI* speed = access.BattleSpeedUI.get()) speed->x3Stock.SetUnmetered(true);
    if (BattleAutoUI* autoUi = access.BattleAutoUI.get()) autoUi->autoStock.SetUnmetered(true);
}

void BattleRunner::SwitchAutoOn() {
    BattleAutoUI* autoUi = GameAccessVariable::HasInstance()
                               ? GameAccessVariable::Instance().BattleAutoUI.get()
                               : nullptr;
    if (!autoUi) throw std::runtime_error("the game scene has no auto button");
    // With auto mode already on there is nothing to click, so calling this twice is harmless to
    // the mode.
    if (autoUi->IsAuto()) return;
    autoUi->OnBtnAutoClick();
    PopupStartAuto* popup = autoUi->startPopup();
    if (!popup) throw std::runtime_error("the auto button did not open its start popup");
    popup->OnBtnStartClick();
    // The Start click is not taken as proof; the mode itself is asked, so a refused start shows up
    // here and not as battles that fail to follow one another.
    if (!autoUi->IsAuto()) throw std::runtime_error("auto mode did not start");
}

// The reference belongs to the current game scene: fetch it again when needed and do not keep it
// across frames or scene changes.
GameManager& BattleRunner::gameManager() const {
    GameManager* gm = GameAccessVariable::HasInstance()
                          ? GameAccessVariable::Instance().GameManager.get()
                          : nullptr;
    if (!gm) throw std::runtime_error("the game scene has no battle manager");
    return *gm;
}

namespace {

ramparion::HomeUI& Home() {
    // The cast gives null both for an unset home screen and for one of another type, so both end
    // in the same error.
    auto* home = GameAccessVariable::HasInstance()
                     ? dynamic_cast<ramparion::HomeUI*>(GameAccessVariable::Instance().HomeUI.get())
                     : nullptr;
    if (!home) throw std::runtime_error("the game scene has no home screen");
    return *home;
}

bool Shown(const engine::Ref<engine::Button>& button) {
    // activeInHierarchy also covers the parents, so a button on a hidden panel does not count as
    // shown.
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

// What the button's click runs, refused as a player's tap would be when it is not shown.
void Click(const engine::Ref<engine::Button>& button, const char* what) {
    if (!Shown(button)) throw std::runtime_error(std::string("the ") + what + " is not shown");
    button->onClick().Invoke();
}

}  // namespace

bool BattleRunner::HomeScreenShown() const {
    if (!GameAccessVariable::HasInstance() || !GameAccessVariable::Instance().GameManager)
        return false;
    auto* home = dynamic_cast<ramparion::HomeUI*>(GameAccessVariable::Instance().HomeUI.get());
    // The button alone is not enough: BattlePlay's constructor throws unless the manager is Ready.
    // gameManager() cannot throw for a missing manager here, as that was ruled out above.
    return home && Shown(home->btnBattle) && gameManager().BattleState() == BattleState::Ready;
}

bool BattleRunner::AutoModeStartedABattle() const {
    // Without a scene the answer is a plain false, so AwaitHomeScreen can poll this while the
    // scene is absent.
    if (!GameAccessVariable::HasInstance()) return false;
    auto* home = dynamic_cast<ramparion::HomeUI*>(GameAccessVariable::Instance().HomeUI.get());
    return home && home->BattleStartedByAutoMode();
}

void BattleRunner::AwaitHomeScreen(double gameSeconds) {
    const double from = app_.time().time();
    // Tested before the first frame, so no frame is run when the home screen is already there. A
    // battle begun by auto mode also ends the wait, because the home screen need not show its
    // battle button then.
    while (!HomeScreenShown() && !AutoModeStartedABattle()) {
        if (app_.time().time() - from > gameSeconds)
            throw std::runtime_error("the home screen did not come back");
        HeadlessFrame::Step(app_);
    }
}

std::unique_ptr<BattlePlay> BattleRunner::BeginNormalBattle(float speed, double maxSeconds,
                                                            FrameHook eachFrame) {
    // The wave is read at the time of the call, so each call follows the progress the last battle
    // made.
    return BeginWave(GD_Player::Instance().CurrentWave, speed, maxSeconds, std::move(eachFrame));
}

std::unique_ptr<BattlePlay> BattleRunner::BeginWave(int32_t wave, float speed, double maxSeconds,
                                                    FrameHook eachFrame) {
    // The battle auto mode started is the one a click would have started.
    if (AutoModeStartedABattle() && gameManager().battleLevel == wave)
        return std::make_unique<BattlePlay>(app_, gameManager(), wave, maxSeconds,
                                            std::move(eachFrame));
    return std::make_unique<BattlePlay>(
        app_, gameManager(), wave, speed, maxSeconds, std::move(eachFrame), [this, wave] {
            // This runs inside BattlePlay's constructor, after the speed has been chosen.
            // Returning false makes the constructor throw; returning true while only the popup is
            // up leaves the play pending until the battle goes on.
            ramparion::HomeUI& home = Home();
            const int32_t current = GD_Player::Instance().CurrentWave;
            // With the player on wave 12, wave 12 goes through the battle button, wave 11 through
            // the replay button, and wave 7 has no button and is started directly. The two clicks
            // throw when their button is not shown.
            if (wave == current)
                Click(home.btnBattle, "battle button");
            else if (wave == current - 1)
                Click(home.btnReplay, "replay button");
            else
                home.StartBattle(wave, 0);
            // From wave 10 the offer comes first and the battle when it has run out.
            return gameManager().BattleState() == BattleState::GoingOn ||
                   home.waveSkipPopup() != nullptr;
        });
}

std::unique_ptr<BattlePlay> BattleRunner::BeginColonyBattle(int32_t colonyId, float speed,
                                                            double maxSeconds,
                                                            FrameHook eachFrame) {
    // The colony's id is passed as the level, so it is what the battle's line later prints as its
    // wave.
    return std::make_unique<BattlePlay>(
        app_, gameManager(), colonyId, speed, maxSeconds, std::move(eachFrame), [this, colonyId] {
            Home().SetUIForStartColonyBattle();
            gameManager().StartColonyBattle(colonyId);
            // There is no offer to wait for here: the battle must be going on at once, so such a
            // play is never pending.
            return gameManager().BattleState() == BattleState::GoingOn;
        });
}

BattleRunner::BattleLine BattleRunner::PlayNormalBattle(float speed, double maxSeconds,
                                                        const FrameHook& eachFrame) {
    // Without this wait, a battle asked for right after another could meet a manager that is not
    // Ready yet, and BattlePlay would throw.
    AwaitHomeScreen();
    return Play(BeginNormalBattle(speed, maxSeconds, eachFrame));
}

BattleRunner::BattleLine BattleRunner::PlayWave(int32_t wave, float speed, double maxSeconds,
                                                const FrameHook& eachFrame) {
    AwaitHomeScreen();
    return Play(BeginWave(wave, speed, maxSeconds, eachFrame));
}

BattleRunner::BattleLine BattleRunner::PlayColonyBattle(int32_t colonyId, float speed,
                                                        double maxSeconds,
                                                        const FrameHook& eachFrame) {
    AwaitHomeScreen();
    return Play(BeginColonyBattle(colonyId, speed, maxSeconds, eachFrame));
}

BattleRunner::BattleLine BattleRunner::Play(std::unique_ptr<BattlePlay> battle) {
    // The battle was started just before, so a frame runs before each Advance, as that method
    // expects. There is no limit here; BattlePlay's own time limit brings about the end.
    do {
        HeadlessFrame::Step(app_);
    } while (!battle->Advance());
    // The line is returned by value because the play is destroyed along with the parameter.
    return battle->line();
}

namespace {

// The application of a battle command; its save folder is set before it exists.
engine::ApplicationOptions CommandOptions(const CommandLine& cl, bool headless) {
    if (cl.dataDir) engine::SetDataDir(*cl.dataDir);
    engine::ApplicationOptions options;
    options.headless = headless;
    // Without a seed on the command line, the options keep their own default.
    if (cl.seed) options.seed = *cl.seed;
    return options;
}

}  // namespace

int BattleRunner::RunCommand(const CommandLine& cl, std::ostream& out, std::ostream& err,
                             const std::atomic<bool>* interrupted) {
    try {
        // Declared before the sequence, which refers to it, so that the sequence is destroyed
        // first.
        engine::Application app(CommandOptions(cl, true));
        // Headless, the screen is the picture's, so what follows units on screen is in place.
        app.Service<engine::CanvasSystem>().SetScreenSize(kScreenshotWidth, kScreenshotHeight);
        BattleSequence sequence(cl, app, out, err);
        return sequence.RunStepped(interrupted);
    } catch (const std::exception& e) {
        // The sequence reports failures of its own boot and battles and returns a status. What
        // arrives here was thrown elsewhere, for instance while building the application or
        // running a frame.
        err << "ramparion: " << e.what() << '\n';
        return 1;
    }
}

int BattleRunner::RunCommandInWindow(const CommandLine& cl, engine::FrontEnd& frontEnd,
                                     std::ostream& out, std::ostream& err,
                                     const std::atomic<bool>* interrupted) {
    // A screenshot never needs a window.
    if (cl.screenshot) return RunCommand(cl, out, err, interrupted);
    try {
        engine::Application app(CommandOptions(cl, false));
        BattleSequence sequence(cl, app, out, err);
        // The sequence has not begun yet, so when no window opens the same one can still run
        // headless from the start. The screen size is then set by hand, as in RunCommand.
        if (!frontEnd.OpenWindow(app, GameScreen::kWindowWidth, GameScreen::kWindowHeight,
                                 "Ramparion")) {
            err << "ramparion: " << frontEnd.lastError() << "; running headless\n" << std::flush;
            app.Service<engine::CanvasSystem>().SetScreenSize(kScreenshotWidth, kScreenshotHeight);
            return sequence.RunStepped(interrupted);
        }
        engine::CanvasSystem& ui = app.Service<engine::CanvasSystem>();
        ui.SetTextMeasurer(&frontEnd.textMeasurer());
        // The sink holds a reference to the local application, while the front end belongs to the
        // caller and outlives it.
        frontEnd.SetPointerSink([&app](const engine::WindowPointerEvent& e) {
            app.Service<engine::EventSystem>().Feed(e);
        });
        const int status = sequence.RunInWindow(frontEnd, interrupted);
        // Both links are cut before the window closes and the application is destroyed, so neither
        // side is left pointing at the other.
        ui.SetTextMeasurer(nullptr);
        frontEnd.SetPointerSink({});
        frontEnd.CloseWindow();
        return status;
    } catch (const std::exception& e) {
        err << "ramparion: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace ramparion::app
