#pragma once
// The band a Line skill is aimed with: it lies along the lane in front of the castle and slides
// across the field with the pointer; the skill uses only the band's x.
#include "engine/core/Math.h"
#include "engine/indicators/SpellIndicator.h"

namespace ramparion {

class LineMissile : public engine::SpellIndicator {
  public:
    // Ahead of the castle, along the lane, where the band's middle lies.
    static constexpr float kAheadOfCastle = 16.47f;
    // A Line skill gives the width in the band art's units: a band of scale S is S / 2.5 of them
    // per world unit, so a width of 24 x radius on a 30-long band is two radii wide.
    static constexpr float kWidthUnitsPerScale = 2.5f;

    ScalingType Scaling() const override { return ScalingType::LengthOnly; }
    void ApplyWidth() override;

    void Update() override;

    // The castle's position once the battle world is ready; the origin before.
    engine::Vector3 castlePosition() const { return castlePosition_; }
    // The band's width on the ground.
    float WorldWidth() const;

  protected:
    void OnShow() override;

  private:
    // Looks the castle up once the battle world is ready; whether it is known.
    bool FindCastle();
    void Place();

    engine::Vector3 castlePosition_{};
    bool castleKnown_ = false;
};

}  // namespace ramparion
