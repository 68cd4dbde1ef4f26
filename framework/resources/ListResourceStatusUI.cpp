/*
 * Makes one counter per owned resource and later refreshes the amounts from the inventory. Each
 * counter remembers its resource, so ReloadAmount needs no list from the caller.
 */
#include "framework/resources/ListResourceStatusUI.h"

#include <stdexcept>

#include "engine/assets/AssetRegistry.h"
#include "state/GD_Inventory.h"

namespace ramparion {

void ListResourceStatusUI::Instantiate(const std::vector<GameData::Resource>& ownedResources) {
    auto& registry = engine::AssetRegistry::Current();
    for (const auto& resource : ownedResources) {
        engine::GameObject* copy = registry.Instantiate(prfResourceStatusUI, gameObject());
        auto* counter = copy->GetComponent<ResourceStatusUI>();
        if (!counter) {
            registry.ReleaseInstance(copy);
            throw std::runtime_error("The counter template has no ResourceStatusUI");
        }
        // The resource is set first because the picture and amount calls below are given no id.
        counter->Resource = static_cast<Define::Resource>(resource.ResourceId);
        counter->LoadImage();
        counter->SetAmount(resource.Amount);
        // Counters are appended; those from an earlier call stay in the list.
        resourceStatusUIs.emplace_back(counter);
    }
}

void ListResourceStatusUI::ReloadAmount() {
    const auto& inventory = GD_Inventory::Instance();
    // References to destroyed counters test false and are skipped.
    for (const auto& counter : resourceStatusUIs)
        if (counter)
            counter->SetAmount(
                inventory.GetResource(static_cast<int32_t>(counter->Resource)).Amount);
}

}  // namespace ramparion
