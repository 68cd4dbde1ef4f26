/*
 * Makes one clickable skill icon with a focus highlight behind it. Build assembles the highlight,
 * frame and button, Init binds the skill id, and a click is passed on through OnClick. The item
 * does not focus itself on a click: its owner answers by calling SetIsFocus.
 */
#include "screens/characters/CharacterDetails_SkillFilterItem.h"

#include "engine/ui/RectTransform.h"
#include "framework/buttons/KlButton.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

void CharacterDetails_SkillFilterItem::Awake() {
    // Falls back to the button on the same object when the reference is not set yet; Build
    // therefore adds the button before this component.
    if (!btn) btn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!btn) return;
    btn->onClick().Add(
        [this] {
            // A click on the focused icon is dropped, so its details are not rebuilt for nothing.
            if (!isFocus_ && OnClick) OnClick(skillId_);
        },
        this);
}

void CharacterDetails_SkillFilterItem::Init(int32_t skillId) {
    skillId_ = skillId;
    gameObject()->SetName("Skill" + std::to_string(skillId));
    if (skillFrame) skillFrame->Init(skillId);
    SetIsFocus(false);
}

void CharacterDetails_SkillFilterItem::SetIsFocus(bool value) {
    isFocus_ = value;
    if (imgFocus) imgFocus->gameObject()->SetActive(value);
}

engine::GameObject* CharacterDetails_SkillFilterItem::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Panel("SkillFilterItem", parent, {0.5f, 0.5f}, {0, 0}, {kSize, kSize},
                                {0, 0, 0, 0});
    auto* focus = UiNodes::Panel("ImgFocus", root->gameObject(), {0.5f, 0.5f}, {0, 0},
                                 {kSize, kSize}, {1, 0.85f, 0.2f, 1});
    focus->SetRaycastTarget(false);
    // The frame measures 98 inside the 110 highlight, so a rim of 6 units shows on each side when
    // the icon is focused.
    SkillFrame* frame = SkillFrame::Build(root->gameObject(), {0.5f, 0.5f}, {0, 0}, kSize - 12);
    auto* button = root->gameObject()->AddComponent<KlButton>();
    button->SetTargetGraphic(root);
    auto* item = root->gameObject()->AddComponent<CharacterDetails_SkillFilterItem>();
    item->skillFrame = engine::Ref<SkillFrame>(frame);
    item->imgFocus = engine::Ref<engine::Image>(focus);
    item->btn = engine::Ref<engine::Button>(button);
    return root->gameObject();
}

}  // namespace ramparion
