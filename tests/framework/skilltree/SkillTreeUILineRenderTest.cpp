/*
 * Checks the mesh that SkillTreeUILineRender builds for the lines between skill nodes. A test
 * places nodes, sets lines and options on the graphic made by the fixture, and calls Mesh(), which
 * forces a rebuild and returns the result. Nodes must be placed before that call, because the mesh
 * follows their current rectangles. A rebuild may also reorder the graphic's lines, so line order
 * is read only after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../widgets/WidgetFixture.h"
#include "engine/core/LogCapture.h"
#include "framework/skilltree/SkillTreePrefabs.h"
#include "framework/skilltree/SkillTreeUILineRender.h"

namespace ramparion {
namespace {

using Graphic = SkillTreeUILineRender;

class SkillTreeUILineRenderTest : public test::WidgetFixture {
  protected:
    SkillTreeUILineRenderTest() {
        graphic = Build<Graphic>(SkillTreePrefabs::kSkillTreeUILineRender);
        // Starts from straight bands 10 units wide, so a test has four vertices per line unless it
        // turns curves on.
        graphic->curveLine = false;
        graphic->lineWidth = 10;
    }
    // Node centred `position` away from the screen's centre, 80 x 80.
    engine::RectTransform* Node(const char* name, engine::Vector2 position) {
        auto* node = UiNodes::Node(name, screen, {0.5f, 0.5f}, position, {80, 80});
        // Updates the rectangles at once, so the next rebuild sees the node where it was placed.
        Layout();
        return node;
    }
    // Rebuilds on each call. The reference leads to the graphic's own mesh, so what was read
    // through an earlier one changes with the next call.
    const engine::UiMesh& Mesh() {
        graphic->RebuildMesh();
        return graphic->mesh();
    }
    Graphic* graphic = nullptr;
};

TEST_F(SkillTreeUILineRenderTest, StraightAndCurvedBandsHaveTheirVertexCounts) {
    // curve is the option that is set; curved is whether a bend is expected from it.
    struct Case {
        float dx;
        bool curve;
        bool curved;
    };
    // The bend needs both the option and a horizontal distance above 50: 50 stays straight and 51
    // curves.
    const Case cases[] = {{40, true, false}, {50, true, false}, {400, false, false},
                          {51, true, true},  {200, true, true}, {400, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << (c.curve ? " curve" : ""));
        graphic->lines = {{Node("A", {0, 150}), Node("B", {c.dx, -150})}};
        graphic->curveLine = c.curve;
        const int vertices = Mesh().currentVertCount();
        if (!c.curved) {
            EXPECT_EQ(vertices, 4);
        } else {
            // n segments: n bands and n - 1 joints between them.
            const Graphic::Curve curve =
                Graphic::CurveBetween({480, 270 + 150 - 40}, {480 + c.dx, 270 - 150 + 40});
            // The curve's ends are screen positions: the centre is (480, 270), and 40 is half a
            // node's height, so it runs from y = 380 down to y = 160.
            const int n = Graphic::SegmentCount(curve);
            EXPECT_GE(n, 5);
            EXPECT_LE(n, 25);
            // Bands and joints are quads of 4 vertices and 6 indices. For n = 5 that makes 9
            // quads, with 36 vertices and 54 indices.
            EXPECT_EQ(vertices, 8 * n - 4);
            EXPECT_EQ(Mesh().currentIndexCount(), 6 * (2 * n - 1));
        }
        EXPECT_EQ(graphic->VertCount(), vertices);
    }
}

TEST_F(SkillTreeUILineRenderTest, ControlPointsPullAlongYByTheHorizontalDistance) {
    // The pull is 100 beyond a distance of 300 and 60 up to it, so 301 and 300 fall on different
    // sides. Only the size of the distance counts, not its sign.
    const std::pair<float, float> cases[] = {{400, 100}, {301, 100},  {300, 60},
                                             {200, 60},  {-400, 100}, {-200, 60}};
    for (const auto& [dx, offset] : cases) {
        SCOPED_TRACE(dx);
        const Graphic::Curve c = Graphic::CurveBetween({10, 50}, {10 + dx, -50});
        // Both control points stay on their end's vertical. For dx = 400 they lie at y = 50 - 100
        // = -50 and y = -50 + 100 = 50.
        EXPECT_EQ(c.p1.x, 10);
        EXPECT_EQ(c.p1.y, 50 - offset);
        EXPECT_EQ(c.p2.x, 10 + dx);
        EXPECT_EQ(c.p2.y, -50 + offset);
    }
    // Ends on one vertical: no bend, the fewest segments.
    EXPECT_EQ(Graphic::SegmentCount(Graphic::CurveBetween({0, 100}, {0, -100})), 5);
}

TEST_F(SkillTreeUILineRenderTest, CurvePointsStartAndEndOnTheNodes) {
    graphic->curveLine = true;
    const auto points = graphic->PointsBetween({0, 100}, {400, -100});
    const int n = Graphic::SegmentCount(Graphic::CurveBetween({0, 100}, {400, -100}));
    ASSERT_EQ(points.size(), static_cast<size_t>(n) + 1);
    EXPECT_EQ(points.front(), (engine::Vector2{0, 100}));
    EXPECT_EQ(points.back(), (engine::Vector2{400, -100}));
    // Strictly growing x means that the curve never doubles back and that no two neighbouring
    // points coincide, which would give a segment without length.
    for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].x, points[i - 1].x);
}

TEST_F(SkillTreeUILineRenderTest, EdgesAndCentresAnchorTheBand) {
    auto* top = Node("Top", {0, 150});
    auto* bottom = Node("Bottom", {0, -150});
    // The nodes are 80 high, so their facing edges lie at 150 - 40 = 110 and -150 + 40 = -110.
    graphic->lines = {{top, bottom}};
    // Vertices are relative to the graphic, which sits at the screen's centre.
    {
        const auto& v = Mesh().vertices();
        ASSERT_EQ(v.size(), 4u);
        // From the source's bottom edge to the destination's top edge; 5 units each side.
        EXPECT_NEAR(v[0].position.x, -5, 1e-3);
        EXPECT_NEAR(v[0].position.y, 110, 1e-3);
        EXPECT_NEAR(v[1].position.x, 5, 1e-3);
        EXPECT_NEAR(v[2].position.y, -110, 1e-3);
        EXPECT_EQ(v[1].uv, (engine::Vector2{0, 1}));
    }
    // The setting belongs to one node: the band now ends at the lower node's centre, -150, while
    // the upper end stays on its edge at 110.
    graphic->nodeDrawLineFroms = {{bottom, Graphic::DrawLineFrom::Center}};
    {
        const auto& v = Mesh().vertices();
        EXPECT_NEAR(v[0].position.y, 110, 1e-3);
        EXPECT_NEAR(v[2].position.y, -150, 1e-3);
    }
    // A scaled graphic keeps the band's width on screen.
    graphic->transform().SetLocalScale({2, 2, 1});
    // Half the width is 5 on screen, which is 5 / 2 = 2.5 in the units of a graphic scaled by 2.
    EXPECT_NEAR(Mesh().vertices()[0].position.x, -2.5f, 1e-3);
}

TEST_F(SkillTreeUILineRenderTest, MissingNodeIsSkippedSilently) {
    engine::LogCapture log;
    auto* a = Node("A", {0, 100});
    auto* gone = Node("Gone", {0, -100});
    graphic->lines = {{a, gone}, {a, Node("C", {30, -100})}};
    // Destroyed at once, while a line still names it, so the rebuild has to notice that the node
    // is gone.
    engine::DestroyImmediate(gone->gameObject());
    // Only the line from A to C is left, and it has 4 vertices.
    EXPECT_EQ(Mesh().currentVertCount(), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 0u);
}

TEST_F(SkillTreeUILineRenderTest, HighlightedLinesMoveLastAndTakeTheHighlightColour) {
    auto* root = Node("Root", {0, 200});
    auto* left = Node("Left", {-30, 0});
    auto* mid = Node("Mid", {0, 0});
    auto* right = Node("Right", {30, 0});
    graphic->lineColor = {0.5f, 0.5f, 0.5f, 1};
    graphic->lineHighlightColor = {1, 0.6f, 0, 1};
    graphic->lines = {{root, left}, {root, mid}, {root, right}};
    // Picks the first and the last line, so the plain one in the middle has to change its place.
    graphic->CheckLineHighlight = [left, right](engine::RectTransform*,
                                                engine::RectTransform* des) {
        return des == left || des == right;
    };
    // The rebuild sorts the lines, so it has to run before Lines() is read. Highlighted ones go
    // last, where they are drawn over the others, and keep their order among themselves.
    const auto& v = Mesh().vertices();
    const auto& lines = graphic->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].des.get(), mid);
    EXPECT_EQ(lines[1].des.get(), left);
    EXPECT_EQ(lines[2].des.get(), right);
    ASSERT_EQ(v.size(), 12u);
    // With 4 vertices per line, indices 0, 4 and 8 start the three lines. 0.5 becomes 128 and 0.6
    // becomes 153 of 255.
    EXPECT_EQ(v[0].color, engine::Color::FromRgba32(128, 128, 128, 255));
    EXPECT_EQ(v[4].color, engine::Color::FromRgba32(255, 153, 0, 255));
    EXPECT_EQ(v[8].color, engine::Color::FromRgba32(255, 153, 0, 255));

    graphic->CheckLineHighlight = nullptr;
    // Without the callback the index chooses the line, and that line is coloured in place rather
    // than moved to the end.
    graphic->highlightLineIndex = 0;
    const auto& again = Mesh().vertices();
    EXPECT_EQ(again[0].color, engine::Color::FromRgba32(255, 153, 0, 255));
    EXPECT_EQ(again[4].color, engine::Color::FromRgba32(128, 128, 128, 255));
}

TEST_F(SkillTreeUILineRenderTest, LinesPastTheVertexLimitAreSkippedWithAMessage) {
    engine::LogCapture log;
    auto* a = Node("A", {0, 100});
    auto* b = Node("B", {0, -100});
    // Two straight lines more than fit. The repeated pair of nodes is not merged, so each entry
    // takes its own 4 vertices.
    graphic->lines.assign(Graphic::kMaxVertices / 4 + 2, Graphic::Line{a, b});
    EXPECT_EQ(Mesh().currentVertCount(), Graphic::kMaxVertices);
    EXPECT_TRUE(graphic->IsVertLimitReached());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "<!> Vert limit reached. Some lines may not be drawn"));
    // One message for each of the two lines that found no room.
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 2u);
}

}  // namespace
}  // namespace ramparion
