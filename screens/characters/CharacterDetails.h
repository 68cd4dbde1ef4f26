#pragma once
// Content of "PopupCharacterDetails.prefab": one hero, leader or tower with its level, stats and
// skills, where the player unlocks, levels, equips and takes it off on the castle place that is
// selected on the home screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseCharacterController.h"
#include "battle/PassiveAttributeBooster.h"
#include "battle/StatsModule.h"
#include "data/config/Define/CharacterType.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonWithResource.h"
#include "screens/characters/CharacterDetails_3dModel.h"
#include "screens/characters/CharacterDetails_Skill.h"
#include "state/records/Character.h"

namespace ramparion {

class BaseCharacterManager;
class PopupUICtrl;

class CharacterDetails : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupCharacterDetails.prefab";

    int32_t characterId = 0;
    Define::CharacterType characterType = Define::CharacterType::None;
    int32_t currentPlaceSelection = 0;
    engine::Ref<BaseCharacterController> characterOnMap;
    // The booster of the stats preview of an owned character that is not on the map.
    std::unique_ptr<ramparion::PassiveAttributeBooster> PassiveAttributeBooster;

    engine::Ref<engine::GameObject> wrpPreview;
    engine::Ref<ButtonWithResource> btnLevelUp;
    engine::Ref<ButtonWithResource> btnUnlock;
    engine::Ref<engine::Button> btnEquip;
    engine::Ref<engine::Button> btnTakeOff;
    engine::Ref<engine::Button> btnSkill;
    engine::Ref<engine::Text> txtTitle, txtLv, txtClass, txtDMG, txtAtkSpeed, txtCritRate,
        txtCritDMG, txtHP, txtDEF;
    engine::Ref<engine::Image> imgElemental;
    engine::Ref<CharacterDetails_Skill> characterDetails_Skill;
    engine::Ref<CharacterDetails_3dModel> preview;

    engine::Event<> OnUnlock;
    engine::Event<int32_t> OnLevelUp;
    // (place, previous character id on it or 0, the character now on it)
    engine::Event<int32_t, int32_t, int32_t> OnEquipped;
    engine::Event<int32_t> OnTakeOff;

    // The attributes whose passive self boosts the stats preview counts.
    static const std::vector<std::string>& boostAttributes();

    void Init(int32_t id);
    void OnBtnUnlockClick();
    void OnBtnLevelUpClick();
    engine::Task<void> OnBtnEquipClick();
    void OnBtnTakeOffClick();
    PopupUICtrl* OnBtnSkillClick();
    void SetTxtForStatistic();
    void SetUpBtnActive();
    void ReloadBtnLevelUp();
    bool IsCharacterUnlocked() const { return isUnlocked_; }
    void CheckTutorial();
    void OnResetSkillSuccess();
    void OnUnlockSkillSuccess(int32_t skillId);

    // The stats shown, from the live unit, the owned record or level 1.
    const ramparion::StatsModule& ShownStats() const;
    bool IsEquipping() const { return isEquipping_; }

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void OnDestroy() override;

  private:
    GameData::Character* characterData() const;
    BaseCharacterManager& Manager() const;
    void SetLevelText(int32_t level, bool showMax);
    void ClosePopup();

    bool isUnlocked_ = false;
    bool isEquipping_ = false;
    std::unique_ptr<ramparion::StatsModule> previewStats_;
    engine::AssetHandle<engine::Sprite> elementalIcon_;
};

}  // namespace ramparion
