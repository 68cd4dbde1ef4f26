/*
 * Holds the random draws and timing rules from which the wave generators build their steps.
 * GetListStep splits the steps into shares, GetMonsterWithStep deals the shares to ids, and
 * DrawStepMonster then spends them one step at a time. For timing, PlaceStep keeps the drawn
 * spacing, while CalculateOffsetTime forces the gaps into a range.
 */
#include "battle/waves/WaveSteps.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"
#include "framework/Helper.h"

namespace ramparion {
namespace {

constexpr float kMinGap = 0.5f;
constexpr float kMaxGap = 2.0f;

void SortByOffset(std::vector<MonsterForSpawn>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.OffsetTime < b.OffsetTime; });
}

}  // namespace

std::vector<int32_t> WaveSteps::RandomMonsterIds(int32_t minId, int32_t maxId, int32_t count) {
    std::vector<int32_t> ids = Helper::GetRandom(minId, maxId, count);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<int32_t> WaveSteps::RandomMonsterIds(const std::vector<int32_t>& pool, int32_t count) {
    std::vector<int32_t> ids = Helper::GetRandom(pool, count);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<int32_t> WaveSteps::GetListStep(int32_t numMonsterIds, int32_t totalStep) {
    // With at least as many steps as ids, every share is 1 or more, so each chosen id appears in
    // the wave.
    if (totalStep < numMonsterIds) throw std::invalid_argument("total step must > numMonsterIds");
    std::vector<int32_t> shares;
    shares.reserve(static_cast<size_t>(std::max(numMonsterIds, 0)));
    int32_t remaining = totalStep;
    for (int32_t k = numMonsterIds; k >= 1; --k) {
        // Dividing what is left by the ids still to serve pushes the remainder to the later
        // shares, and k = 1 takes all the rest, so the sum is exact: 9 over 5 gives 1, 2, 2, 2, 2.
        const int32_t share = remaining / k;
        shares.push_back(share);
        remaining -= share;
    }
    return shares;
}

std::vector<WaveSteps::MonsterWithStep> WaveSteps::GetMonsterWithStep(
    const std::vector<int32_t>& monsterIds, const std::vector<int32_t>& listStep) {
    if (monsterIds.size() != listStep.size())
        throw std::invalid_argument("length of monsterIds different list step");
    std::vector<int32_t> shares = listStep;
    std::vector<MonsterWithStep> result;
    result.reserve(monsterIds.size());
    auto& random = engine::Random::Default();
    for (const int32_t id : monsterIds) {
        // The equal lengths checked above mean a share is left for each id.
        const int32_t index = random.Range(0, static_cast<int32_t>(shares.size()));
        result.push_back({id, shares[static_cast<size_t>(index)]});
        shares.erase(shares.begin() + index);
    }
    return result;
}

int32_t WaveSteps::DrawStepMonster(std::vector<MonsterWithStep>& monsters) {
    if (monsters.empty()) throw std::logic_error("no monster has a step left");
    const int32_t index = engine::Random::Default().Range(0, static_cast<int32_t>(monsters.size()));
    auto it = monsters.begin() + index;
    // The id is copied first because erase invalidates the iterator. Spent monsters leave the
    // list, and the rest stay equally likely however many steps they have left.
    const int32_t id = it->MonsterId;
    if (--it->TotalStep <= 0) monsters.erase(it);
    return id;
}

void WaveSteps::DrawOffsets(std::vector<MonsterForSpawn>& step, float start, float window) {
    auto& random = engine::Random::Default();
    for (auto& monster : step) monster.OffsetTime = random.Range(start, start + window);
}

float WaveSteps::PlaceStep(std::vector<MonsterForSpawn>& step, float start, float window) {
    if (step.empty()) return start;
    DrawOffsets(step, start, window);
    SortByOffset(step);
    // The step opens on time; only its last monster keeps the drawn lateness.
    const float shift = step.front().OffsetTime - start;
    // With start 10 and sorted offsets 13, 20 and 35, the shift is 3 and the result 10, 17, 35.
    // The loop skips the last element, so a lone monster keeps its drawn offset.
    for (size_t i = 0; i + 1 < step.size(); ++i) step[i].OffsetTime -= shift;
    return step.back().OffsetTime;
}

float WaveSteps::RoundHundredths(float value) {
    // The default rounding mode (to nearest) makes nearbyint round ties to even.
    const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;
    return static_cast<float>(rounded);
}

std::vector<MonsterForSpawn> WaveSteps::CalculateOffsetTime(std::vector<MonsterForSpawn> list,
                                                            float firstOffsetTime) {
    if (list.size() < 2) throw std::invalid_argument("gap smoothing needs two monsters or more");
    SortByOffset(list);
    for (auto& monster : list) monster.OffsetTime = RoundHundredths(monster.OffsetTime);
    // Gaps are taken from the rounded offsets before the loop below overwrites them.
    std::vector<float> gaps;
    gaps.reserve(list.size() - 1);
    for (size_t k = 0; k + 1 < list.size(); ++k)
        gaps.push_back(list[k + 1].OffsetTime - list[k].OffsetTime);

    const size_t last = list.size() - 1;
    const float lastDrawn = list[last].OffsetTime;
    list[0].OffsetTime = firstOffsetTime;
    for (size_t k = 1; k < last; ++k)
        list[k].OffsetTime = list[k - 1].OffsetTime + std::clamp(gaps[k - 1], kMinGap, kMaxGap);
    const float previous = list[last - 1].OffsetTime;
    // The last monster aims for its drawn time instead of its drawn gap. From 0, offsets 3, 3.2, 8
    // and 9 become 0, 0.5, 2.5 and 4.5, as the 6.5 s left are cut to 2. If the previous monster is
    // already past that time, the negative difference becomes 0.5.
    list[last].OffsetTime = previous + std::clamp(lastDrawn - previous, kMinGap, kMaxGap);
    return list;
}

}  // namespace ramparion
