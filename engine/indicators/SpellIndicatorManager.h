#pragma once
// Keeps a set of aiming indicators (its children, found by object name), shows the selected one
// and hides the others, and tracks where the primary pointer meets the ground plane through the
// main camera: the mouse in a window, the test driver's pointer in tests.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/indicators/SpellIndicator.h"

namespace engine {

class SpellIndicatorManager : public Component {
  public:
    // Height of the ground plane the pointer's ray is cut with.
    float groundY = 0;

    void Awake() override;
    void Update() override;

    // The child indicator with that object name, inactive ones included; null when none.
    SpellIndicator* GetSpellIndicator(std::string_view name) const;
    const std::vector<Ref<SpellIndicator>>& Indicators() const { return indicators_; }
    // Hides the others and shows `indicator`, which then follows the pointer.
    void SelectSpellIndicator(SpellIndicator* indicator);
    // Hides the current indicator, if any.
    void CancelSpellIndicator();
    SpellIndicator* CurrentSpellIndicator() const { return current_.get(); }

    // Where the pointer's ray meets the ground, read now; the last such point when the ray misses
    // it (the pointer above the horizon) or there is no main camera.
    Vector3 Get3DMousePosition();

    // Picks up indicators added under it after it was created.
    void Collect();

  private:
    std::vector<Ref<SpellIndicator>> indicators_;
    Ref<SpellIndicator> current_;
    Vector3 lastGroundPoint_{};
};

}  // namespace engine
