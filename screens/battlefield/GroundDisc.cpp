/*
 * Draws a flat filled circle with an optional rim through the world renderer, which it joins in
 * Awake and leaves in OnDestroy. Each draw projects the centre and the rim points to the screen,
 * fills the wedges between them, then strokes the outline.
 */
#include "screens/battlefield/GroundDisc.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"

namespace ramparion {

void GroundDisc::Awake() {
    engine::Application::Current().Service<engine::WorldRenderer>().Register(*this, *this);
}

void GroundDisc::OnDestroy() {
    if (auto* wr = engine::Application::Current().FindService<engine::WorldRenderer>())
        wr->Unregister(*this);
}

float GroundDisc::WorldRadius() const {
    return std::fabs(radius_ * transform().lossyScale().x);
}

void GroundDisc::DrawWorld(engine::Renderer& renderer, const engine::Camera& camera) {
    const engine::Vector3 at = transform().position();
    // A height below 0 is raised to 0 before the lift, so y = -2 draws at 0.03.
    const engine::Vector3 centre{at.x, std::max(at.y, 0.0f) + kLift, at.z};
    const float r = WorldRadius();
    if (r <= 0) return;
    bool visible = true;
    auto project = [&](engine::Vector3 p) {
        engine::Vector3 s = camera.WorldToScreenPoint(p);
        // One point nearer than the near plane drops the whole disc, since points behind the
        // camera don't project usefully.
        if (s.z < camera.nearClipPlane()) visible = false;
        return engine::Vector2{s.x, s.y};
    };
    engine::Vector2 rim[kSegments + 1];
    for (int i = 0; i <= kSegments; ++i) {
        float a = 2 * engine::Mathf::PI * static_cast<float>(i) / kSegments;
        rim[i] = project(centre + engine::Vector3{r * std::cos(a), 0, r * std::sin(a)});
    }
    engine::Vector2 middle = project(centre);
    if (!visible) return;
    for (int i = 0; i < kSegments; ++i) {
        // Giving the middle twice turns the quad into a triangle.
        engine::Vector2 q[4] = {middle, rim[i], rim[i + 1], middle};
        renderer.FillQuad(q, fill_);
    }
    if (rimWidth_ <= 0 || rim_.a <= 0) return;
    // The rim's world width, measured on screen at the centre's distance.
    float width = engine::Vector2::Distance(
        project(centre), project(centre + camera.transform().right() * rimWidth_));
    for (int i = 0; i < kSegments; ++i) renderer.DrawLine(rim[i], rim[i + 1], rim_, width);
}

}  // namespace ramparion
