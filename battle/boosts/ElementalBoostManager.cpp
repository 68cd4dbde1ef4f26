/*
 * Keeps one count per element and, when a unit comes or goes, swaps the boosts of the old count
 * for those of the new one. Equip and take-off both run through ChangeCount, which builds the two
 * boost lists from the table and raises the events. Boosts are not remembered between calls: the
 * same element, count and attribute give the same key again, and listeners can match a removal by
 * that key.
 */
#include "battle/boosts/ElementalBoostManager.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "battle/BaseCharacterController.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Log.h"

namespace ramparion {

namespace {

// Elements 1 to 4 map to slots 0 to 3. Anything else gives 4, one past the last slot, which
// callers test against the array size.
size_t SlotOf(Define::Elemental element) {
    int32_t value = static_cast<int32_t>(element);
    if (value < 1 || value > 4) return 4;
    return static_cast<size_t>(value - 1);
}

// "ATK_Berum" -> attribute "ATK", target Berum; the target is matched without regard to case.
std::pair<std::string, Define::Elemental> SplitName(const std::string& name) {
    size_t split = name.find('_');
    if (split != std::string::npos) {
        std::string_view rest = std::string_view(name).substr(split + 1);
        // Only the part up to the next underscore names the element, so a further suffix is
        // ignored: "ATK_Berum_2" also targets Berum.
        std::string_view target = rest.substr(0, rest.find('_'));
        auto element = FindByName<Define::Elemental>(target, true);
        if (element && *element != Define::Elemental::None)
            return {name.substr(0, split), *element};
    }
    throw std::runtime_error(fmt::format(
        "ElementalBoostSO name \"{}\" must be an attribute, \"_\" and an element", name));
}

}  // namespace

void ElementalBoostManager::CharacterEquip(const BaseCharacterController& character) {
    ChangeCount(character, +1);
}

void ElementalBoostManager::CharacterTakeOff(const BaseCharacterController& character) {
    ChangeCount(character, -1);
}

ElementalBoostManager::BoostsByElement ElementalBoostManager::GeneratePassiveBoosts(
    Define::Elemental element, int32_t count) const {
    BoostsByElement result;
    for (const auto& row : DatabaseConfigManager::Instance().ElementalBoostSO.Rows()) {
        // The count must match exactly, so bonuses do not add up across rows: at three units a row
        // for two no longer applies.
        if (row.Elemental != element || row.EntityCount != count) continue;
        auto [attribute, target] = SplitName(row.Name);
        auto boost = std::make_shared<PassiveAttributeBoost>(
            fmt::format("elemental:{0}:{1}:{2}", ToString(element), count, attribute), attribute,
            static_cast<float>(row.Value));
        auto it = result.begin();
        while (it != result.end() && it->first != target) ++it;
        // The list is searched in order and new targets go to its end, which keeps the targets in
        // table order.
        if (it == result.end()) it = result.insert(result.end(), {target, {}});
        it->second.push_back(std::move(boost));
    }
    return result;
}

int32_t ElementalBoostManager::EntityCount(Define::Elemental element) const {
    size_t slot = SlotOf(element);
    return slot < elementalEntities.size() ? elementalEntities[slot] : 0;
}

int32_t& ElementalBoostManager::CountOf(const BaseCharacterController& character) {
    size_t slot = SlotOf(character.Elemental);
    // None has no slot, so a unit without an element is refused before any count changes.
    if (slot >= elementalEntities.size())
        throw std::invalid_argument(fmt::format("character {0} of type {1} has no element to count",
                                                character.CharacterId,
                                                ToString(character.CharacterType)));
    return elementalEntities[slot];
}

void ElementalBoostManager::ChangeCount(const BaseCharacterController& character, int32_t delta) {
    int32_t& count = CountOf(character);
    int32_t before = count;
    int32_t after = before + delta;
    if (after < 0) {
        // A take-off nobody equipped: going negative would shift every later bonus by one.
        engine::Log::Error("character {} taken off with no {} character counted",
                           character.CharacterId, ToString(character.Elemental));
        return;
    }
    // Both lists first, so a bad row leaves the count and the published boosts as they were.
    BoostsByElement gone = GeneratePassiveBoosts(character.Elemental, before);
    // Going from two units to three, this builds the boosts for three while the list above holds
    // those for two.
    BoostsByElement come = GeneratePassiveBoosts(character.Elemental, after);
    // The new count is stored before the events, so a listener that calls EntityCount already sees
    // it.
    count = after;
    // Old boosts are withdrawn before new ones are announced, so the two sets do not overlap for
    // listeners.
    for (const auto& [target, boosts] : gone) OnElementalUnboosted.Invoke(target, boosts);
    for (const auto& [target, boosts] : come) OnElementalBoosted.Invoke(target, boosts);
}

}  // namespace ramparion
