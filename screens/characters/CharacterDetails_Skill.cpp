/*
 * Fills a row of skill icons and shows the times and description of the one in focus. Init adds an
 * icon per skill id and selects the first; a later click on an icon comes back through its
 * callback to OnSkillClick, which moves the focus and rewrites the details. The unit stored by
 * Init decides whether the times come from a live skill or from config, so it has to be set before
 * a skill is selected.
 */
#include "screens/characters/CharacterDetails_Skill.h"

#include "battle/BaseCharacterController.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UiNodes.h"
#include "screens/characters/CharacterHelper.h"

namespace ramparion {

// New icons are appended to those already in the strip, so Clear has to run first when the strip
// is filled a second time.
void CharacterDetails_Skill::Init(const std::vector<int32_t>& skillIds,
                                  BaseCharacterController* onMap) {
    characterOnMap = engine::Ref<BaseCharacterController>(onMap);
    for (int32_t id : skillIds) Add(id);
    // The first skill is selected in code, so the details match an icon before the player clicks.
    // With no skills there is nothing to describe and the block is hidden.
    if (!skillIds.empty())
        OnSkillClick(skillIds.front());
    else if (wrpSkillDetails)
        wrpSkillDetails->SetActive(false);
}

void CharacterDetails_Skill::Add(int32_t skillId) {
    if (!wrpSkillFilter) return;
    engine::GameObject* go = CharacterDetails_SkillFilterItem::Build(wrpSkillFilter.get());
    auto* item = go->GetComponent<CharacterDetails_SkillFilterItem>();
    item->Init(skillId);
    // The item reports only its id; the strip decides the focus, since only it can switch off the
    // other icons.
    item->OnClick = [this](int32_t id) { OnSkillClick(id); };
    skillFilterItems.emplace_back(item);
}

void CharacterDetails_Skill::Clear() {
    // An icon may already be gone with its parent, so each reference is tested before its object
    // is destroyed.
    for (auto& item : skillFilterItems)
        if (item) engine::Destroy(item->gameObject());
    skillFilterItems.clear();
}

// Only the first icon with the id takes the focus, so a list such as 5, 5, 7 still lights one icon
// for skill 5. An id without an icon clears the focus but its details are shown all the same.
void CharacterDetails_Skill::OnSkillClick(int32_t skillId) {
    bool focused = false;
    for (auto& item : skillFilterItems) {
        if (!item) continue;
        const bool focus = !focused && item->SkillId() == skillId;
        item->SetIsFocus(focus);
        focused = focused || focus;
    }
    if (wrpSkillDetails) wrpSkillDetails->SetActive(true);
    BaseCharacterController* onMap = characterOnMap.get();
    // Both helpers must run, as each also shows or hides its own block; the compound assignment
    // does not short-circuit as a logical or would. The surrounding row stays visible if at least
    // one time is shown, and goes away for a skill that has neither.
    bool shown = false;
    if (txtCountdownTime)
        shown |= Character::Helper::SetTextCountdown(*txtCountdownTime, skillId, onMap);
    if (txtDurationTime)
        shown |= Character::Helper::SetTextDuration(*txtDurationTime, skillId, onMap);
    if (wrpCountdown) wrpCountdown->SetActive(shown);
    if (txtDesc) Character::Helper::SetTextSkillDesc(*txtDesc, skillId);
}

namespace {

// Returns the value text, not the block. That text has to sit directly under the block, while the
// caption hangs on a node of its own, so hiding the block takes the caption along.
engine::Text* TimeBlock(const char* name, engine::GameObject* parent, const char* label, float x) {
    // The helpers show and hide the value text's parent: the whole block.
    auto* block = UiNodes::Node(name, parent, {0, 0.5f}, {x, 0}, {260, 50});
    auto* caption = UiNodes::Node("Label", block->gameObject(), {0, 0.5f}, {70, 0}, {140, 50});
    UiNodes::Label("Text", caption->gameObject(), label, 26, {0.75f, 0.8f, 0.9f, 1},
                   engine::TextAnchor::MiddleLeft);
    return UiNodes::Label("Txt", block->gameObject(), "", 30, engine::Color::white(),
                          engine::TextAnchor::MiddleRight);
}

}  // namespace

CharacterDetails_Skill* CharacterDetails_Skill::Build(engine::GameObject* parent,
                                                      engine::Vector2 anchor,
                                                      engine::Vector2 position,
                                                      engine::Vector2 size) {
    auto* root = UiNodes::Node("CharacterDetails_Skill", parent, anchor, position, size);
    auto* strip = root->gameObject()->AddComponent<CharacterDetails_Skill>();
    auto* filter = UiNodes::Node("WrpSkillFilter", root->gameObject(), {0.5f, 1}, {0, -70},
                                 {size.x, CharacterDetails_SkillFilterItem::kSize + 10});
    auto* row = filter->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(14);
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // The row neither resizes nor stretches its children, so each icon keeps the square size it
    // was built with.
    row->SetChildControlSize(false, false);
    row->SetChildForceExpand(false, false);
    auto* details = UiNodes::Panel("WrpSkillDetails", root->gameObject(), {0.5f, 0}, {0, 150},
                                   {size.x, 280}, {0.1f, 0.13f, 0.2f, 1});
    details->SetRaycastTarget(false);
    auto* times = UiNodes::Node("WrpCountdown", details->gameObject(), {0.5f, 1}, {0, -35},
                                {size.x - 20, 50});
    // The blocks are 260 wide and their positions 290 apart, which leaves a gap of 30 between
    // them.
    engine::Text* countdown = TimeBlock("Countdown", times->gameObject(), "Countdown", 140);
    engine::Text* duration = TimeBlock("Duration", times->gameObject(), "Duration", 430);
    auto* desc =
        UiNodes::Node("Desc", details->gameObject(), {0.5f, 0}, {0, 105}, {size.x - 40, 190});
    engine::Text* txtDesc = UiNodes::Label("TxtDesc", desc->gameObject(), "", 28,
                                           engine::Color::white(), engine::TextAnchor::UpperLeft);
    strip->wrpSkillFilter = engine::Ref<engine::GameObject>(filter->gameObject());
    strip->wrpSkillDetails = engine::Ref<engine::GameObject>(details->gameObject());
    strip->wrpCountdown = engine::Ref<engine::GameObject>(times->gameObject());
    strip->txtDesc = engine::Ref<engine::Text>(txtDesc);
    strip->txtCountdownTime = engine::Ref<engine::Text>(countdown);
    strip->txtDurationTime = engine::Ref<engine::Text>(duration);
    return strip;
}

}  // namespace ramparion
