/*
 * Shows a tree node's icon under a lock and passes taps on as OnClick with the node itself. Build
 * stores the feature id and links the parts; Start reads that id to load the icon, so the id must
 * be set before Start. The icon handle is held until OnDestroy.
 */
#include "screens/town/FeatureNode.h"

#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "framework/Helper.h"
#include "framework/buttons/KlButton.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

void FeatureNode::SetIsUnlocked(bool value) {
    isUnlocked = value;
    if (imgLock) imgLock->SetActive(!value);
}

void FeatureNode::Start() {
    const auto& row = DatabaseConfigManager::Instance().InnovationHouseFeatureSO.GetById(Feature);
    // A handle that is already held is kept; loading over it would skip its Release.
    if (imgFeature && !oloadImgFeature.IsValid())
        oloadImgFeature = Helper::LoadImage(*imgFeature, row.ImageAddress);
    if (button) button->onClick().Add([this] { OnClick.Invoke(this); }, this);
}

void FeatureNode::OnDestroy() {
    if (oloadImgFeature.IsValid()) oloadImgFeature.Release();
}

engine::GameObject* FeatureNode::Build(engine::GameObject* parent, int32_t feature) {
    auto* face = UiNodes::Panel("Feature" + std::to_string(feature), parent, {0.5f, 0.5f}, {0, 0},
                                {kSize, kSize}, {0.85f, 0.7f, 0.3f, 1});
    auto* root = face->gameObject();
    auto* node = root->AddComponent<FeatureNode>();
    node->Feature = feature;
    auto* icon = UiNodes::Panel("ImgFeature", root, {0.5f, 0.5f}, {0, 0}, {kSize - 12, kSize - 12},
                                engine::Color::white());
    // Icon and lock take no raycasts, so taps land on the face, the button's target graphic.
    icon->SetRaycastTarget(false);
    node->imgFeature = icon;
    auto* lock = UiNodes::Panel("ImgLock", root, {0.5f, 0.5f}, {0, 0}, {kSize, kSize},
                                {0.05f, 0.05f, 0.08f, 0.7f});
    lock->SetRaycastTarget(false);
    node->imgLock = lock->gameObject();
    auto* button = root->AddComponent<KlButton>();
    button->SetTargetGraphic(face);
    node->button = button;
    return root;
}

}  // namespace ramparion
