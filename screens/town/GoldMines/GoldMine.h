#pragma once
// Content of "PopupGoldMine.prefab": the mine's gold per second and its level, and the level-up
// for gold until the last level of the level-up table.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceFrame3.h"

namespace ramparion::GoldMines {

class GoldMine : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupGoldMine.prefab";

    engine::Ref<engine::Text> txtGoldPerSecond;
    engine::Ref<engine::Text> txtGoldMineLevel;
    engine::Ref<engine::Button> btnGoldMineLevelUp;
    engine::Ref<ResourceFrame3> resourceNeedForUpgradeGoldMine;
    engine::Ref<engine::GameObject> maxLevel;

    void SetTxt();
    void OnBtnGoldMineLevelUpClick();
    void AfterUpgradedGoldMine() { SetTxt(); }
    void CheckTutorial();

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    bool started_ = false;
};

}  // namespace ramparion::GoldMines
