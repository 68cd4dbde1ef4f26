#pragma once
// One battle of the runner, advanced from outside after every frame: it watches for the end, its
// time limit and a give-up, and holds the battle's line once it is over.
#include <cstdint>
#include <functional>
#include <optional>

#include "app/BattleRunner.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Application;
}

namespace ramparion {
class GameManager;
}

namespace ramparion::app {

class BattlePlay {
  public:
    using BattleLine = BattleRunner::BattleLine;
    using FrameHook = BattleRunner::FrameHook;

    // A start may wait on the wave-skip offer running out; past this much game time it failed.
    static constexpr double kStartWaitSeconds = 10;

    // Starts the battle through `start` at `speed`, chosen with the scene's speed button; `start`
    // tells whether a battle is on its way (going on, or behind the wave-skip offer). Throws
    // std::runtime_error when the battle manager is not ready, the button cannot give the speed
    // or no battle came. `eachFrame` runs first in every Advance.
    BattlePlay(engine::Application& app, GameManager& gm, int32_t level, float speed,
               double maxSeconds, FrameHook eachFrame, const std::function<bool()>& start);
    ~BattlePlay();
    BattlePlay(const BattlePlay&) = delete;
    BattlePlay& operator=(const BattlePlay&) = delete;

    // After each frame: runs the hook, gives up past the time limit, and tells whether the
    // battle is over (its end steps done and the manager ready again). Throws when the game
    // scene went away.
    bool Advance();
    // Gives the battle up now, as its time limit does; nothing once it has ended.
    void GiveUp();

    bool over() const { return over_; }
    // False while the start waits on the wave-skip offer.
    bool started() const { return !pending_; }
    // Game time since the start.
    double elapsed() const;
    // Complete once over().
    const BattleLine& line() const { return line_; }

  private:
    // True once the battle goes on; throws when it did not come in time.
    bool AwaitStart();
    bool CheckOver();
    void ChooseSpeed(float speed);

    engine::Application& app_;
    engine::Ref<GameManager> gm_;
    FrameHook eachFrame_;
    double maxSeconds_;
    double startedAt_ = 0;
    bool pending_ = false;
    int32_t levelBefore_ = 0;
    int64_t expBefore_ = 0;
    std::optional<double> endedAt_;
    bool gaveUp_ = false;
    bool over_ = false;
    BattleLine line_;
    engine::Subscription ends_;
};

}  // namespace ramparion::app
