/*
 * Checks the mesh that an arrow line builds from two points: a shaft quad followed by a separate
 * head triangle. Each case lays out a canvas with its own scale factor, calls Init and compares
 * seven vertices and nine indices. The points go in as screen pixels and come out relative to the
 * graphic's centre in canvas units, so both the offset and the division by the scale factor are
 * under test.
 */
#include "framework/tutorial/TutorialUILineRenderer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace ramparion {
namespace {

using engine::Vector2;

struct ArrowCase {
    const char* name;
    float scaleFactor;
    Vector2 source;
    Vector2 des;
    // Order matters: shaft start right and left of the direction of travel, shaft end left and
    // right, head base left and right, then the tip.
    std::array<Vector2, 7> vertices;
};
void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << c.name;
}

// The graphic fills a 960 x 540 screen, so its own position is the screen centre (480, 270).
class TutorialUILineRendererTest : public ::testing::TestWithParam<ArrowCase> {
  protected:
    // The layout pass must come last, since the stretched rect has to have its size before Init
    // turns screen points into local ones.
    TutorialUILineRenderer* MakeLine(float scaleFactor) {
        engine::CanvasSystem::Current().SetScreenSize(960, 540);
        auto* root = engine::GameObject::Create("Canvas");
        root->AddComponent<engine::Canvas>()->SetScaleFactor(scaleFactor);
        engine::RectTransform::Of(root);
        auto* go = engine::GameObject::Create("Line", root);
        engine::RectTransform::Of(go)->Stretch();
        auto* line = go->AddComponent<TutorialUILineRenderer>();
        engine::CanvasSystem::Current().UpdateLayout();
        return line;
    }
    engine::Application app;
};

TEST_P(TutorialUILineRendererTest, DrawsShaftAndHeadBetweenTheFrames) {
    const ArrowCase& c = GetParam();
    TutorialUILineRenderer* line = MakeLine(c.scaleFactor);
    EXPECT_EQ(line->mesh().currentVertCount(), 0);

    line->Init(c.source, c.des, 30, 60);
    const engine::UiMesh& mesh = line->mesh();
    // Fatal on purpose: the loop below indexes seven vertices.
    ASSERT_EQ(mesh.currentVertCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(mesh.vertices()[i].position.x, c.vertices[i].x, 1e-3f) << "vertex " << i;
        EXPECT_NEAR(mesh.vertices()[i].position.y, c.vertices[i].y, 1e-3f) << "vertex " << i;
    }
    // The shaft's two triangles share the diagonal 0-2; the head has its own three vertices.
    EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6}));
}

// Half width 15; the shaft stops 30 / 1.5 short of the source and 60 / 1.5 short of the
// destination; the head is 20 wider each side and 40 long.
INSTANTIATE_TEST_SUITE_P(
    Arrows, TutorialUILineRendererTest,
    ::testing::Values(
        ArrowCase{"Rightwards",
                  1,
                  {100, 100},
                  {400, 100},
                  {{{-360, -185},
                    {-360, -155},
                    {-120, -155},
                    {-120, -185},
                    {-120, -135},
                    {-120, -205},
                    {-80, -170}}}},
        ArrowCase{"UpwardsOnADoubledCanvas",
                  2,
                  {480, 70},
                  {480, 470},
                  {{{15, -80}, {-15, -80}, {-15, 60}, {15, 60}, {-35, 60}, {35, 60}, {0, 100}}}},
        ArrowCase{"SourceOnTheDestination",
                  1,
                  {480, 270},
                  {480, 270},
                  {{{0, 15}, {0, -15}, {0, -15}, {0, 15}, {0, -35}, {0, 35}, {0, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ramparion
