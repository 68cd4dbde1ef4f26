#pragma once
// Content of "PopupInnovationHouse.prefab": the two-layer tree of features bought with diamonds
// and rock. One root per group and one child below each unlocked feature can be unlocked; layer 2
// opens at a player level once every layer-1 group has four features. A paid reset locks it all.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonWithManyResources.h"
#include "framework/skilltree/SkillTreeUILineRender.h"
#include "screens/town/FeatureNode.h"

namespace ramparion {

class FeatureNodeDetails;

class InnovationHouse : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupInnovationHouse.prefab";
    static constexpr int32_t kFeaturesPerDoneGroup = 4;

    engine::Ref<SkillTreeUILineRender> skillTreeUILineRender;
    std::vector<engine::Ref<FeatureNode>> nodeRoots;
    engine::Ref<engine::GameObject> imageTransshipmentPointInActive;
    engine::Ref<engine::GameObject> imageTransshipmentPointActive;
    engine::Ref<engine::GameObject> gojLockLayer2;
    engine::Ref<engine::Text> txtLockLayer2;
    engine::Ref<ButtonWithManyResources> btnReset;

    const std::vector<engine::Ref<FeatureNode>>& FeatureNodes() const { return featureNodes; }

    FeatureNodeDetails* OnBtnFeatureNodeClick(FeatureNode* node);
    // Throws the table's error for a feature without a row, and std::runtime_error for a
    // non-root node without an incoming line.
    bool CheckFeatureNodeCanUnlock(FeatureNode* node);
    bool CheckFeatureNodeInGroupCanUnlock(int32_t group, FeatureNode* node);
    bool CheckLayer1IsUnlocked();
    void SetStatusGojLockLayer2NTransshipmentPoint();
    bool CheckLineHighlight(engine::RectTransform* source, engine::RectTransform* des);
    void OnFeatureUnlockSuccess(int32_t featureId);
    void ReloadSkillTreeLine();
    void OnBtnResetClick();

    // The tree laid out from the feature table: layer-1 groups on the left, layer-2 groups on
    // the right, joined through the transshipment point.
    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    // The line graphic asks this screen which lines to highlight.
    void HookLines();

    std::vector<engine::Ref<FeatureNode>> featureNodes;
    bool wired_ = false;
};

}  // namespace ramparion
