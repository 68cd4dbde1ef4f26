#pragma once
// A bullet that flies a parabola from its fire point to its aim point in the time its speed
// gives, lands on the ground below height 0 and gives up when it has stood still for 5 frames.
#include <cstdint>

#include "battle/bullets/BaseBulletMover.h"

namespace ramparion {

class BaseParabolaBulletMover : public BaseBulletMover {
  public:
    static constexpr int32_t kStallFrames = 5;
    static constexpr float kStallSpeed = 0.1f;

    virtual float Speed() const = 0;

    bool FlyingToTarget = false;
    engine::Vector3 FirePoint{};
    engine::Vector3 AimPoint{};
    float FlyTimeToTarget = 0;
    float FlyTimeTillNow = 0;
    float MinHeightAdded = 0;
    float MaxHeightAdded = 0.3f;
    float HeightAdded = 0;
    engine::Vector3 Velocity{};
    int32_t contVelocityOfZeroCount = 0;

  protected:
    void OnEnable() override;
    void Update() override;
    // One frame of flight over the scaled frame time.
    virtual void FlightStep(float deltaTime);
    // Ground contact on layer 11; true when the contact was taken.
    bool HandleGroundContact(engine::Collider& other);
    // Ends the flight after a counted contact.
    void Landed();
    // Lift of the arc over the straight line, longer flights arcing higher.
    float HeightForFlightTime() const;
};

}  // namespace ramparion
