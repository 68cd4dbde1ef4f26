#pragma once
// Base of every skill a unit owns in battle: who owns it, how it is cast, its add-ons, and how
// it gathers its values from the skill value table.
#include <memory>
#include <string>
#include <vector>

#include "battle/skills/SkillValues.h"
#include "data/config/Define/CharacterSkill.h"
#include "data/config/Define/SkillActivateSubType.h"
#include "data/config/Define/SkillActivateType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace ramparion {

class BaseCharacterController;

class BaseSkillController {
  public:
    // A summed value smaller than this is dropped: an add-on cancelled its base.
    static constexpr float MinAbsoluteChangeThreshold = 0.001f;

    // Reads the activate type and subtype from the skill's row; throws when there is none.
    BaseSkillController(BaseCharacterController* owner, Define::CharacterSkill skillId);
    virtual ~BaseSkillController() = default;

    virtual bool CanBeInherited() const { return false; }
    // Throws: only inheritable skills can be copied.
    virtual std::shared_ptr<BaseSkillController> Clone() const;
    virtual void Reset() {}
    virtual void Destroy() {}
    virtual bool CanCastNow() { return true; }
    virtual bool ShouldRandomlyWaitNow() { return true; }
    virtual engine::Vector3 GetPositionForCastSkill() { return {12.37536f, 0, 47.69854f}; }
    virtual void Use() = 0;

    void ChangeOwner(BaseCharacterController* newOwner);
    void ChangeActivateType(Define::SkillActivateType newType) { ActivateType = newType; }

    // Own values plus the add-ons', negligible ones dropped, slow cancelled by stun and freeze.
    SkillValues FetchSkillValues() const;
    // The values as invariant texts plus "SkillId" and "PrfAddress".
    SkillMetas FetchSkillMetas() const;
    float GetCountdown() const;
    float GetDuration() const;
    float GetRadiusForAim() const;
    static bool ChangeIsNegligible(float change);
    static void FilterMutexSkillValues(SkillValues& values);

    engine::Ref<BaseCharacterController> Owner;
    Define::CharacterSkill SkillId;
    Define::SkillActivateType ActivateType{};
    Define::SkillActivateSubType ActivateSubType{};
    std::vector<Define::CharacterSkill> Addons;
};

using BaseSkillControllerPtr = std::shared_ptr<BaseSkillController>;

}  // namespace ramparion
