/*
 * Shows the texts of one skill and sells the skill for diamonds when it can be unlocked. Init
 * passes in the character's unlocked flag and its unit and has to come before SetData, which fills
 * the panel and decides whether the unlock block is offered. A click pays and unlocks in one write
 * and then raises OnUnlockSuccess, leaving the tree and the battlefield unit to the listeners.
 */
#include "screens/characters/CharacterSkillDetails.h"

#include "battle/BaseCharacterController.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/IResourceFrame.h"
#include "framework/ui/UiNodes.h"
#include "screens/characters/CharacterHelper.h"
#include "screens/characters/CharacterScreenContext.h"
#include "state/GD_Character.h"
#include "state/GD_Inventory.h"

namespace ramparion {

void CharacterSkillDetails::Start() {
    if (btnUnlock) btnUnlock->onClick.Add([this] { OnBtnUnlockClick(); }, this);
}

// Build puts the button in a block of its own, which is what gets shown or hidden; a button
// without a parent counts as its own block.
engine::GameObject* CharacterSkillDetails::UnlockBlock() const {
    if (!btnUnlock) return nullptr;
    engine::Transform* parent = btnUnlock->transform().parent();
    return parent ? parent->gameObject() : btnUnlock->gameObject();
}

// Only stores the values, so a skill already shown is not redrawn. `onMap` is null when the
// character is not on the selected place.
void CharacterSkillDetails::Init(bool unlocked, BaseCharacterController* onMap) {
    isCharacterUnlocked = unlocked;
    characterOnMap = engine::Ref<BaseCharacterController>(onMap);
}

void CharacterSkillDetails::SetData(int32_t skillId) {
    // Remembered for the unlock click, which acts on the skill shown last.
    characterSkill = skillId;
    const auto& row = DatabaseConfigManager::Instance().CharacterSkillSO.GetById(skillId);
    if (skillFrame) skillFrame->Init(skillId);
    if (txtSkillName) txtSkillName->SetText(row.Name);
    if (txtActivateType) txtActivateType->SetText(std::string(NameOf(row.ActivateType)));
    // Read from the Ref on each call, as the unit may have left the map since Init.
    BaseCharacterController* onMap = characterOnMap.get();
    if (txtCountdownTime) Character::Helper::SetTextCountdown(*txtCountdownTime, skillId, onMap);
    if (txtDurationTime) Character::Helper::SetTextDuration(*txtDurationTime, skillId, onMap);
    if (txtDesc) Character::Helper::SetTextSkillDesc(*txtDesc, skillId);
    const bool offer = isCharacterUnlocked && GD_Character::Instance().CheckSkillCanUnlock(skillId);
    if (engine::GameObject* block = UnlockBlock()) block->SetActive(offer);
    // OnBtnUnlockClick charges the amount set here: with a DiamondUnlock of 30 the button shows 30
    // and the click pays 30.
    if (offer && btnUnlock) btnUnlock->SetAmount(row.DiamondUnlock);
}

void CharacterSkillDetails::OnBtnUnlockClick() {
    // The local copy keeps payment, unlock and event on the same skill, even if a listener puts
    // another one into the panel.
    const int32_t skillId = characterSkill;
    GD_Character& characters = GD_Character::Instance();
    // The block is only offered for a skill the rule allows; asked again before paying.
    if (!btnUnlock || !isCharacterUnlocked || !characters.CheckSkillCanUnlock(skillId)) return;
    const int64_t price = btnUnlock->Amount();
    GD_Inventory& inventory = GD_Inventory::Instance();
    if (!inventory.HaveEnoughDiamond(price)) {
        CharacterScreenContext::ShowNotEnough("Diamond");
        return;
    }
    // When the write fails this throws, so no event is raised and the offer stays visible for
    // another try.
    CharacterScreenContext::PayTogether(Define::Resource::Diamond, price,
                                        [&] { characters.UnlockSkill(skillId); });
    // Raised only after the unlock is stored, because CharacterSkill reads the new state for its
    // reset price.
    OnUnlockSuccess.Invoke(skillId);
    if (engine::GameObject* block = UnlockBlock()) block->SetActive(false);
}

namespace {

// `y` is the centre of the line measured from the parent's top edge, negative downwards. The width
// of 520 leaves 30 on either side of the 580 wide panel that CharacterSkill asks for.
engine::Text* Line(const char* name, engine::GameObject* parent, float y, float height,
                   float fontSize, engine::Color color,
                   engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
    auto* node = UiNodes::Node(name, parent, {0.5f, 1}, {0, y}, {520, height});
    return UiNodes::Label("Txt", node->gameObject(), "", fontSize, color, alignment);
}

}  // namespace

CharacterSkillDetails* CharacterSkillDetails::Build(engine::GameObject* parent,
                                                    engine::Vector2 anchor,
                                                    engine::Vector2 position,
                                                    engine::Vector2 size) {
    auto* back = UiNodes::Panel("CharacterSkillDetails", parent, anchor, position, size,
                                {0.1f, 0.13f, 0.2f, 1});
    engine::GameObject* root = back->gameObject();
    auto* details = root->AddComponent<CharacterSkillDetails>();
    details->skillFrame =
        engine::Ref<SkillFrame>(SkillFrame::Build(root, {0.5f, 1}, {0, -90}, 130));
    const engine::Color soft{0.75f, 0.8f, 0.9f, 1};
    details->txtSkillName = engine::Ref<engine::Text>(
        Line("Name", root, -190, 60, 38, engine::Color::white(), engine::TextAnchor::MiddleCenter));
    details->txtActivateType = engine::Ref<engine::Text>(
        Line("ActivateType", root, -240, 40, 28, soft, engine::TextAnchor::MiddleCenter));
    // Each time text sits in a block of its own, which the helpers show or hide.
    auto* countdown = UiNodes::Node("Countdown", root, {0.5f, 1}, {0, -290}, {520, 44});
    details->txtCountdownTime = engine::Ref<engine::Text>(
        UiNodes::Label("TxtCountdownTime", countdown->gameObject(), "", 28, engine::Color::white(),
                       engine::TextAnchor::MiddleRight));
    // The caption shares the block with the value, so it disappears too when the skill has no
    // countdown.
    UiNodes::Label("Label", countdown->gameObject(), "Countdown", 28, soft,
                   engine::TextAnchor::MiddleLeft);
    auto* duration = UiNodes::Node("Duration", root, {0.5f, 1}, {0, -340}, {520, 44});
    details->txtDurationTime = engine::Ref<engine::Text>(
        UiNodes::Label("TxtDurationTime", duration->gameObject(), "", 28, engine::Color::white(),
                       engine::TextAnchor::MiddleRight));
    UiNodes::Label("Label", duration->gameObject(), "Duration", 28, soft,
                   engine::TextAnchor::MiddleLeft);
    // Centred at -470 with a height of 200, the text covers -370 to -570, just below the duration
    // block, which ends at -362.
    details->txtDesc = engine::Ref<engine::Text>(
        Line("Desc", root, -470, 200, 28, engine::Color::white(), engine::TextAnchor::UpperLeft));
    // The button needs this extra parent: UnlockBlock returns the button's parent, and directly
    // under the root, hiding the offer would hide the whole panel.
    auto* block = UiNodes::Node("UnlockBlock", root, {0.5f, 0}, {0, 80}, {320, 110});
    auto* price =
        CharacterScreenContext::BuildPriceButton("BtnUnlock", block->gameObject(), {0.5f, 0.5f},
                                                 {0, 0}, Define::Resource::Diamond, "Unlock");
    details->btnUnlock = engine::Ref<ButtonWithResource>(price);
    return details;
}

}  // namespace ramparion
