#pragma once
// Counts the placed characters of each element and turns the counts into team bonuses from the
// elemental boost table, announcing which bonuses go away and which come as a count changes.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/skills/PassiveAttributeBoost.h"
#include "data/config/Define/Elemental.h"
#include "engine/core/Event.h"

namespace ramparion {

class BaseCharacterController;

class ElementalBoostManager {
  public:
    // Target element and its boosts, in order of the element's first row.
    using BoostsByElement =
        std::vector<std::pair<Define::Elemental, std::vector<PassiveAttributeBoostPtr>>>;

    // Throw std::invalid_argument for a character without one of the four elements, and
    // std::runtime_error for a table row that names no target element; the count is then
    // unchanged and nothing is raised.
    void CharacterEquip(const BaseCharacterController& character);
    void CharacterTakeOff(const BaseCharacterController& character);

    BoostsByElement GeneratePassiveBoosts(Define::Elemental element, int32_t count) const;
    int32_t EntityCount(Define::Elemental element) const;

    // (target element, boosts)
    engine::Event<Define::Elemental, const std::vector<PassiveAttributeBoostPtr>&>
        OnElementalBoosted;
    engine::Event<Define::Elemental, const std::vector<PassiveAttributeBoostPtr>&>
        OnElementalUnboosted;

  private:
    int32_t& CountOf(const BaseCharacterController& character);
    void ChangeCount(const BaseCharacterController& character, int32_t delta);

    // Berum, Cendis, Ocus, Thera; None has no entry.
    std::array<int32_t, 4> elementalEntities{};
};

}  // namespace ramparion
