/*
 * Decides when the group heal is due and whom it reaches. CanCastNow goes from the strongest
 * reason to the weakest: one leader near death, all leaders hurt, then a count over leaders and
 * summoned units. FindTargets draws on the same two groups but keeps only the living. Without a
 * battle both groups are empty, so nothing is cast or healed.
 */
#include "battle/skills/recovery/Prayer.h"

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/managers/BaseCharacterManager.h"
#include "engine/core/Random.h"

namespace ramparion {

namespace {

GameManager* Battle() {
    return GameAccessVariable::HasInstance() ? GameAccessVariable::Instance().GameManager.get()
                                             : nullptr;
}

std::vector<BaseCharacterController*> Leaders(const GameManager* gm) {
    std::vector<BaseCharacterController*> leaders;
    if (!gm || !gm->LeaderManager()) return leaders;
    for (const auto& unit : gm->LeaderManager()->Characters())
        if (BaseCharacterController* u = unit.get()) leaders.push_back(u);
    return leaders;
}

// A unit without a stats module counts as not alive.
bool Alive(const BaseCharacterController* unit) {
    return unit && unit->StatsModule() && unit->StatsModule()->IsAlive();
}

}  // namespace

bool Prayer::HPIsBelow(const BaseCharacterController* character, float percent) {
    const StatsModule* stats = character ? character->StatsModule() : nullptr;
    // The comparison is strict: at 20 percent of 150 full HP the limit is 30, so 29 HP is below
    // and 30 is not.
    return stats && stats->HP() < percent * stats->FullHP() / 100;
}

bool Prayer::CanCastNow() {
    if (skillMetas.empty()) ParseSkillMetas();
    GameManager* gm = Battle();
    const std::vector<BaseCharacterController*> leaders = Leaders(gm);
    int32_t hurt = 0;
    for (BaseCharacterController* leader : leaders) {
        // Ends the test at once, whatever the other leaders' state.
        if (HPIsBelow(leader, kNearDeathPercent)) return true;
        if (IsBelowThreshold(leader)) ++hurt;
    }
    // "Every leader is hurt" means something only when there are leaders: with none, nobody
    // is hurt and the count below decides.
    if (!leaders.empty() && hurt == static_cast<int32_t>(leaders.size())) return true;
    if (gm)
        for (const auto& unit : gm->AliveSummonees())
            if (IsBelowThreshold(unit.get())) ++hurt;
    // The upper bound is exclusive, so the draw is 3, 4 or 5. With 2 of 4 leaders and 2 summoned
    // units hurt the count is 4: a draw of 3 or 4 casts, a 5 does not. Five or more hurt units
    // pass on any draw.
    return hurt >= engine::Random::Default().Range(3, 6);
}

std::vector<BaseCharacterController*> Prayer::FindTargets() {
    GameManager* gm = Battle();
    std::vector<BaseCharacterController*> targets;
    for (BaseCharacterController* leader : Leaders(gm))
        if (Alive(leader)) targets.push_back(leader);
    if (gm)
        for (const auto& unit : gm->AliveSummonees())
            if (Alive(unit.get())) targets.push_back(unit.get());
    return targets;
}

}  // namespace ramparion
