/*
 * Turns a list of points into coloured screen lines. Draw takes the points to world space, walks
 * them while tracking the distance covered, and cuts each segment where the texture pattern
 * changes. Width and colour are looked up by fraction of the whole length, so they run smoothly
 * across points however unevenly these are spaced.
 */
#include "engine/anim/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Enough bands for any beam on screen; more would only cost draw calls.
constexpr int kMaxBands = 256;
}  // namespace

void LineRenderer::SetPosition(size_t index, Vector3 p) {
    if (index >= positions_.size())
        throw std::out_of_range("LineRenderer::SetPosition: index " + std::to_string(index) +
                                " of " + std::to_string(positions_.size()) + " positions");
    positions_[index] = p;
}

Vector3 LineRenderer::GetPosition(size_t index) const {
    if (index >= positions_.size())
        throw std::out_of_range("LineRenderer::GetPosition: index " + std::to_string(index) +
                                " of " + std::to_string(positions_.size()) + " positions");
    return positions_[index];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace_) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (Vector3 p : positions_) out.push_back(transform().TransformPoint(p));
    return out;
}

float LineRenderer::Length() const {
    std::vector<Vector3> pts = WorldPositions();
    float total = 0;
    for (size_t i = 1; i < pts.size(); ++i) total += Vector3::Distance(pts[i - 1], pts[i]);
    return total;
}

float LineRenderer::WidthAt(float t) const {
    return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier;
}

Color LineRenderer::ColorAt(float t) const {
    return Color::Lerp(startColor, endColor, t) * material_.color;
}

void LineRenderer::Draw(Renderer& renderer, const WorldToScreen& project) const {
    if (!isActiveAndEnabled() || positions_.size() < 2) return;
    std::vector<Vector3> pts = WorldPositions();
    float length = Length();
    // Covers lines whose points all coincide; the length is a divisor below.
    if (length <= 0) return;

    // Texture repeats along the line: once per line when stretched, per world unit when tiled.
    float repeats =
        material_.mainTextureScale.x * (textureMode == LineTextureMode::Tile ? length : 1.0f);
    // A repeat count near zero is drawn plain, since the cut positions divide by it.
    bool banded = material_.mainTexture && std::fabs(repeats) > 1e-4f;
    // Two bands to a repeat, one light and one dark: 2.3 repeats give ceil(4.6) = 5.
    int bands =
        banded ? std::min(kMaxBands, static_cast<int>(std::ceil(std::fabs(repeats) * 2))) : 1;

    float walked = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        Vector3 a = pts[i - 1], b = pts[i];
        float seg = Vector3::Distance(a, b);
        // A repeated point adds no distance, and seg is a divisor below.
        if (seg <= 0) continue;
        // Split the segment where the texture's pattern changes from light to dark.
        std::vector<float> cuts{0.0f, 1.0f};
        if (banded) {
            for (int k = -1; k <= bands; ++k) {
                float u = (k * 0.5f - material_.mainTextureOffset.x) / repeats;  // line fraction
                // Converts a fraction of the line to a fraction of this segment. With 2 repeats,
                // no offset and length 4, k = 1 gives u = 0.25, which is 1 unit along; in a first
                // segment of length 2 that is a cut at 0.5.
                float local = (u * length - walked) / seg;
                if (local > 0 && local < 1) cuts.push_back(local);
            }
            std::sort(cuts.begin(), cuts.end());
        }
        for (size_t k = 1; k < cuts.size(); ++k) {
            Vector3 p = Vector3::LerpUnclamped(a, b, cuts[k - 1]);
            Vector3 q = Vector3::LerpUnclamped(a, b, cuts[k]);
            // Each piece has one colour and width, sampled at its middle. An untextured line of
            // two points is therefore drawn in the blend halfway between start and end.
            float mid = (walked + seg * (cuts[k - 1] + cuts[k]) * 0.5f) / length;
            Color c = ColorAt(mid);
            if (banded) {
                float phase = mid * repeats + material_.mainTextureOffset.x;
                // Subtracting the floor keeps the phase in 0-1 for negative offsets too: -0.25
                // becomes 0.75, in the dimmed half.
                if (phase - std::floor(phase) >= 0.5f) c.a *= 0.55f;
            }
            Vector2 sp, sq;
            // A piece is dropped whole when either end cannot be projected.
            if (!project(p, sp) || !project(q, sq)) continue;
            renderer.DrawLine(sp, sq, c, ScreenSize(project, (p + q) * 0.5f, WidthAt(mid)));
        }
        walked += seg;
    }
}

}  // namespace engine
