#pragma once
// One offer of a shop list tab: title, picture, what it gives and its price; a tap raises the
// name of the table row it offers. Three decorations can single out an offer.
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ramparion {

class ShopItemLayout1 : public engine::Component {
  public:
    static constexpr const char* kAddress = "ShopItemLayout1.prefab";
    static constexpr float kWidth = 380;
    static constexpr float kHeight = 540;

    enum class Effect { None = 0, Effect1 = 1, Effect2 = 2, Effect3 = 3 };

    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Image> imageItem;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<engine::GameObject> Effect1;
    engine::Ref<engine::GameObject> Effect2;
    engine::Ref<engine::GameObject> Effect3;
    engine::Event<std::string> OnClick;

    void InitUI(const std::string& name, const std::string& title, const std::string& price,
                const std::string& info, const std::string& image);
    void SetEffect(Effect effect, engine::Vector2 offset);
    const std::string& ShopItemName() const { return shopItemName; }

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::GameObject* EffectObject(Effect effect) const;

    std::string shopItemName;
    engine::AssetHandle<engine::Sprite> imageHandle;
};

}  // namespace ramparion
