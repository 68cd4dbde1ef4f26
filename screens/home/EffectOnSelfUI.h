#pragma once
// A row of status icons (freeze, stun, slow) floating over one character, one icon per effect
// it carries, in the order they came.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/home/EffectOnSelfUI_Item.h"

namespace ramparion {

class EffectOnSelfUI : public engine::Component {
  public:
    static constexpr float kIconSpacing = 44;

    // Set by the row's builder.
    std::shared_ptr<engine::Prefab> prfEffectItemUI;

    engine::GameObject* Character() const { return character_.get(); }
    float OffsetY() const { return offsetY_; }
    void Init(engine::GameObject* character, float offsetY);

    bool HaveEffect() const { return !effectOnSelf_Items.empty(); }
    // The row shows while it has icons.
    void AddEffect(const std::string& effectName, engine::SpritePtr picture);
    // The first icon of that name goes; nothing when there is none.
    void RemoveEffect(const std::string& effectName);

    std::vector<engine::Ref<EffectOnSelfUI_Item>> effectOnSelf_Items;

  private:
    void LayOut();

    engine::Ref<engine::GameObject> character_;
    float offsetY_ = 0;
};

}  // namespace ramparion
