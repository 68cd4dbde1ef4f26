#pragma once
// The surface over the battle view on which a Circle or Line skill's point is picked: shown by
// a skill button, it takes the next press on the battlefield, shows the skill's aiming indicator
// under the pointer until the release, and raises the picked world point.
#include "data/config/Define/SkillActivateSubType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/indicators/SpellIndicatorManager.h"
#include "engine/ui/EventHandlers.h"

namespace ramparion {

class SelectToCastSkill : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
  public:
    static constexpr const char* kLineIndicator = "Line Missile";
    static constexpr const char* kPointIndicator = "Point";
    static constexpr float kLineScale = 30;
    static constexpr float kLineWidthPerScale = 2.5f;

    // Set by the screen's builder: the aiming indicators of the battlefield.
    engine::Ref<engine::SpellIndicatorManager> spellIndicators;

    Define::SkillActivateSubType SkillActivateSubType = Define::SkillActivateSubType::None;
    float AOERadius = 0;
    bool IsUsing = false;
    engine::Vector3 LastPositionSelected{};
    engine::Event<engine::Vector3> OnSelected;

    void StartToUse(Define::SkillActivateSubType skillActivateSubType, float AOEAim);
    void ForceClearUse();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

  private:
    static bool BattleGoingOn();
    // The indicator shown by the press, until the release.
    engine::Ref<engine::SpellIndicator> current_;
};

}  // namespace ramparion
