#pragma once
// Base of the skills cast at a point of the battlefield: holds the point of the next cast, decides
// when an automatic cast is worth it, searches the point that covers the most monsters, and
// spawns the object that strikes there through the asset system.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/skills/BaseSkillController.h"
#include "battle/skills/IAimedSkill.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace ramparion {
class BaseTargetSelectController;
}

namespace ramparion {

class BaseTargetSelectSkill : public BaseSkillController, public IAimedSkill {
  public:
    using SpawnHandle = engine::AssetHandle<engine::GameObject>;

    // Candidates and the count that ends a search early.
    static constexpr int32_t kSearchCount = 10;
    // Bands of a line search run across the field's depth and along its whole length.
    static constexpr float kBandStartMin = 8, kBandStartMax = 9;
    static constexpr float kBandEndMin = 15.5f, kBandEndMax = 16.5f;
    static constexpr float kBandNearZ = 33.5f, kBandFarZ = 58;

    BaseTargetSelectSkill(BaseCharacterController* owner, Define::CharacterSkill skillId);
    ~BaseTargetSelectSkill() override;

    // A boss on the field, or at least a drawn 1-5 monsters in the owner's attack range.
    bool CanCastNow() override;
    // Circle and Line skills search their point; any other sub type gives the zero vector.
    engine::Vector3 GetPositionForCastSkill() override;
    void SetTargetPosition(engine::Vector3 position) override { TargetPosition = position; }

    // The position of the in-range monster with the most monsters around it; zero when none.
    engine::Vector3 GetPositionForCircleType();
    // The centre, at the far end, of the band across the field holding the most monsters; zero
    // when none, and for a band width of 0 or less.
    engine::Vector3 GetPositionForLineType();
    // Enemies within the corners (x, z), bounds included; stops once the count reaches maxCount.
    static int32_t NumEnemiesInRectangle(
        const std::vector<engine::Ref<BaseCharacterController>>& enemies, engine::Vector2 a,
        engine::Vector2 b, int32_t maxCount);

    std::optional<engine::Vector3> TargetPosition;

  protected:
    // Monsters inside the owner's attack range; none for an owner that does not stand and shoot.
    const std::vector<engine::Ref<BaseCharacterController>>& EnemiesInAttackRange() const;

    // Instantiates the skill row's asset through the asset system with no parent; once it exists
    // it is put at the point and rotation and handed to `ready`. An object whose set-up throws is
    // released (the fault is logged by the asset system); so is one whose skill or caster left.
    void SpawnAreaObject(engine::Vector3 position, engine::Quaternion rotation,
                         std::function<void(const SpawnHandle&)> ready);

    // Step 3 of a cast: the spawned object's controller initialised at `strikePoint` with the
    // owner's stats and element and `metas`, the object scaled by "AoERadius" when asked. Throws
    // the missing-key error without "AoERadius", and when the object has no controller.
    BaseTargetSelectController& InitSpawned(engine::GameObject& go, engine::Vector3 strikePoint,
                                            const SkillMetas& metas, bool scaleByRadius = true);
    // The point of this cast; throws `message` when there is none.
    engine::Vector3 RequirePoint(const char* message) const;

  private:
    // Spawns still loading when the skill goes check this token and drop their object.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ramparion
