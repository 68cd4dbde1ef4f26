#pragma once
// A row of resource counters made from a template, one per owned resource.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/resources/ResourceStatusUI.h"
#include "state/records/Resource.h"

namespace ramparion {

class ListResourceStatusUI : public engine::Component {
  public:
    // Address of the counter template; its root carries a ResourceStatusUI.
    std::string prfResourceStatusUI;
    std::vector<engine::Ref<ResourceStatusUI>> resourceStatusUIs;

    // Throws std::runtime_error when the template has no counter.
    void Instantiate(const std::vector<GameData::Resource>& ownedResources);
    // Every counter shows the inventory's amount of its resource.
    void ReloadAmount();
};

}  // namespace ramparion
