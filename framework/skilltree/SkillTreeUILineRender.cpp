/*
 * Turns pairs of node transforms into a mesh of coloured quads. Each rebuild first reorders the
 * lines by highlight, then finds where each line leaves and enters its nodes, samples a straight
 * or curved path between those ends, and emits one quad per segment plus a joint at each bend. The
 * positions come from the nodes' transforms at rebuild time, so the mesh shows where the nodes
 * stood at that moment.
 */
#include "framework/skilltree/SkillTreeUILineRender.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace ramparion {
namespace {

using engine::Vector2;

constexpr float kQuarterTurn = 1.5707964f;
constexpr Vector2 kUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// Vertices keep their colour in 8 bits a channel.
engine::Color Quantised(engine::Color c) {
    // Clamping comes before the cast because an out-of-range value would not fit in 8 bits. For
    // example, 0.55 becomes 140.25 and is stored as 140.
    auto q = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return engine::Color::FromRgba32(q(c.r), q(c.g), q(c.b), q(c.a));
}

// The angle at `corner` between the directions to `a` and to `b`.
float AngleAt(Vector2 corner, Vector2 a, Vector2 b) {
    const Vector2 u = a - corner;
    const Vector2 v = b - corner;
    const double lengths =
        std::sqrt(static_cast<double>(u.x) * u.x + static_cast<double>(u.y) * u.y) *
        std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y);
    // When a point coincides with the corner there is no direction to measure; returning 0 avoids
    // a division by zero.
    if (lengths < 1e-15) return 0;
    const double cosine =
        (static_cast<double>(u.x) * v.x + static_cast<double>(u.y) * v.y) / lengths;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    return static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)));
}

Vector2 Bezier(const SkillTreeUILineRender::Curve& c, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * c.p0.x + w1 * c.p1.x + w2 * c.p2.x + w3 * c.p3.x,
            w0 * c.p0.y + w1 * c.p1.y + w2 * c.p2.y + w3 * c.p3.y};
}

engine::UiVertex Vertex(Vector2 p, Vector2 offset, engine::Color color, Vector2 uv) {
    return {{p.x - offset.x, p.y - offset.y, 0}, color, uv};
}

}  // namespace

float SkillTreeUILineRender::rectScaleX() const {
    return transform().localScale().x;
}

SkillTreeUILineRender::Curve SkillTreeUILineRender::CurveBetween(Vector2 p0, Vector2 p3) {
    // The first control point sits below the start and the second above the end, so the curve
    // leaves downwards and arrives from above. A gap of exactly 300 still gets 60.
    const float a = std::fabs(p0.x - p3.x) > 300 ? 100.0f : 60.0f;
    return {p0, {p0.x, p0.y - a}, {p3.x, p3.y + a}, p3};
}

// Uses the sharper of the bends at the two control points. For ends (0, 0) and (400, -100) the
// control points are (0, -100) and (400, 0), both right angles, so the count is 20 * 1 + 5 = 25.
int SkillTreeUILineRender::SegmentCount(const Curve& c) {
    const float s1 = std::fabs(std::sin(AngleAt(c.p1, c.p0, c.p3)));
    const float s2 = std::fabs(std::sin(AngleAt(c.p2, c.p0, c.p3)));
    return static_cast<int>(20 * std::max(s1, s2) + 5);
}

std::vector<Vector2> SkillTreeUILineRender::PointsBetween(Vector2 p0, Vector2 p3) const {
    // Only the horizontal gap counts: ends up to 50 apart across stay straight however far apart
    // they are vertically.
    if (!curveLine || std::fabs(p0.x - p3.x) <= 50) return {p0, p3};
    const Curve curve = CurveBetween(p0, p3);
    const int n = SegmentCount(curve);
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(n) + 1);
    for (int k = 0; k < n; ++k)
        points.push_back(Bezier(curve, static_cast<float>(k) / static_cast<float>(n)));
    // The loop stops short of t = 1, and the exact end is added here, so n segments give n + 1
    // points.
    points.push_back(p3);
    return points;
}

void SkillTreeUILineRender::OnPopulateMesh(engine::UiMesh& mesh) {
    mesh.Clear();
    vertCount = 0;
    if (CheckLineHighlight) {
        // Lines the rule rejects move to the front and highlighted ones to the back, with the
        // order inside each group kept. The rule also sees lines with an unset end, since those
        // are skipped only later, so it must accept null. highlightLineIndex is compared with
        // positions after this reordering.
        std::stable_partition(lines.begin(), lines.end(), [this](const Line& line) {
            return !CheckLineHighlight(line.source.get(), line.des.get());
        });
    }
    // On an overlay canvas the graphic's own position is subtracted from each vertex, because the
    // node positions are not relative to it. In other render modes the offset stays zero.
    Vector2 offset{0, 0};
    if (const engine::Canvas* owner = canvas();
        owner && owner->renderMode() == engine::RenderMode::ScreenSpaceOverlay) {
        rectTransform()->SyncChain();
        const engine::Vector3 p = transform().position();
        offset = {p.x, p.y};
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (!line.source || !line.des) continue;
        // The limit is tested before a line, not within it, so a line begun below 64000 is drawn
        // whole and may end above it. A 25-segment curve adds 25 bands and 24 joints, 196
        // vertices.
        if (mesh.currentVertCount() >= kMaxVertices) {
            engine::Log::Info("<!> Vert limit reached. Some lines may not be drawn");
            continue;
        }
        DrawLine(mesh, line, static_cast<int>(i), offset);
    }
    vertCount = mesh.currentVertCount();
}

Vector2 SkillTreeUILineRender::EndOf(const engine::RectTransform& node, bool isSource) const {
    DrawLineFrom from = defaultDrawLineFrom;
    // The first entry for a node overrides the default. Anything other than Center, None included,
    // is treated as Edge.
    for (const auto& entry : nodeDrawLineFroms) {
        if (entry.transform.get() == &node) {
            from = entry.drawLineFrom;
            break;
        }
    }
    node.SyncChain();
    const engine::Vector3 p = node.transform().position();
    if (from == DrawLineFrom::Center) return {p.x, p.y};
    // Lines run from the bottom of a source down to the top of its destination.
    const float half = node.rect().height * 0.5f;
    return {p.x, isSource ? p.y - half : p.y + half};
}

void SkillTreeUILineRender::DrawLine(engine::UiMesh& mesh, const Line& line, int index,
                                     Vector2 offset) const {
    const std::vector<Vector2> points =
        PointsBetween(EndOf(*line.source, true), EndOf(*line.des, false));
    const bool highlighted =
        index == highlightLineIndex ||
        (CheckLineHighlight && CheckLineHighlight(line.source.get(), line.des.get()));
    const engine::Color color = Quantised(highlighted ? lineHighlightColor : lineColor);
    const float scale = rectScaleX();
    // Dividing by the horizontal scale keeps the drawn width constant: width 6 at scale 2 gives a
    // half width of 1.5. A zero scale falls back to the plain width.
    const float half = (scale != 0 ? lineWidth / scale : lineWidth) * 0.5f;

    Vector2 lastPos2, lastPos3;
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const Vector2 a = points[k];
        const Vector2 b = points[k + 1];
        // A quarter turn from the segment's direction gives its normal. For a segment from (0, 10)
        // down to (0, 0) with half width 3, the start corners are about (-3, 10) and (3, 10).
        const float angle = std::atan2(a.y - b.y, a.x - b.x) + kQuarterTurn;
        const Vector2 s{std::cos(angle) * half, std::sin(angle) * half};
        const Vector2 pos0 = a + s, pos1 = a - s, pos2 = b - s, pos3 = b + s;
        const engine::UiVertex band[4] = {
            Vertex(pos0, offset, color, kUv[0]), Vertex(pos1, offset, color, kUv[1]),
            Vertex(pos2, offset, color, kUv[2]), Vertex(pos3, offset, color, kUv[3])};
        mesh.AddQuad(band);
        // Bands at different angles leave a wedge open at the bend; this quad joins the previous
        // band's end to this one's start. The first band has no predecessor.
        if (k > 0) {
            const engine::UiVertex joint[4] = {
                Vertex(lastPos3, offset, color, kUv[0]), Vertex(lastPos2, offset, color, kUv[1]),
                Vertex(pos1, offset, color, kUv[2]), Vertex(pos0, offset, color, kUv[3])};
            mesh.AddQuad(joint);
        }
        lastPos2 = pos2;
        lastPos3 = pos3;
    }
}

}  // namespace ramparion
