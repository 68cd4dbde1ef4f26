/*
 * Declares the temple's side of the shared skill screen: the overrides supply and change its
 * state, and the public click methods pass on to the base class.
 */
#pragma once
// Content of "PopupTemple.prefab": the temple skills, raised one level per temple point and all
// reset for diamonds.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/town/SkillPointScreen.h"

namespace ramparion {

class Temple : public SkillPointScreen {
  public:
    static constexpr const char* kAddress = "PopupTemple.prefab";

    // Parent of the tiles; Build sets it and Start fills it.
    engine::Ref<engine::GameObject> wrpSkill;

    // These forwarders make the base class's protected actions callable from outside.
    void OnTempleSkillClick(const std::string& skillName) { SelectSkill(skillName); }
    void OnBtnLevelUpClick() { LevelUp(); }
    void OnBtnResetClick() { ResetAll(); }

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

    // AtMaxLevel is not overridden, so the base's false holds and no level counts as the last.
    SkillState StateOf(const std::string& skillName) const override;
    int32_t FreePoints() const override;
    std::string PointsText(int32_t points) const override;
    std::string_view PointName() const override;
    bool AnySkillLevel() const override;
    void RaiseSkill(const std::string& skillName) override;
    void ResetSkills() override;
    void ReloadState() override;
};

}  // namespace ramparion
