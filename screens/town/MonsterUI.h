#pragma once
// One monster tile of the monster lab: the avatar; a tap raises OnClick with the monster's id.
#include <cstdint>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ramparion {

class MonsterUI : public engine::Component {
  public:
    static constexpr float kSize = 150;

    int32_t monsterId = 0;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Button> button;
    engine::Event<int32_t> OnClick;

    void Init(int32_t id, const std::string& avatarAddress);

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void OnDestroy() override;

  private:
    engine::AssetHandle<engine::Sprite> oloadImg;
    bool wired_ = false;
};

}  // namespace ramparion
