#pragma once
// Content of "PopupBuildingDetails.prefab": one building offered for a town place, with its
// level requirement and the unlock button priced in gold, then diamonds.
#include <cstdint>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonWithManyResources.h"

namespace ramparion {

class BuildingDetails : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupBuildingDetails.prefab";
    using OnUnlockDelegate = engine::Event<int32_t, int32_t>;  // (buildingId, place)

    int32_t buildingId = 0;
    int32_t place = 0;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Text> txtRequiredPlayerLevel;
    engine::Ref<ButtonWithManyResources> btnUnlock;
    // Raised after the building was paid for, stored and placed, and this popup closed.
    OnUnlockDelegate OnUnlock;

    void Init(int32_t id, int32_t place);
    void SetUpBtnActive();
    void OnBtnUnlockClick();

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void OnDestroy() override;

  private:
    bool wired_ = false;
    engine::AssetHandle<engine::Sprite> oloadImgBuilding;
};

}  // namespace ramparion
