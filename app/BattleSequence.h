#pragma once
// The whole `--battles N` command, advanced once per frame: boots from the save (or a new game),
// plays battle 1..N, and prints each battle's line as it ends and the summary at the end. Driven
// by a plain stepped loop or by a window's frame loop.
#include <atomic>
#include <chrono>
#include <iosfwd>
#include <memory>
#include <optional>

#include "app/BattleRunner.h"

namespace engine {
class Application;
class FrontEnd;
}  // namespace engine

namespace ramparion::app {

class BattlePlay;
struct CommandLine;

class BattleSequence {
  public:
    // Registers the game's scenes with `app`; nothing runs before Begin. `cl` and the streams
    // must outlive the sequence.
    BattleSequence(const CommandLine& cl, engine::Application& app, std::ostream& out,
                   std::ostream& err);
    ~BattleSequence();
    BattleSequence(const BattleSequence&) = delete;
    BattleSequence& operator=(const BattleSequence&) = delete;

    // Runs after every frame of every battle, after the sequence's own checks of the frame.
    BattleRunner::FrameHook eachBattleFrame;

    // Loads the loading scene; the first frame comes next.
    void Begin();
    // After each frame. False once the sequence is finished: done, or failed with one line on
    // the error stream.
    bool Advance();
    // No further battle: the one going on is given up as the time limit does. A start-up still
    // running is let finish, so a new game is never left half-written; frames are still
    // needed until finished().
    void Stop();

    bool Booting() const { return phase_ == Phase::Booting; }
    bool finished() const { return phase_ == Phase::Done; }
    // The program's exit status once finished.
    int status() const { return status_; }
    BattleRunner& runner() { return runner_; }

    // The stepped form: Step, Advance, until finished; the start-up gets short sleeps while it
    // waits on background writes. `interrupted` (a signal's flag) stops the sequence.
    int RunStepped(const std::atomic<bool>* interrupted = nullptr);
    // In the front end's open window, paced in real time. A closed window or `interrupted`
    // stops it; what is left (the given-up battle's end, the summary) runs stepped.
    int RunInWindow(engine::FrontEnd& frontEnd, const std::atomic<bool>* interrupted = nullptr);

  private:
    enum class Phase { Idle, Booting, Battles, Done };

    // What follows from the state of things without a new frame.
    void Settle();
    void Fail(const std::exception& e);
    double Elapsed() const;
    void TakeScreenshot();
    void Finish();

    const CommandLine& cl_;
    engine::Application& app_;
    std::ostream& out_;
    std::ostream& err_;
    BattleRunner runner_;
    std::unique_ptr<BattlePlay> battle_;
    std::unique_ptr<engine::FrontEnd> shooter_;
    Phase phase_ = Phase::Idle;
    bool stopping_ = false;
    bool shot_ = false;
    int played_ = 0;
    int status_ = 0;
    double simulatedFrom_ = 0;
    // Game time the sequence began to wait for the home screen, while it waits.
    std::optional<double> homeWaitFrom_;
    std::chrono::steady_clock::time_point wallFrom_;
};

}  // namespace ramparion::app
