#pragma once
// One node of the innovation tree: its feature's icon and the lock over it; a tap raises OnClick
// with the node.
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ramparion {

class FeatureNode : public engine::Component {
  public:
    static constexpr float kSize = 60;

    // Set in the layout; a Define::InnovationFeature.
    int32_t Feature = 0;
    engine::Ref<engine::Image> imgFeature;
    engine::Ref<engine::GameObject> imgLock;
    engine::Ref<engine::Button> button;
    engine::Event<FeatureNode*> OnClick;

    bool IsUnlocked() const { return isUnlocked; }
    void SetIsUnlocked(bool value);

    static engine::GameObject* Build(engine::GameObject* parent, int32_t feature);

  protected:
    // Loads the icon; throws the table's error for a feature without a row.
    void Start() override;
    void OnDestroy() override;

  private:
    bool isUnlocked = false;
    engine::AssetHandle<engine::Sprite> oloadImgFeature;
};

}  // namespace ramparion
