/*
 * Keeps a skill's locked and focused flags together with the images that show them, and turns a
 * button click into an event carrying the node itself. Build creates the images and sets the skill
 * id, and Start loads the icon and connects the button. The node does not change its own flags on
 * a click; that is left to the listener.
 */
#include "screens/characters/SkillNode.h"

#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/buttons/KlButton.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

void SkillNode::SetIsUnlocked(bool value) {
    // The flag is stored even when there is no lock image, so IsUnlocked can be relied on either
    // way.
    isUnlocked_ = value;
    if (imgLock) imgLock->gameObject()->SetActive(!value);
}

void SkillNode::SetIsFocus(bool value) {
    isFocus_ = value;
    if (imgFocus) imgFocus->gameObject()->SetActive(value);
}

void SkillNode::Start() {
    // Build assigns the id after the component is made, so the icon is looked up here and not at
    // creation.
    if (imgSkill)
        icon_ = Helper::LoadImage(*imgSkill, DatabaseConfigManager::Instance()
                                                 .CharacterSkillSO.GetById(CharacterSkill)
                                                 .ImageAddress);
    SetIsFocus(false);
    if (btn) btn->onClick().Add([this] { OnClick.Invoke(this); }, this);
}

void SkillNode::OnDestroy() {
    if (icon_.IsValid()) icon_.Release();
}

SkillNode* SkillNode::Build(engine::GameObject* parent, int32_t skillId, engine::Vector2 position) {
    auto* back = UiNodes::Panel("Skill" + std::to_string(skillId), parent, {0.5f, 1}, position,
                                {kSize, kSize}, {0.1f, 0.12f, 0.18f, 1});
    // At 146 against the back's 130 the focus shows as a rim of 8 on each side. It is created
    // before the icon and the veil, so they are drawn over it.
    auto* focus = UiNodes::Panel("ImgFocus", back->gameObject(), {0.5f, 0.5f}, {0, 0},
                                 {kSize + 16, kSize + 16}, {1, 0.85f, 0.2f, 1});
    focus->SetRaycastTarget(false);
    auto* icon = UiNodes::Panel("ImgSkill", back->gameObject(), {0.5f, 0.5f}, {0, 0},
                                {kSize - 12, kSize - 12}, engine::Color::white());
    icon->SetRaycastTarget(false);
    // The locked look: a dark veil over the icon.
    auto* lock = UiNodes::Panel("ImgLock", back->gameObject(), {0.5f, 0.5f}, {0, 0},
                                {kSize - 12, kSize - 12}, {0.02f, 0.04f, 0.1f, 0.7f});
    lock->SetRaycastTarget(false);
    auto* button = back->gameObject()->AddComponent<KlButton>();
    button->SetTargetGraphic(back);
    auto* node = back->gameObject()->AddComponent<SkillNode>();
    node->CharacterSkill = skillId;
    node->imgSkill = engine::Ref<engine::Image>(icon);
    node->imgLock = engine::Ref<engine::Image>(lock);
    node->imgFocus = engine::Ref<engine::Image>(focus);
    node->btn = engine::Ref<engine::Button>(button);
    node->SetIsFocus(false);
    return node;
}

}  // namespace ramparion
