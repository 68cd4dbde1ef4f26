#pragma once
// Base of the summon skills: each cast brings "SummoneeCount" units of the skill's unit kind onto
// the field, 0.75 s of battle time apart, at random points along the castle's side of the lane.
// A unit is a walking fighter with its summoner's current stats raised by the skill's percents,
// the summoner's inheritable skills and its passive weapon upgrades. With a "Lifetime" up to
// 3600 s its HP drains away over that time under an HP bar; above it, it is immortal: no bar, no
// drain, and out of the monsters' sight until the battle ends.
#include <array>
#include <cstdint>
#include <memory>

#include "battle/skills/BaseSkillController.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace ramparion {

class CharacterCanMoveController;

class BaseSummonSkill : public BaseSkillController {
  public:
    static constexpr float ImmortalDurationThreshold = 3600;
    static constexpr float kSummonInterval = 0.75f;
    static constexpr int32_t kSpawnPointCount = 10;

    // Loads the unit's template (the address of its character row) and waits for it; a unit
    // without a row or a template that does not load is logged, and the casts summon nothing.
    BaseSummonSkill(BaseCharacterController* owner, Define::CharacterSkill skillId,
                    int32_t summonUnitId);
    ~BaseSummonSkill() override;

    int32_t SummonUnitId() const { return summonUnitId_; }

    // With a boss or the colony wall standing; otherwise when at least a number drawn from 1-5
    // of monsters is alive.
    bool CanCastNow() override;
    // Throws std::out_of_range without "Lifetime"; nothing is summoned then.
    void Use() override;
    void Destroy() override;

    void ParseSkillMetas();
    void InstantiateSummonees(int32_t count);
    // The unit on the field now; none when the template or the summoner is gone.
    CharacterCanMoveController* SummonUnit(engine::Vector3 position, float lifeTime);
    static bool SummoneeIsImmortal(float lifeTime) { return lifeTime > ImmortalDurationThreshold; }
    // Stops listening to the unit; Karakun may call a replacement.
    virtual void Summonee_OnDied(engine::GameObject* goj);

    static std::array<engine::Vector3, kSpawnPointCount> GetPosiblePos();

    SkillMetas Metas;
    int32_t summoneeCount = 0;
    engine::AssetHandle<engine::Prefab> oloadSummonUnit;
    std::shared_ptr<engine::Prefab> prfSummonUnit;
    std::array<engine::Vector3, kSpawnPointCount> posiblePoses = GetPosiblePos();

  private:
    int32_t summonUnitId_;
    // Pending summons and death handlers hold this weakly: a skill rebuilt or gone in between
    // summons nothing more.
    std::shared_ptr<BaseSummonSkill*> alive_ = std::make_shared<BaseSummonSkill*>(this);
};

// One summon skill: its id and the character id of its unit.
template <Define::CharacterSkill SkillIdOfClass, int32_t UnitId, class Base = BaseSummonSkill>
class SummonSkill : public Base {
  public:
    static constexpr Define::CharacterSkill Id = SkillIdOfClass;
    static constexpr int32_t kSummonUnitId = UnitId;

    explicit SummonSkill(BaseCharacterController* owner) : Base(owner, Id, UnitId) {}
};

}  // namespace ramparion
