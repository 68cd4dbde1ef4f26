#pragma once
// Content of "PopupCharacterSkill.prefab": one character's skill tree, the details of the
// selected skill with its unlock price, and the reset of the whole tree.
#include <cstdint>

#include "battle/BaseCharacterController.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/buttons/ButtonWithResource.h"
#include "screens/characters/CharacterSkillDetails.h"
#include "screens/characters/SkillTree.h"

namespace ramparion {

class CharacterSkill : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupCharacterSkill.prefab";
    // Its tree has one reset rule of its own: never.
    static constexpr int32_t kCharacterWithoutReset = 13;

    int32_t characterId = 0;
    bool isCharacterUnlocked = false;
    int32_t currentPlaceSelection = 0;
    // The unit on the selected place only; one on another place counts as not on the map here.
    engine::Ref<BaseCharacterController> characterOnMap;
    engine::Ref<SkillTree> skillTree;
    engine::Ref<engine::GameObject> wrpContent;
    engine::Ref<CharacterSkillDetails> characterSkillDetails;
    engine::Ref<ButtonWithResource> btnReset;

    engine::Event<> OnResetSkillSuccessEvent;
    engine::Event<int32_t> OnUnlockSkillSuccessEvent;

    void Init(int32_t id, bool unlocked);
    void OnSkillClick(int32_t skillId);
    void OnBtnResetClick();
    void OnUnlockSkillSuccess(int32_t skillId);

    // Whether the tree layout is loading now.
    bool IsLoading() const { return isLoading_; }

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> LoadTree(std::string address);
    void ReloadResetPrice();
    // The battlefield's unit of this character follows the change wherever it stands.
    int32_t PlaceOnMap() const;

    bool isLoading_ = false;
    engine::AssetHandle<engine::GameObject> layout_;
};

}  // namespace ramparion
