#pragma once
// Content of "PopupElementalDetails.prefab": an element's team boosts, opened above its element
// button. Each boost row shows how many placed characters of the element it needs; the rows whose
// count equals the number standing on castle places now are bright, as those are the boosts the
// battle applies. A tap outside the panel closes it.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/config/Define/Elemental.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/home/ElementalEffectRow.h"

namespace engine {
class AssetRegistry;
}

namespace ramparion {

class ElementalDetails : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupElementalDetails.prefab";
    static constexpr float kRowHeight = 52;
    static constexpr float kHeaderHeight = 120;

    // Set by the template.
    engine::Ref<engine::Image> imgElemetal;
    engine::Ref<engine::Text> txtElementalName;
    std::shared_ptr<engine::Prefab> prfElementalEffectRow;
    engine::Ref<engine::GameObject> wrpElementalEffect;
    // The visible panel, with a canvas group.
    engine::Ref<engine::GameObject> popupContent;

    // `btnPosition` and `btnRect` are the element button's, on the screen.
    void Init(Define::Elemental elemental, engine::Vector3 btnPosition, engine::Rect btnRect);
    // Placed characters of the element, the count the rows are matched against.
    static int32_t PlacedCount(Define::Elemental elemental);

    Define::Elemental elemental() const { return elemental_; }
    const std::vector<engine::Ref<ElementalEffectRow>>& elementalEffectRows() const {
        return elementalEffectRows_;
    }

    static engine::GameObject* Build(engine::GameObject* parent);
    static void RegisterPrefab(engine::AssetRegistry& registry);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine PlaceRt();

    engine::Rect btnRect_;
    engine::Vector3 btnPosition_;
    std::vector<engine::Ref<ElementalEffectRow>> elementalEffectRows_;
    Define::Elemental elemental_ = Define::Elemental::None;
    engine::AssetHandle<engine::Sprite> oloadImgElemental_;
};

}  // namespace ramparion
