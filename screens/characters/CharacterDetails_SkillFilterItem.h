#pragma once
// One skill icon of the detail popup's skill strip; a click on an icon that is not focused
// reports its skill.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/characters/SkillFrame.h"

namespace ramparion {

class CharacterDetails_SkillFilterItem : public engine::Component {
  public:
    static constexpr float kSize = 110;

    engine::Ref<SkillFrame> skillFrame;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> imgFocus;
    std::function<void(int32_t)> OnClick;

    void Init(int32_t skillId);
    int32_t SkillId() const { return skillId_; }
    bool IsFocus() const { return isFocus_; }
    void SetIsFocus(bool value);

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Awake() override;

  private:
    int32_t skillId_ = 0;
    bool isFocus_ = false;
};

}  // namespace ramparion
