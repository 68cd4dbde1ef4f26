#pragma once
// One handler on the castle's HP changes, put on by Start and taken off by Stop or destruction.
// A new castle model takes over the old one's listeners, so Stop takes the handler off both the
// castle it was put on and the castle standing now; stopping twice is harmless.
#include <functional>
#include <memory>

namespace engine {
class GameObject;
}

namespace ramparion {

class StatsModule;

class CastleHPWatch {
  public:
    using Handler =
        std::function<void(engine::GameObject* castle, float hpChanged, float currentHp)>;

    CastleHPWatch() = default;
    ~CastleHPWatch() { Stop(); }
    CastleHPWatch(const CastleHPWatch&) = delete;
    CastleHPWatch& operator=(const CastleHPWatch&) = delete;

    // Watches the castle of the battlefield; without a castle nothing is watched. A watch that
    // is on already is put back on with the new handler.
    void Start(Handler handler);
    void Stop();
    bool Watching() const { return watching_; }

    // Current HP in percent of the full HP of the castle that reported it.
    static float PercentOfFullHP(engine::GameObject* castle, float currentHp);

  private:
    std::weak_ptr<StatsModule> stats_;
    bool watching_ = false;
};

}  // namespace ramparion
