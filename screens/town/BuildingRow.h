#pragma once
// One building of the build list: its picture, its name and, while the player does not own it,
// its price; a tap opens the building's details for the list's place.
#include <cstdint>
#include <string>

#include "data/config/Define/Resource.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ramparion {

class BuildingDetails;

class BuildingRow : public engine::Component {
  public:
    static constexpr const char* kAddress = "BuildingRow.prefab";
    static constexpr float kWidth = 820;
    static constexpr float kHeight = 150;
    using OnBuildingDetailsShowDelegate = engine::Event<BuildingDetails*>;

    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Text> txtName;
    std::string prfResourceNeedUI;
    engine::Ref<engine::GameObject> wrpResourceNeed;
    OnBuildingDetailsShowDelegate OnBuildingDetailsShow;

    int32_t Id() const { return id_; }
    void Init(int32_t id, int32_t place);
    void AddResourceNeed(Define::Resource resource, int32_t amount);
    // Opens the details popup; returns its content.
    BuildingDetails* OnRowClick();

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void OnDestroy() override;

  private:
    int32_t id_ = 0;
    int32_t place_ = 0;
    bool wired_ = false;
    engine::AssetHandle<engine::Sprite> oloadImgBuilding;
};

}  // namespace ramparion
