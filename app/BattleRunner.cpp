#include "app/BattleRunner.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/GamePreload.h"
#include "battle/rewards/ResourceCollectManager.h"
#include "battle/spawning/MonsterSpawner.h"
#include "data/config/EnumNames.h"
#include "engine/core/Application.h"
#include "engine/platform/Paths.h"
#include "engine/render/FrontEnd.h"
#include "state/GD_MonsterWave.h"
#include "state/GD_Player.h"

namespace ramparion::app {

namespace {

using Clock = std::chrono::steady_clock;

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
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
    const double ratio = wallSeconds > 0 ? simulatedSeconds / wallSeconds : 0;
    std::snprintf(text, sizeof text, "simulated %.1f s in %.2f s (x%.0f real time)",
                  simulatedSeconds, wallSeconds, ratio);
    return text;
}

BattleRunner::BattleRunner(engine::Application& app) : app_(app) {
    RegisterGameScenes(
        app_, [this](engine::Task<void> pass) { startUp_ = std::move(pass); },
        [this](GamePreload& preload) {
            preload_ = &preload;
            if (onGameScene) onGameScene(preload);
        });
}

void BattleRunner::Boot(double wallSeconds) {
    const auto start = Clock::now();
    app_.scenes().LoadSceneNow(kLoadingScene);
    std::optional<engine::Task<void>> scene;
    while (!scene || !scene->IsCompleted()) {
        if (SecondsSince(start) > wallSeconds) throw std::runtime_error("start-up did not finish");
        app_.Step();
        if (startUp_ && startUp_->IsFaulted())
            throw std::runtime_error("start-up failed: " + MessageOf(startUp_->Exception()));
        if (!scene && preload_ && preload_->started()) scene = *preload_->started();
        // The start-up waits on background writes; give them the CPU.
        if (!scene || !scene->IsCompleted())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (scene->IsFaulted())
        throw std::runtime_error("game scene start-up failed: " + MessageOf(scene->Exception()));
}

GameManager& BattleRunner::gameManager() const {
    GameManager* gm = GameAccessVariable::HasInstance()
                          ? GameAccessVariable::Instance().GameManager.get()
                          : nullptr;
    if (!gm) throw std::runtime_error("the game scene has no battle manager");
    return *gm;
}

BattleRunner::BattleLine BattleRunner::PlayNormalBattle(float speed, double maxSeconds,
                                                        const FrameHook& eachFrame) {
    return PlayWave(GD_Player::Instance().CurrentWave, speed, maxSeconds, eachFrame);
}

BattleRunner::BattleLine BattleRunner::PlayWave(int32_t wave, float speed, double maxSeconds,
                                                const FrameHook& eachFrame) {
    return Play(wave, speed, maxSeconds, eachFrame, [this, wave] {
        GD_MonsterWave& waves = GD_MonsterWave::Instance();
        if (!waves.FindWave(wave)) waves.GenerateWave(wave);
        gameManager().StartNormalBattle(wave, 0);
    });
}

BattleRunner::BattleLine BattleRunner::PlayColonyBattle(int32_t colonyId, float speed,
                                                        double maxSeconds,
                                                        const FrameHook& eachFrame) {
    return Play(colonyId, speed, maxSeconds, eachFrame,
                [this, colonyId] { gameManager().StartColonyBattle(colonyId); });
}

BattleRunner::BattleLine BattleRunner::Play(int32_t level, float speed, double maxSeconds,
                                            const FrameHook& eachFrame,
                                            const std::function<void()>& start) {
    GameManager& gm = gameManager();
    if (gm.BattleState() != BattleState::Ready)
        throw std::runtime_error("the battle manager is not ready for a battle");
    BattleLine line;
    line.wave = level;
    const GD_Player& player = GD_Player::Instance();
    const int32_t levelBefore = player.Level;
    const int64_t expBefore = player.EXP;

    std::optional<double> endedAt;
    engine::Subscription ends =
        gm.OnBattleEnd.Subscribe([&](Define::BattleEndStatus status, BattleMode, int32_t, bool) {
            line.result = status;
            endedAt = app_.time().time();
        });
    app_.time().SetTimeScale(speed);
    const double startedAt = app_.time().time();
    start();
    if (gm.BattleState() != BattleState::GoingOn) {
        app_.time().SetTimeScale(1);
        throw std::runtime_error("the battle did not start");
    }
    bool gaveUp = false;
    while (!endedAt || gm.BattleState() != BattleState::Ready) {
        app_.Step();
        if (eachFrame) eachFrame();
        if (!gaveUp && !endedAt && app_.time().time() - startedAt > maxSeconds) {
            gaveUp = true;
            gm.ExitBattle(Define::BattleEndStatus::GiveUp).Forget();
        }
        if (!GameAccessVariable::Instance().GameManager)
            throw std::runtime_error("the game scene went away during a battle");
    }
    app_.time().SetTimeScale(1);

    line.seconds = *endedAt - startedAt;
    if (const MonsterSpawner* spawner = gm.MonsterSpawner()) line.kills = spawner->countEnemyDied;
    if (const auto* rewards = GameAccessVariable::Instance().ResourceCollectManager.get())
        line.gold = rewards->goldCollectPerBattle();
    line.exp = ExperienceSince(levelBefore, expBefore);
    return line;
}

int64_t BattleRunner::ExperienceSince(int32_t level, int64_t exp) {
    const GD_Player& player = GD_Player::Instance();
    int64_t gained = player.EXP - exp;
    for (int32_t l = level; l < player.Level; ++l) gained += player.GetEXPNeedToLevelUp(l);
    return gained;
}

int BattleRunner::RunCommand(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    try {
        if (cl.dataDir) engine::SetDataDir(*cl.dataDir);
        engine::ApplicationOptions options;
        options.headless = true;
        if (cl.seed) options.seed = *cl.seed;
        engine::Application app(options);
        BattleRunner runner(app);
        runner.Boot();
        const float speed = cl.speed.value_or(1.0f);
        const double simulatedFrom = app.time().time();
        const auto wallFrom = Clock::now();
        // --seconds bounds the battles' game time; the screenshot shows that moment, or the
        // end of the last battle.
        engine::FrontEnd frontEnd;
        bool shot = false;
        auto takeScreenshot = [&] {
            shot = true;
            if (!frontEnd.RenderToPng(app, *cl.screenshot, kScreenshotWidth, kScreenshotHeight))
                throw std::runtime_error("cannot write screenshot " + *cl.screenshot + ": " +
                                         frontEnd.lastError());
        };
        auto elapsed = [&] { return app.time().time() - simulatedFrom; };
        const FrameHook atLimit = [&] {
            if (cl.screenshot && !shot && cl.seconds && elapsed() >= *cl.seconds) takeScreenshot();
        };
        for (int i = 0; i < cl.battles.value_or(0); ++i) {
            double maxSeconds = kDefaultMaxBattleSeconds;
            if (cl.seconds) {
                if (elapsed() >= *cl.seconds) break;
                maxSeconds = *cl.seconds - elapsed();
            }
            out << FormatLine(runner.PlayNormalBattle(speed, maxSeconds, atLimit)) << '\n'
                << std::flush;
        }
        if (cl.screenshot && !shot) takeScreenshot();
        out << FormatSummary(elapsed(), SecondsSince(wallFrom)) << '\n';
        return 0;
    } catch (const std::exception& e) {
        err << "ramparion: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace ramparion::app
