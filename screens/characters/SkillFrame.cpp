/*
 * Shows one skill's icon on a square back and owns the loaded image: Build makes the nodes, Init
 * loads the picture of a skill, and OnDestroy gives the last one back.
 */
#include "screens/characters/SkillFrame.h"

#include "data/config/DatabaseConfigManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

void SkillFrame::Init(int32_t id) {
    skillId = id;
    // The old icon is released before the handle is overwritten, so a frame reused for another
    // skill does not keep both.
    if (handle.IsValid()) handle.Release();
    if (!imgSkill) return;
    const auto& row = DatabaseConfigManager::Instance().CharacterSkillSO.GetById(id);
    handle = Helper::LoadImage(*imgSkill, row.ImageAddress);
}

void SkillFrame::OnDestroy() {
    if (handle.IsValid()) handle.Release();
}

SkillFrame* SkillFrame::Build(engine::GameObject* parent, engine::Vector2 anchor,
                              engine::Vector2 position, float size) {
    auto* back = UiNodes::Panel("SkillFrame", parent, anchor, position, {size, size},
                                {0.1f, 0.12f, 0.18f, 1});
    auto* frame = back->gameObject()->AddComponent<SkillFrame>();
    // The icon is 8 smaller than the back: a size of 100 gives 92, a rim of 4 on each side.
    auto* icon = UiNodes::Panel("ImgSkill", back->gameObject(), {0.5f, 0.5f}, {0, 0},
                                {size - 8, size - 8}, engine::Color::white());
    icon->SetRaycastTarget(false);
    back->SetRaycastTarget(false);
    frame->imgSkill = engine::Ref<engine::Image>(icon);
    return frame;
}

}  // namespace ramparion
