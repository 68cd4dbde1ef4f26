/*
 * Turns a character id into the flat portrait of the detail popup, and into the pose and camera
 * distance kept beside it. Build creates a stage panel with the portrait panel inside it and wires
 * the image reference; Init then fills the preview from the character's config row. Init may run
 * again for another character, because it replaces what the previous call stored.
 */
#include "screens/characters/CharacterDetails_3dModel.h"

#include "data/config/DatabaseConfigManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

std::optional<CharacterDetails_3dModel::Pose> CharacterDetails_3dModel::FixedPose(
    int32_t characterId) {
    switch (characterId) {
        case 27:
            return Pose{{100.16f, 100.19f, 103.22f}, {19.897f, -28.699f, -9.951f}};
        case 29:
            return Pose{{100, 100, 103.5f}, {0, -46.103f, 0}};
        case 31:
            return Pose{{100.28f, 100, 105.21f}, {0, -204.32f, 0}};
        default:
            return std::nullopt;
    }
}

void CharacterDetails_3dModel::Init(int32_t characterId) {
    const auto& row = DatabaseConfigManager::Instance().CharacterSO.GetById(characterId);
    characterId_ = characterId;
    cameraLocalZ_ =
        row.Type == Define::CharacterType::Tower ? kTowerCameraLocalZ : kDefaultCameraLocalZ;
    // Empty for ids other than 27, 29 and 31, so a fixed pose from an earlier character does not
    // linger.
    pose_ = FixedPose(characterId);
    // The old portrait handle is released before it is overwritten, so at most one is held however
    // often Init runs.
    if (portrait_.IsValid()) portrait_.Release();
    if (imgPortrait) portrait_ = Helper::LoadImage(*imgPortrait, row.ImageAddress);
}

void CharacterDetails_3dModel::OnDestroy() {
    if (portrait_.IsValid()) portrait_.Release();
}

CharacterDetails_3dModel* CharacterDetails_3dModel::Build(engine::GameObject* parent,
                                                          engine::Vector2 anchor,
                                                          engine::Vector2 position,
                                                          engine::Vector2 size) {
    auto* stage = UiNodes::Panel("CharacterDetails_3dModel", parent, anchor, position, size,
                                 {0.08f, 0.1f, 0.16f, 1});
    stage->SetRaycastTarget(false);
    // The portrait is 40 units smaller than the stage both ways: a 400 by 500 stage gets a 360 by
    // 460 portrait.
    auto* portrait = UiNodes::Panel("ImgPortrait", stage->gameObject(), {0.5f, 0.5f}, {0, 0},
                                    {size.x - 40, size.y - 40}, engine::Color::white());
    portrait->SetRaycastTarget(false);
    auto* preview = stage->gameObject()->AddComponent<CharacterDetails_3dModel>();
    preview->imgPortrait = engine::Ref<engine::Image>(portrait);
    return preview;
}

}  // namespace ramparion
