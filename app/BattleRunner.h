#pragma once
// Plays battles in auto mode: boots the game from its save (or a new game), waits for the game
// scene's start-up, then plays battles one after the other the way the home screen starts them,
// either in one call on fixed frames as fast as the CPU allows or frame by frame from outside.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/GameScreen.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Application;
class FrontEnd;
}  // namespace engine

namespace ramparion {
class GameManager;
class GamePreload;
}  // namespace ramparion

namespace ramparion::app {

class BattlePlay;
struct CommandLine;

class BattleRunner {
  public:
    // What one battle came to, as the runner prints it.
    struct BattleLine {
        int32_t wave = 0;
        Define::BattleEndStatus result = Define::BattleEndStatus::None;
        double seconds = 0;  // game time from the start to the result
        int32_t kills = 0;
        int64_t gold = 0;
        int64_t exp = 0;
    };

    // A battle still going after this much game time is given up.
    static constexpr double kDefaultMaxBattleSeconds = 3600;
    // Real time the start-up may take.
    static constexpr double kDefaultBootSeconds = 60;
    // Size of --screenshot pictures and of the battles' window: a phone held upright.
    static constexpr int kScreenshotWidth = GameScreen::kPictureWidth;
    static constexpr int kScreenshotHeight = GameScreen::kPictureHeight;

    // "battle wave=W result=Win|Lose|GiveUp seconds=T kills=K gold=G exp=E"
    static std::string FormatLine(const BattleLine& line);
    // "simulated S s in W s (xR real time)"
    static std::string FormatSummary(double simulatedSeconds, double wallSeconds);

    // Registers the game's scenes with `app`; nothing runs before Boot.
    explicit BattleRunner(engine::Application& app);

    // Told of the game scene's start-up before it runs, e.g. to plug in screen set-ups.
    std::function<void(ramparion::GamePreload&)> onGameScene;
    // The save's player is past the home screen's tutorials: they are recorded completed as the
    // game scene opens, before the home screen asks for them once the loading bar has gone. So
    // the --battles command plays: it starts its battles itself, not with a tap through the
    // first fight's spotlight, which would stay over every battle with the fight's later step
    // queued behind it. Off to see a new game's start.
    bool pastHomeTutorials = true;

    // Runs the loading scene and the game scene's start-up. Throws std::runtime_error with one
    // line when either fails or does not finish within `wallSeconds` of real time.
    void Boot(double wallSeconds = kDefaultBootSeconds);
    // The same frame by frame: BeginBoot loads the loading scene; after each frame Booted tells
    // whether the game scene's start-up is over, and throws as Boot does.
    void BeginBoot();
    bool Booted(double wallSeconds = kDefaultBootSeconds);
    ramparion::GameManager& gameManager() const;
    // Auto mode on through the auto button's road: the button, then the start popup's Start.
    // Throws std::runtime_error when the scene has no auto button or the popup did not open.
    void SwitchAutoOn();

    using FrameHook = std::function<void()>;
    // The home screen is back and a click on its battle button would start a battle.
    bool HomeScreenShown() const;
    // In auto mode the home screen starts the next battle itself after the banner.
    bool AutoModeStartedABattle() const;
    // Frames (headless) until either; throws std::runtime_error when neither comes within
    // `gameSeconds`.
    void AwaitHomeScreen(double gameSeconds = kHomeScreenWaitSeconds);
    // The banner and the home screen's return take a few seconds of game time.
    static constexpr double kHomeScreenWaitSeconds = 30;

    // The battles below, started through the home screen's buttons and then advanced from
    // outside after every frame.
    std::unique_ptr<BattlePlay> BeginNormalBattle(float speed = 1,
                                                  double maxSeconds = kDefaultMaxBattleSeconds,
                                                  FrameHook eachFrame = {});
    std::unique_ptr<BattlePlay> BeginWave(int32_t wave, float speed = 1,
                                          double maxSeconds = kDefaultMaxBattleSeconds,
                                          FrameHook eachFrame = {});
    std::unique_ptr<BattlePlay> BeginColonyBattle(int32_t colonyId, float speed = 1,
                                                  double maxSeconds = kDefaultMaxBattleSeconds,
                                                  FrameHook eachFrame = {});

    // The home screen's battle button, once the home screen is back: the player's current wave
    // (from wave 10 after the wave-skip offer ran out). `eachFrame` runs after every frame of
    // the battle.
    BattleLine PlayNormalBattle(float speed = 1, double maxSeconds = kDefaultMaxBattleSeconds,
                                const FrameHook& eachFrame = {});
    // The same for any wave: the wave before the player's through the replay button; a wave
    // other than the player's is a replay.
    BattleLine PlayWave(int32_t wave, float speed = 1, double maxSeconds = kDefaultMaxBattleSeconds,
                        const FrameHook& eachFrame = {});
    BattleLine PlayColonyBattle(int32_t colonyId, float speed = 1,
                                double maxSeconds = kDefaultMaxBattleSeconds,
                                const FrameHook& eachFrame = {});

    // `--headless --battles N [--speed S] [--seed N] [--data-dir D] [--seconds S]
    // [--screenshot FILE]`: one line per battle and the summary on `out`, a failure as one line
    // on `err`. --seconds stops the battles after that much game time (the battle then going on
    // is given up), and the screenshot shows that moment. `interrupted` (a signal's flag) stops
    // the battles as --seconds does. Returns the exit status.
    static int RunCommand(const CommandLine& cl, std::ostream& out, std::ostream& err,
                          const std::atomic<bool>* interrupted = nullptr);
    // `--battles N` in a window of `frontEnd` at the chosen speed, with the same lines as the
    // headless form for the same seed. Closing the window stops it as `interrupted` does. With
    // no display, or with --screenshot, it runs headless (the former with a notice on `err`).
    static int RunCommandInWindow(const CommandLine& cl, engine::FrontEnd& frontEnd,
                                  std::ostream& out, std::ostream& err,
                                  const std::atomic<bool>* interrupted = nullptr);

  private:
    BattleLine Play(std::unique_ptr<BattlePlay> battle);
    // The harness plays on the save without spending its auto-battle or x3 seconds.
    void Unmeter();

    engine::Application& app_;
    std::optional<engine::Task<void>> startUp_;
    engine::Ref<ramparion::GamePreload> preload_;
    std::optional<engine::Task<void>> scene_;
    std::chrono::steady_clock::time_point bootFrom_;
};

}  // namespace ramparion::app
