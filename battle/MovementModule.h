#pragma once
// Walks one unit toward the enemy it follows or a fixed point, turning smoothly, and keeps it
// inside its lane borders; stepped by the unit's controller once per frame.
#include <map>
#include <utility>
#include <vector>

#include "battle/MoveDirection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace ramparion {

class BaseCharacterController;

class MovementModule {
  public:
    explicit MovementModule(engine::GameObject* self = nullptr) : self_(self) {}

    // One frame of walking over the scaled frame time.
    void MoveStep();
    // The step over an explicit frame time.
    void MoveStep(float deltaTime);

    void SetMoveBorders(const std::vector<std::pair<MoveDirection, float>>& limits);
    void ClearMoveBorders() { moveBorders.clear(); }
    void CorrectPositionByBorders();
    void SetMoveToCastle();
    void SetMoveAwayCastle();

    engine::Transform* SelfTransform() const;
    // World units per second of the last step; zero after a step over no time.
    engine::Vector3 Velocity() const { return velocity_; }
    void SetSelf(engine::GameObject* self) { self_ = self; }

    engine::Ref<BaseCharacterController> Enemy;
    engine::Vector3 Destination{};
    float MoveSpeed = 1;
    std::map<MoveDirection, float> moveBorders;

  private:
    engine::Ref<engine::GameObject> self_;
    engine::Vector3 velocity_{};
};

}  // namespace ramparion
