#pragma once
// Content of "PopupListBuildings.prefab": the buildings a town place can take, one row each;
// never the gold mine, the storage or the innovation house, which have places of their own or
// are not built at all.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "screens/town/BuildingRow.h"

namespace ramparion {

class BuildingDetails;

class ListBuilding : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupListBuildings.prefab";
    using OnBuildingDetailsShowDelegate = engine::Event<BuildingDetails*>;

    std::string prfBuildingRow;
    engine::Ref<engine::GameObject> buildingRowContent;
    std::vector<engine::Ref<BuildingRow>> buildingRows;
    // Raised for each details view a row opened, after the list subscribed to its unlock.
    OnBuildingDetailsShowDelegate OnBuildingDetailsShow;

    void Init(int32_t place);
    // Closes the list's popup.
    void OnBuildingUnlocked(int32_t id, int32_t place);

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void OnDestroy() override;
};

}  // namespace ramparion
