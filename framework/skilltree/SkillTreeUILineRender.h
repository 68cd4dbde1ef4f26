#pragma once
// Draws the connectors of a node tree as bands of quads, straight or curved, normal or
// highlighted; highlighted bands are drawn last, over the others.
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectTransform.h"

namespace ramparion {

class SkillTreeUILineRender : public engine::MeshGraphic {
  public:
    enum class DrawLineFrom { None = 0, Center = 1, Edge = 2 };

    struct Line {
        engine::Ref<engine::RectTransform> source;
        engine::Ref<engine::RectTransform> des;
    };
    struct NodeDrawLineFrom {
        engine::Ref<engine::RectTransform> transform;
        DrawLineFrom drawLineFrom = DrawLineFrom::Edge;
    };
    // The cubic a far-apart pair of ends is drawn along.
    struct Curve {
        engine::Vector2 p0, p1, p2, p3;
    };

    static constexpr int kMaxVertices = 64000;

    engine::Color lineColor{0.55f, 0.55f, 0.55f, 1};
    engine::Color lineHighlightColor{1, 0.7f, 0, 1};
    float lineWidth = 6;
    int highlightLineIndex = -1;
    bool curveLine = false;
    DrawLineFrom defaultDrawLineFrom = DrawLineFrom::Edge;
    std::vector<Line> lines;
    std::vector<NodeDrawLineFrom> nodeDrawLineFroms;
    std::function<bool(engine::RectTransform* source, engine::RectTransform* des)>
        CheckLineHighlight;

    // In drawing order once a highlight rule has reordered them.
    const std::vector<Line>& Lines() const { return lines; }
    int VertCount() const { return vertCount; }
    bool IsVertLimitReached() const { return vertCount > kMaxVertices - 1; }
    float rectScaleX() const;

    // Control points pulled 100 units along y when the ends are more than 300 apart across,
    // else 60.
    static Curve CurveBetween(engine::Vector2 p0, engine::Vector2 p3);
    // Flatter curves need fewer segments: 5 for a straight one, up to 25.
    static int SegmentCount(const Curve& curve);
    // The points of a line between its two ends: two for a straight band, the curve's samples
    // otherwise.
    std::vector<engine::Vector2> PointsBetween(engine::Vector2 p0, engine::Vector2 p3) const;

  protected:
    void OnPopulateMesh(engine::UiMesh& mesh) override;

  private:
    void DrawLine(engine::UiMesh& mesh, const Line& line, int index, engine::Vector2 offset) const;
    engine::Vector2 EndOf(const engine::RectTransform& node, bool isSource) const;

    int vertCount = 0;
};

}  // namespace ramparion
