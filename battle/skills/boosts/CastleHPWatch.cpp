/*
 * Keeps one handler on the castle's HP event, registered under this object's address so that
 * RemoveAll can find it again.
 */
#include "battle/skills/boosts/CastleHPWatch.h"

#include "battle/GameAccessVariable.h"
#include "battle/StatsModule.h"
#include "battle/controllers/CastleController.h"

namespace ramparion {

namespace {

StatsModule* CurrentCastleStats() {
    if (!GameAccessVariable::HasInstance()) return nullptr;
    CastleController* castle = GameAccessVariable::Instance().CastleController.get();
    return castle ? castle->StatsModule() : nullptr;
}

}  // namespace

void CastleHPWatch::Start(Handler handler) {
    Stop();
    if (!GameAccessVariable::HasInstance()) return;
    CastleController* castle = GameAccessVariable::Instance().CastleController.get();
    if (!castle || !castle->SharedStatsModule()) return;
    // Held weakly, so the watch does not keep an old castle's stats alive.
    stats_ = castle->SharedStatsModule();
    castle->StatsModule()->OnHPChanged.Add(std::move(handler), this);
    watching_ = true;
}

void CastleHPWatch::Stop() {
    if (!watching_) return;
    watching_ = false;
    if (std::shared_ptr<StatsModule> stats = stats_.lock()) stats->OnHPChanged.RemoveAll(this);
    // If the castle has not changed, this second removal finds nothing left.
    if (StatsModule* current = CurrentCastleStats()) current->OnHPChanged.RemoveAll(this);
    stats_.reset();
}

float CastleHPWatch::PercentOfFullHP(engine::GameObject* castle, float currentHp) {
    const StatsModule* stats = nullptr;
    if (castle)
        if (auto* unit = castle->GetComponent<BaseCharacterController>())
            stats = unit->StatsModule();
    // When the reporting object yields no stats, the standing castle's full HP is used.
    if (!stats) stats = CurrentCastleStats();
    const float full = stats ? stats->FullHP() : 0;
    // 150 of 600 HP gives 25; a full HP of 0 gives 0 instead of a division by zero.
    return full > 0 ? currentHp / full * 100 : 0;
}

}  // namespace ramparion
