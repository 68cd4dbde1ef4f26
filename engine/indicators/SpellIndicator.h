#pragma once
// An aiming indicator on the ground: a band, a disc or a cone that a player points with before a
// cast. Its size is a scale and a width, applied to its transform by its scaling type; a manager
// shows at most one of them at a time and tells it where the pointer meets the ground.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SpellIndicatorManager;

class SpellIndicator : public Component {
  public:
    enum class ScalingType { None = 0, LengthAndHeight = 1, LengthOnly = 2 };

    // World units: the length (or the diameter) and, for LengthOnly, the width on its own.
    float Scale = 1;
    float Width = 1;

    // The manager that owns it; set when the manager is created.
    Ref<SpellIndicatorManager> Manager;

    virtual ScalingType Scaling() const { return ScalingType::LengthAndHeight; }

    // Apply the scale (and the width) to the transform as the scaling type says: LengthAndHeight
    // scales both ground axes by Scale, LengthOnly only the length (forward) axis; None neither.
    void ApplyScale();
    virtual void ApplyWidth();

    // Shows it; the manager's selection calls it. OnShow is its step after becoming visible.
    void Show();
    // Hides it without a cast.
    void Cancel();

  protected:
    virtual void OnShow() {}
};

}  // namespace engine
