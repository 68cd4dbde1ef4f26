#pragma once
// The drawn part of a lightning chain link: a two-point world-space line kept on its two ends,
// whose texture repeats once per `textureLengthScale` units of beam and runs from start to end.
#include "engine/anim/LineRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ramparion {

class BeamLine : public engine::Component {
  public:
    static constexpr float kDefaultTextureLengthScale = 25.0f;
    // Texture units per second the pattern runs along the beam.
    static constexpr float kTextureSpeed = 10.0f;

    void Awake() override;

    void SetTransformsForChain(engine::Transform* start, engine::Transform* end);
    void SetPositionOfLineRender();

    float textureLengthScale = kDefaultTextureLengthScale;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float distance = 0;

  protected:
    // Once per frame's step, after the units have moved.
    void LateUpdate() override;

  private:
    bool EndsExist() const { return start_ && end_; }
    // Every second frame: the tiling from the length noted two frames back, and the scroll.
    engine::Routine BeamTextureHandle();

    // Transforms are not scene objects: their objects are held and read each frame.
    engine::Ref<engine::GameObject> start_;
    engine::Ref<engine::GameObject> end_;
    engine::RoutineHandle texture_{};
};

}  // namespace ramparion
