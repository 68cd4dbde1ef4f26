#pragma once
// The spinning wheel of the lucky-wheel popup: draws the winning slot, turns four or five whole
// turns along one of its curves and stops exactly on that slot.
#include <cstdint>
#include <vector>

#include "engine/anim/TweenCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

namespace ramparion {

class SpinWheel : public engine::Component {
  public:
    // The wheel graphic; it turns about the view axis.
    engine::Ref<engine::RectTransform> spin;
    // One entry per slot; the prizes themselves belong to the popup.
    std::vector<int32_t> prize;
    // Elapsed fraction 0..1 to turned fraction 0..1; one is picked per spin.
    std::vector<engine::TweenCurve> animationCurves;
    engine::Event<> OnSpinCompleted;

    // Uniform over the slots; 0 for a wheel without slots.
    int32_t SetResultOfSpin();
    // Ignored while a spin is under way.
    void StartSpinWheel();

    bool Spinning() const { return spinning; }
    float AnglePerItem() const { return anglePerItem; }
    int32_t RandomTime() const { return randomTime; }
    int32_t ItemNumber() const { return itemNumber; }
    // The last angle given to the wheel, in degrees, not wrapped to one turn.
    float Angle() const { return angle_; }

  protected:
    void Start() override;

  private:
    void Prepare();
    engine::Routine SpinRt(int32_t duration, float targetAngle);
    void SetAngle(float degrees);
    float CurrentWheelAngle() const;

    bool spinning = false;
    float anglePerItem = 0;
    int32_t randomTime = 0;
    int32_t itemNumber = 0;
    float angle_ = 0;
    bool prepared_ = false;
};

}  // namespace ramparion
