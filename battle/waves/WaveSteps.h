#pragma once
// The procedures every generator shares: drawing a wave's monster ids, splitting its steps over
// them, drawing each step's monster, placing a step in time and smoothing the gaps.
#include <cstdint>
#include <vector>

#include "battle/waves/MonsterForSpawn.h"

namespace ramparion {

class WaveSteps {
  public:
    // A monster id and how many steps it still has to fill.
    struct MonsterWithStep {
        int32_t MonsterId = 0;
        int32_t TotalStep = 0;
    };

    // `count` distinct ids of [minId, maxId], ascending.
    static std::vector<int32_t> RandomMonsterIds(int32_t minId, int32_t maxId, int32_t count);
    // `count` distinct ids of `pool`, ascending.
    static std::vector<int32_t> RandomMonsterIds(const std::vector<int32_t>& pool, int32_t count);

    // Near-equal shares of `totalStep`, smallest first: 5 over 4 gives [1, 1, 1, 2].
    static std::vector<int32_t> GetListStep(int32_t numMonsterIds, int32_t totalStep);
    // Each id, in order, takes a share drawn without replacement.
    static std::vector<MonsterWithStep> GetMonsterWithStep(const std::vector<int32_t>& monsterIds,
                                                           const std::vector<int32_t>& listStep);
    // Picks the monster of the next step and uses up one of its steps.
    static int32_t DrawStepMonster(std::vector<MonsterWithStep>& monsters);

    // Draws the offsets of `step` (all in [start, start + window]), sorts them and pulls all but
    // the last back so that the first lands on start. Returns the last offset, the next start.
    static float PlaceStep(std::vector<MonsterForSpawn>& step, float start, float window);
    // Sorts by offset, rounds to hundredths and keeps consecutive gaps within [0.5, 2] s starting
    // from firstOffsetTime. Needs two monsters or more.
    static std::vector<MonsterForSpawn> CalculateOffsetTime(std::vector<MonsterForSpawn> list,
                                                            float firstOffsetTime);
    // One offset drawn in [start, start + window] for each monster, in order.
    static void DrawOffsets(std::vector<MonsterForSpawn>& step, float start, float window);
    // Two decimals, ties to even.
    static float RoundHundredths(float value);
};

}  // namespace ramparion
