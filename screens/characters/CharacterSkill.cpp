/*
 * Runs the skill-tree popup: it loads the tree layout, shows the details of a tapped skill and
 * handles unlocking and resetting. Init sets the character state and starts an asynchronous load,
 * and taps on the tree are connected only when the layout has arrived. The details panel pays for
 * an unlock and reports it through OnUnlockSuccess, whereas a reset is paid for here. Both then
 * follow one order: saved data, widgets, the popup's own event, and last the unit on the
 * battlefield if there is one.
 */
#include "screens/characters/CharacterSkill.h"

#include <stdexcept>

#include "battle/managers/BaseCharacterManager.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/ui/UiNodes.h"
#include "screens/characters/CharacterScreenContext.h"
#include "state/GD_Character.h"
#include "state/GD_Inventory.h"

namespace ramparion {

// Connects the widgets that Build made; the tree's click is connected in LoadTree, as the tree
// does not exist before that.
void CharacterSkill::Start() {
    if (characterSkillDetails)
        characterSkillDetails->OnUnlockSuccess.Add([this](int32_t id) { OnUnlockSkillSuccess(id); },
                                                   this);
    if (btnReset) btnReset->onClick.Add([this] { OnBtnResetClick(); }, this);
}

// Needs a selected castle slot and a running battle, as CurrentSelection and Manager throw without
// them.
void CharacterSkill::Init(int32_t id, bool unlocked) {
    characterId = id;
    isCharacterUnlocked = unlocked;
    currentPlaceSelection = CharacterScreenContext::CurrentSelection().Place;
    const auto& row = DatabaseConfigManager::Instance().CharacterSO.GetById(id);
    BaseCharacterManager& manager = CharacterScreenContext::Manager(row.Type);
    // The place may hold another character, so its unit is taken only when HaveCharacter confirms
    // this id there.
    characterOnMap = engine::Ref<BaseCharacterController>(
        manager.HaveCharacter(id, currentPlaceSelection)
            ? manager.GetCharacterInPlace(currentPlaceSelection)
            : nullptr);
    if (characterSkillDetails) {
        characterSkillDetails->gameObject()->SetActive(false);
        characterSkillDetails->Init(unlocked, characterOnMap.get());
    }
    if (btnReset) {
        // An unlocked character 5 with three branches gets the button; with a single branch, or
        // while locked, it does not.
        const bool resettable =
            unlocked && id != kCharacterWithoutReset && row.SkillBranchs.size() != 1;
        btnReset->gameObject()->SetActive(resettable);
        if (resettable) ReloadResetPrice();
    }
    // Not awaited: Init can return while the layout is still loading, and skillTree is set only
    // after that.
    LoadTree(row.SkillTreeAddress).Forget();
}

// Takes the address by value, because the coroutine must still own the text after it was
// suspended.
engine::Task<void> CharacterSkill::LoadTree(std::string address) {
    if (!wrpContent) co_return;
    // The popup may be destroyed during the wait, so after it members are reached through this Ref
    // and not through `this`.
    engine::Ref<CharacterSkill> self(this);
    isLoading_ = true;
    // No tap reaches the popup before its tree is there, and a close meanwhile is noticed.
    const bool blocked = PopupPreventClickManager::HasInstance();
    if (blocked) PopupPreventClickManager::Instance().Show();
    auto handle = engine::AssetRegistry::Current().InstantiateAsync(address, wrpContent.get());
    engine::GameObject* layout = nullptr;
    try {
        layout = co_await handle;
    } catch (...) {
        // Hide is called only if Show was, which keeps the two paired. The manager is asked for
        // again because it may have gone during the wait.
        if (blocked && PopupPreventClickManager::HasInstance())
            PopupPreventClickManager::Instance().Hide();
        if (self) self->isLoading_ = false;
        throw;
    }
    if (blocked && PopupPreventClickManager::HasInstance())
        PopupPreventClickManager::Instance().Hide();
    CharacterSkill* popup = self.get();
    if (!popup) {
        // The popup's OnDestroy has already run without knowing this handle, so it has to be
        // released here.
        handle.Release();
        co_return;
    }
    popup->isLoading_ = false;
    // Stored before the check for a SkillTree, so OnDestroy releases the layout even when the
    // throw below is taken.
    popup->layout_ = handle;
    SkillTree* tree = layout ? layout->GetComponent<SkillTree>() : nullptr;
    if (!tree) throw std::runtime_error(address + " has no SkillTree");
    popup->skillTree = engine::Ref<SkillTree>(tree);
    tree->Init(popup->characterId, popup->isCharacterUnlocked);
    tree->OnSkillClick.Add([popup](int32_t id) { popup->OnSkillClick(id); }, popup);
}

void CharacterSkill::OnSkillClick(int32_t skillId) {
    if (!characterSkillDetails) return;
    characterSkillDetails->gameObject()->SetActive(true);
    characterSkillDetails->SetData(skillId);
}

// OnBtnResetClick charges the amount on the button, so it must be refreshed after each unlock and
// reset.
void CharacterSkill::ReloadResetPrice() {
    if (btnReset && isCharacterUnlocked)
        btnReset->SetAmount(GD_Character::Instance().GetDiamondForResetSkill(characterId));
}

int32_t CharacterSkill::PlaceOnMap() const {
    const auto& row = DatabaseConfigManager::Instance().CharacterSO.GetById(characterId);
    return CharacterScreenContext::PlaceOnMap(CharacterScreenContext::Manager(row.Type),
                                              characterId);
}

void CharacterSkill::OnUnlockSkillSuccess(int32_t skillId) {
    if (skillTree) skillTree->SetUIAfterUnlockSkill(skillId);
    ReloadResetPrice();
    OnUnlockSkillSuccessEvent.Invoke(skillId);
    // Looked up now and not taken from currentPlaceSelection: with slot 1 selected, a unit on
    // place 3 is still updated.
    if (const int32_t place = PlaceOnMap(); place > 0) {
        const auto& row = DatabaseConfigManager::Instance().CharacterSO.GetById(characterId);
        CharacterScreenContext::Manager(row.Type).UnlockSkill(characterId, place, skillId);
    }
}

void CharacterSkill::OnBtnResetClick() {
    if (!isCharacterUnlocked || !btnReset) return;
    const int64_t price = btnReset->Amount();
    GD_Inventory& inventory = GD_Inventory::Instance();
    if (!inventory.HaveEnoughDiamond(price)) {
        CharacterScreenContext::ShowNotEnough("Diamond");
        return;
    }
    // If this throws, the lines below are skipped, so the widgets and the unit keep showing the
    // tree that is still stored.
    CharacterScreenContext::PayTogether(Define::Resource::Diamond, price,
                                        [&] { GD_Character::Instance().ResetSkill(characterId); });
    // The panel's unlock offer was worked out before the reset, so it is hidden until the next tap
    // fills it again.
    if (characterSkillDetails) characterSkillDetails->gameObject()->SetActive(false);
    if (skillTree) skillTree->SetUIAfterResetSkill();
    ReloadResetPrice();
    OnResetSkillSuccessEvent.Invoke();
    if (const int32_t place = PlaceOnMap(); place > 0) {
        const auto& row = DatabaseConfigManager::Instance().CharacterSO.GetById(characterId);
        CharacterScreenContext::Manager(row.Type).ResetSkill(characterId, place);
    }
}

void CharacterSkill::OnDestroy() {
    // The handle is not valid when the popup closes before its tree arrived; LoadTree then
    // releases it itself.
    if (layout_.IsValid()) layout_.Release();
}

engine::GameObject* CharacterSkill::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupCharacterSkill", parent)->gameObject();
    engine::GameObject* panel = PopupPrefabs::FramedPanel(root, {1700, 960});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {-300, -50}, {800, 60});
    UiNodes::Label("Text", title->gameObject(), "SKILL TREE", 42, PopupPrefabs::kPanelEdge);
    auto* content = UiNodes::Node("WrpContent", panel, {0, 0.5f}, {560, -30}, {1040, 860});
    // On the 1700 wide panel the tree area spans 40 to 1080 and the details 1080 to 1660, so the
    // two meet without overlapping.
    auto* details = CharacterSkillDetails::Build(panel, {1, 0.5f}, {-330, -20}, {580, 840});
    auto* reset = CharacterScreenContext::BuildPriceButton("BtnReset", panel, {0, 0}, {200, 90},
                                                           Define::Resource::Diamond, "Reset");
    auto* skill = root->AddComponent<CharacterSkill>();
    skill->wrpContent = engine::Ref<engine::GameObject>(content->gameObject());
    skill->characterSkillDetails = engine::Ref<CharacterSkillDetails>(details);
    skill->btnReset = engine::Ref<ButtonWithResource>(reset);
    // Hidden until a skill is selected.
    details->gameObject()->SetActive(false);
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
