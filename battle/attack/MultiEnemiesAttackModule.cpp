/*
 * Draws random targets without repeats by picking from a shrinking list of candidate indices.
 */
#include "battle/attack/MultiEnemiesAttackModule.h"

#include <algorithm>

#include "battle/BaseCharacterController.h"
#include "engine/core/Random.h"

namespace ramparion {

namespace {

bool Listed(const MultiEnemiesAttackModule::EnemyList& list, const BaseCharacterController* unit) {
    return unit && std::any_of(list.begin(), list.end(),
                               [unit](const auto& entry) { return entry.get() == unit; });
}

}  // namespace

MultiEnemiesAttackModule::EnemyList MultiEnemiesAttackModule::PickRandomEnemies(
    const EnemyList& candidates, int32_t count, const EnemyList& excludes) {
    EnemyList result;
    if (candidates.empty()) return result;
    engine::Random& random = engine::Random::Default();
    // With one pick and nothing to exclude, a single draw over the whole list is enough and no
    // index list is built.
    if (count == 1 && excludes.empty()) {
        result.push_back(candidates[random.Range(0, static_cast<int32_t>(candidates.size()))]);
        return result;
    }
    std::vector<size_t> indices;
    // Indices are kept instead of units: with five candidates, two of them excluded, three indices
    // remain to draw from.
    for (size_t i = 0; i < candidates.size(); ++i)
        if (!Listed(excludes, candidates[i].get())) indices.push_back(i);
    // A zero or negative count picks nothing, and too few candidates give a shorter result.
    while (static_cast<int32_t>(result.size()) < count && !indices.empty()) {
        auto r = static_cast<size_t>(random.Range(0, static_cast<int32_t>(indices.size())));
        result.push_back(candidates[indices[r]]);
        // Dropping the drawn index keeps the same entry from being picked twice.
        indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(r));
    }
    return result;
}

}  // namespace ramparion
