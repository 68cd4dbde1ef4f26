#pragma once
// One skill of a skill-tree layout: its icon, the lock shown until it is unlocked, the focus of
// the selected skill, and a click that reports the node.
#include <cstdint>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ramparion {

class SkillNode : public engine::Component {
  public:
    static constexpr float kSize = 130;

    int32_t CharacterSkill = 0;
    engine::Ref<engine::Image> imgSkill;
    engine::Ref<engine::Image> imgLock;
    engine::Ref<engine::Image> imgFocus;
    engine::Ref<engine::Button> btn;
    engine::Event<SkillNode*> OnClick;

    bool IsUnlocked() const { return isUnlocked_; }
    void SetIsUnlocked(bool value);
    bool IsFocus() const { return isFocus_; }
    void SetIsFocus(bool value);

    // A node of that skill, locked and not focused, at `position` of its parent.
    static SkillNode* Build(engine::GameObject* parent, int32_t skillId, engine::Vector2 position);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool isUnlocked_ = false;
    bool isFocus_ = false;
    engine::AssetHandle<engine::Sprite> icon_;
};

}  // namespace ramparion
