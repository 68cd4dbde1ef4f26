#include "app/BattleSequence.h"

#include <exception>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "app/BattlePlay.h"
#include "app/CommandLine.h"
#include "app/HeadlessFrame.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "engine/render/FrontEnd.h"
#include "screens/home/BattleSpeedUI.h"

namespace ramparion::app {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

BattleSequence::BattleSequence(const CommandLine& cl, engine::Application& app, std::ostream& out,
                               std::ostream& err)
    : cl_(cl), app_(app), out_(out), err_(err), runner_(app) {}

BattleSequence::~BattleSequence() = default;

void BattleSequence::Begin() {
    if (phase_ != Phase::Idle) return;
    phase_ = Phase::Booting;
    try {
        runner_.BeginBoot();
    } catch (const std::exception& e) {
        Fail(e);
    }
}

bool BattleSequence::Advance() {
    if (phase_ == Phase::Idle || phase_ == Phase::Done) return phase_ != Phase::Done;
    try {
        if (battle_) battle_->Advance();
        Settle();
    } catch (const std::exception& e) {
        Fail(e);
    }
    return phase_ != Phase::Done;
}

void BattleSequence::Stop() {
    if (stopping_ || phase_ == Phase::Done) return;
    stopping_ = true;
    if (phase_ == Phase::Idle) {
        Finish();
        return;
    }
    try {
        if (battle_ && !battle_->over()) {
            GameManager& gm = runner_.gameManager();
            const bool goingOn = gm.BattleState() == BattleState::GoingOn;
            battle_->GiveUp();
            // A window closed during a battle has it stored as interrupted; it has now ended
            // as a give-up and must not be reported again at the next start.
            if (goingOn && app_.quitRequested())
                engine::Preferences::Instance().SetString(GameManager::GameClosedKey, "");
        }
        Settle();
    } catch (const std::exception& e) {
        Fail(e);
    }
}

void BattleSequence::Settle() {
    if (phase_ == Phase::Booting) {
        if (!runner_.Booted()) return;
        phase_ = Phase::Battles;
        // The battles follow one another in auto mode, switched on as a player would.
        runner_.SwitchAutoOn();
        simulatedFrom_ = app_.time().time();
        wallFrom_ = Clock::now();
    }
    if (phase_ != Phase::Battles) return;
    for (;;) {
        if (battle_) {
            if (!battle_->over()) return;
            out_ << BattleRunner::FormatLine(battle_->line()) << '\n' << std::flush;
            battle_.reset();
            ++played_;
        }
        if (stopping_ || played_ >= cl_.battles.value_or(0)) break;
        double maxSeconds = BattleRunner::kDefaultMaxBattleSeconds;
        if (cl_.seconds) {
            if (Elapsed() >= *cl_.seconds) break;
            maxSeconds = *cl_.seconds - Elapsed();
        }
        // A player clicks Battle once the banner has gone and the home screen is back.
        if (!runner_.HomeScreenShown()) {
            if (!homeWaitFrom_) homeWaitFrom_ = app_.time().time();
            if (app_.time().time() - *homeWaitFrom_ > BattleRunner::kHomeScreenWaitSeconds)
                throw std::runtime_error("the home screen did not come back");
            return;
        }
        homeWaitFrom_.reset();
        // --seconds bounds the battles' game time; the screenshot shows that moment, or the
        // end of the last battle.
        // --speed is chosen for the first battle; later ones keep what the button then shows,
        // so a player's click in the window holds.
        float speed = cl_.speed.value_or(1.0f);
        if (played_ > 0)
            if (const BattleSpeedUI* button = GameAccessVariable::Instance().BattleSpeedUI.get())
                speed = button->timeScale();
        battle_ = runner_.BeginNormalBattle(speed, maxSeconds, [this] {
            if (cl_.screenshot && !shot_ && cl_.seconds && Elapsed() >= *cl_.seconds)
                TakeScreenshot();
            if (eachBattleFrame) eachBattleFrame();
        });
    }
    if (cl_.screenshot && !shot_) TakeScreenshot();
    out_ << BattleRunner::FormatSummary(Elapsed(), SecondsSince(wallFrom_)) << '\n' << std::flush;
    Finish();
}

void BattleSequence::Fail(const std::exception& e) {
    battle_.reset();
    err_ << "ramparion: " << e.what() << '\n' << std::flush;
    status_ = 1;
    Finish();
}

void BattleSequence::Finish() {
    phase_ = Phase::Done;
}

double BattleSequence::Elapsed() const {
    return app_.time().time() - simulatedFrom_;
}

void BattleSequence::TakeScreenshot() {
    shot_ = true;
    if (!shooter_) shooter_ = std::make_unique<engine::FrontEnd>();
    if (!shooter_->RenderToPng(app_, *cl_.screenshot, BattleRunner::kScreenshotWidth,
                               BattleRunner::kScreenshotHeight))
        throw std::runtime_error("cannot write screenshot " + *cl_.screenshot + ": " +
                                 shooter_->lastError());
}

int BattleSequence::RunStepped(const std::atomic<bool>* interrupted) {
    Begin();
    while (!finished()) {
        if (interrupted && *interrupted) Stop();
        if (finished()) break;
        HeadlessFrame::Step(app_);
        Advance();
        // The start-up waits on background writes; give them the CPU.
        if (Booting()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return status_;
}

int BattleSequence::RunInWindow(engine::FrontEnd& frontEnd, const std::atomic<bool>* interrupted) {
    Begin();
    bool stepped = false;
    // Asked before every frame: from the second call on, the frame before has just run.
    frontEnd.RunWindowed(app_, [&] {
        if (stepped) Advance();
        stepped = true;
        if (interrupted && *interrupted) Stop();
        return !finished();
    });
    if (!finished()) {
        // The window went away: that frame still counts, then the battle going on is given up.
        if (stepped) Advance();
        Stop();
    }
    // What is left (the given-up battle's end, the summary) runs without the window.
    return RunStepped(interrupted);
}

}  // namespace ramparion::app
