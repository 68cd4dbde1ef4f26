#pragma once
// The icon of one skill, loaded from the skill row's image address and released with the frame.
#include <cstdint>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace ramparion {

class SkillFrame : public engine::Component {
  public:
    engine::Ref<engine::Image> imgSkill;

    void Init(int32_t skillId);
    int32_t SkillId() const { return skillId; }

    // A square icon node of `size` under `parent`.
    static SkillFrame* Build(engine::GameObject* parent, engine::Vector2 anchor,
                             engine::Vector2 position, float size);

  protected:
    void OnDestroy() override;

  private:
    int32_t skillId = 0;
    engine::AssetHandle<engine::Sprite> handle;
};

}  // namespace ramparion
