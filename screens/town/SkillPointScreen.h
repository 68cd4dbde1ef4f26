#pragma once
// What the temple and the player-skill screens share: skill tiles bought with points, the
// selected skill's description, level and the free points, a level-up for one point and a
// reset of every skill for diamonds. Each screen names its points and the state behind them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonWithResource.h"
#include "screens/town/TempleSkill.h"

namespace ramparion {

class SkillPointScreen : public engine::Component {
  public:
    engine::Ref<engine::Button> btnLevelUp;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<engine::Text> txtPoint;
    engine::Ref<ButtonWithResource> btnReset;
    std::shared_ptr<engine::Prefab> prfSkill;

    const std::vector<engine::Ref<TempleSkill>>& Tiles() const { return tiles; }
    TempleSkill* Selected() const { return selected.get(); }

  protected:
    struct SkillState {
        int32_t Level = 0;
        float Value = 0;
        std::string Desc;
    };

    virtual SkillState StateOf(const std::string& skillName) const = 0;
    virtual int32_t FreePoints() const = 0;
    // "TP : {0}" or "SP : {0}" filled.
    virtual std::string PointsText(int32_t points) const = 0;
    virtual std::string_view PointName() const = 0;
    virtual bool AtMaxLevel(int32_t /*level*/) const { return false; }
    virtual bool AnySkillLevel() const = 0;
    virtual void RaiseSkill(const std::string& skillName) = 0;
    virtual void ResetSkills() = 0;
    // The screen's state read again from the database.
    virtual void ReloadState() = 0;

    // A tile from prfSkill under `holder`, its taps routed to SelectSkill.
    TempleSkill* AddTile(engine::GameObject* holder, const std::string& skillName, int32_t level);
    // The reset price, the buttons wired.
    void WireButtons(int64_t resetPrice);
    void SelectSkill(const std::string& skillName);
    void SetTxt();
    void LevelUp();
    void ResetAll();
    void OnDestroy() override;

    // The description column beside the tiles: texts, the level-up and the reset button.
    static void BuildDetails(SkillPointScreen& screen, engine::GameObject* panel);

  private:
    std::vector<engine::Ref<TempleSkill>> tiles;
    engine::Ref<TempleSkill> selected;
    bool wired_ = false;
};

}  // namespace ramparion
