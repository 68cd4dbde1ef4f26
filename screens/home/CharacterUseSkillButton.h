#pragma once
// The skill button over one hero, leader or tower in battle, with its countdown bar above it. An
// Active skill's button casts on a tap (at once, or after a point is picked on the battlefield)
// and by itself in auto mode; an AutoActive skill's button takes no taps and casts by itself.
// After every cast the bar fills again over the skill's countdown, on battle time.
#include <cstdint>

#include "data/config/Define/CharacterSkill.h"
#include "data/config/Define/SkillActivateSubType.h"
#include "data/config/Define/SkillActivateType.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/home/HPBarUI.h"

namespace ramparion {

class BaseCharacterController;
class BaseSkillController;
class SkillManagerModule;
class BattleAutoUI;
class SelectToCastSkill;

class CharacterUseSkillButton : public engine::Component {
  public:
    static constexpr engine::Color kColorRed = engine::Color::FromRgba32(213, 96, 236, 255);
    static constexpr double kCountdownStep = 0.1;
    static constexpr double kRandomWaitStep = 0.5;
    // The random wait before an automatic cast is 0 to this many steps.
    static constexpr int32_t kRandomWaitSteps = 6;

    // Set by the template's builder.
    engine::Ref<HPBarUI> skillBarUI;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> caption;

    int32_t characterId = 0;
    engine::Ref<BaseCharacterController> characterController;
    int32_t skillId = 0;
    Define::SkillActivateType skillActivateType = Define::SkillActivateType::Active;
    Define::SkillActivateSubType skillActivateSubType = Define::SkillActivateSubType::None;
    bool isCountdowning = false;
    engine::Ref<SelectToCastSkill> selectToCastSkill;
    engine::RoutineHandle checkToCastAciveSkillInGameModeAutoRt;
    engine::Vector3 CacheWorkPositionOfCharacter{};
    engine::Color colorOrigin = engine::Color::white();
    engine::Color colorRed = kColorRed;

    engine::Transform* CharacterTransform() const;

    void Init(int32_t characterId, engine::GameObject* gojCharacter, float skillBarOffsetY,
              SelectToCastSkill* selectToCastSkill);
    // At a screen point; the bar above it by its offset (in reference units).
    void SetPosition(engine::Vector2 screenPosition);
    bool Equals(const engine::GameObject* goj) const;
    float GetSkillCountdown() const;
    float GetRadiusForAim() const;

    void OnClick();
    void OnSwitchGameModeAuto(bool isAuto);
    void OnSelectedPositionToCastSkill(engine::Vector3 position);
    void OnCountdownCompleted();
    void Hide();

    // Whether an automatic cast routine of the Active skill runs (tests).
    bool autoCasting() const;

  protected:
    void OnDestroy() override;

  private:
    engine::Routine CountdownRt(float time);
    engine::Routine CheckToCastAciveSkillInGameModeAutoRt();
    engine::Routine CheckToCastAutoActiveSkillRt();
    void StartCountdown();
    SkillManagerModule* Skills() const;
    BaseSkillController* Skill() const;
    static BattleAutoUI* AutoUI();
    static double RandomWait();
    // Handles outlive their routines; this tells whether one still runs.
    static bool Running(engine::RoutineHandle handle);

    engine::Ref<BattleAutoUI> autoUi_;
    engine::RoutineHandle countdown_;
};

}  // namespace ramparion
