#pragma once
// A filled disc lying flat on the ground under its object, whatever the object's turn, with an
// optional rim: how area zones show. Its radius follows the object's scale, as the zone's does.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/IWorldDrawable.h"

namespace ramparion {

class GroundDisc : public engine::Component, public engine::IWorldDrawable {
  public:
    static constexpr int kSegments = 40;
    // Above the lane and below the units.
    static constexpr int kSortingOrder = -5;
    // Clear of the lane so the lane never hides it.
    static constexpr float kLift = 0.03f;

    GroundDisc() = default;
    GroundDisc(engine::Color fill, engine::Color rim, float radius = 1, float rimWidth = 0.08f)
        : fill_(fill), rim_(rim), radius_(radius), rimWidth_(rimWidth) {}

    void Awake() override;
    void OnDestroy() override;
    void DrawWorld(engine::Renderer& renderer, const engine::Camera& camera) override;
    int sortingOrder() const override { return kSortingOrder; }

    engine::Color fill() const { return fill_; }
    // In world units: the local radius times the object's scale along x.
    float WorldRadius() const;

  private:
    engine::Color fill_ = engine::Color::white();
    engine::Color rim_ = engine::Color::white();
    float radius_ = 1;
    float rimWidth_ = 0.08f;
};

}  // namespace ramparion
