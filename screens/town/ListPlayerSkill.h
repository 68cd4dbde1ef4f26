#pragma once
// Content of "PopupPlayerSkill.prefab": the player skills in three tiers on three tabs, tiers 2
// and 3 opened by player level; one level per skill point up to a common cap, and a reset of
// every player skill for diamonds.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/widgets/TabMenu.h"
#include "screens/town/SkillPointScreen.h"

namespace ramparion {

class ListPlayerSkill : public SkillPointScreen {
  public:
    static constexpr const char* kAddress = "PopupPlayerSkill.prefab";

    engine::Ref<TabMenu> tabMenu;
    engine::Ref<engine::GameObject> wrpSkill1;
    engine::Ref<engine::GameObject> wrpSkill2;
    engine::Ref<engine::GameObject> wrpSkill3;
    // Each inside its tier's lock panel, the text's parent.
    engine::Ref<engine::Text> txtPlayerRequiredInTier2;
    engine::Ref<engine::Text> txtPlayerRequiredInTier3;

    void OnPlayerSkillClick(const std::string& skillName) { SelectSkill(skillName); }
    void OnTabChanged(int tabIndex);
    void OnBtnLevelUpClick() { LevelUp(); }
    void OnBtnResetClick() { ResetAll(); }
    void CheckTutorial();

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    // Throws NotImplementedError for a skill row whose required level is no tier's.
    void Start() override;

    SkillState StateOf(const std::string& skillName) const override;
    int32_t FreePoints() const override;
    std::string PointsText(int32_t points) const override;
    std::string_view PointName() const override;
    bool AtMaxLevel(int32_t level) const override;
    bool AnySkillLevel() const override;
    void RaiseSkill(const std::string& skillName) override;
    void ResetSkills() override;
    void ReloadState() override;

  private:
    // Shows the tier's lock panel below its level and its tiles from it.
    static void ShowTier(engine::Text* requirement, engine::GameObject* tiles, int32_t level);
};

}  // namespace ramparion
