/*
 * Draws a line between two objects and scrolls its texture. LateUpdate() keeps the endpoints in
 * place, while a coroutine adjusts the material until one end disappears.
 */
#include "battle/skills/effects/BeamLine.h"

#include "engine/core/Application.h"

namespace ramparion {

void BeamLine::Awake() {
    lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
}

void BeamLine::SetTransformsForChain(engine::Transform* start, engine::Transform* end) {
    start_ = start ? start->gameObject() : nullptr;
    end_ = end ? end->gameObject() : nullptr;
    if (engine::LineRenderer* line = lineRenderer.get()) {
        // World space is needed because the points are set from world positions; two points match
        // the check in SetPositionOfLineRender().
        line->SetUseWorldSpace(true);
        line->SetPositionCount(2);
    }
    SetPositionOfLineRender();
    // Stops the previous routine first, or two would scroll the same material.
    if (texture_) StopRoutine(texture_);
    texture_ = {};
    if (gameObject()->activeInHierarchy()) texture_ = StartRoutine(BeamTextureHandle());
}

void BeamLine::SetPositionOfLineRender() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line || line->positionCount() != 2 || !EndsExist()) return;
    line->SetPosition(0, start_->transform().position());
    line->SetPosition(1, end_->transform().position());
}

void BeamLine::LateUpdate() {
    if (EndsExist()) SetPositionOfLineRender();
}

engine::Routine BeamLine::BeamTextureHandle() {
    while (EndsExist()) {
        // Both positions are copied before the waits, as an end may vanish during them.
        engine::Vector3 from = start_->transform().position();
        engine::Vector3 to = end_->transform().position();
        co_await engine::WaitForEndOfFrame();
        co_await engine::WaitForEndOfFrame();
        distance = engine::Vector3::Distance(from, to);
        if (engine::LineRenderer* line = lineRenderer.get()) {
            engine::LineMaterial& material = line->material();
            // Tiling follows length: a distance of 6 with a textureLengthScale of 3 repeats the
            // texture twice.
            material.mainTextureScale = {distance / textureLengthScale, 1};
            float dt = static_cast<float>(engine::Application::Current().time().deltaTime());
            material.mainTextureOffset.x -= kTextureSpeed * dt;
        }
    }
    // Clears the handle so that a later call does not stop a finished routine.
    texture_ = {};
}

}  // namespace ramparion
