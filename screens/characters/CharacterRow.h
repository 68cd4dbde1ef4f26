#pragma once
// One character of the character list: avatar, name, element, first skill, level or unlock price,
// and the equipped mark; a tap opens its detail popup.
#include <cstdint>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ramparion {

class CharacterDetails;

class CharacterRow : public engine::Component {
  public:
    static constexpr float kWidth = 1400;
    static constexpr float kHeight = 120;

    int32_t CharacterId = 0;
    int32_t skillId = 0;
    engine::Event<CharacterDetails*> OnCharacterDetailsShow;

    engine::Ref<engine::Image> imgCharacterAvatar;
    engine::Ref<engine::Image> imgSkill;
    engine::Ref<engine::Text> txtCharacterName;
    engine::Ref<engine::Text> txtEquipped;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> imgElemental;
    engine::Ref<engine::Text> txtGoldToUnlock;

    void Init(int32_t characterId);
    void SetEquipped();
    void SetTakeOff();
    void SetLevel(int32_t level);
    // The unlocked look: no price, level 1.
    void SetUnlocked();
    CharacterDetails* ShowCharacterDetails();

    bool IsEquipped() const;
    bool ShowsPrice() const;

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void OnDestroy() override;

  private:
    // The first owned skill, or the character's first skill row when it owns none.
    int32_t IconSkill() const;
    void LoadSkillIcon();

    engine::AssetHandle<engine::Sprite> avatar_, skill_, elemental_;
};

}  // namespace ramparion
