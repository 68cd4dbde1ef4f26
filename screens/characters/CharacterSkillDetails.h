#pragma once
// The details panel of the skill-tree popup: the selected skill's icon, name, activation, times
// and description, and its unlock price when the tree rule allows it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonWithResource.h"
#include "screens/characters/SkillFrame.h"

namespace ramparion {

class BaseCharacterController;

class CharacterSkillDetails : public engine::Component {
  public:
    int32_t characterSkill = 0;
    bool isCharacterUnlocked = false;
    engine::Ref<BaseCharacterController> characterOnMap;
    engine::Event<int32_t> OnUnlockSuccess;

    engine::Ref<engine::Text> txtSkillName;
    engine::Ref<SkillFrame> skillFrame;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<ButtonWithResource> btnUnlock;
    engine::Ref<engine::Text> txtActivateType;
    engine::Ref<engine::Text> txtCountdownTime;
    engine::Ref<engine::Text> txtDurationTime;

    void Init(bool unlocked, BaseCharacterController* onMap);
    void SetData(int32_t skillId);
    void OnBtnUnlockClick();

    static CharacterSkillDetails* Build(engine::GameObject* parent, engine::Vector2 anchor,
                                        engine::Vector2 position, engine::Vector2 size);

  protected:
    void Start() override;

  private:
    engine::GameObject* UnlockBlock() const;
};

}  // namespace ramparion
