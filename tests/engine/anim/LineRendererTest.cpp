/*
 * Checks the points, length and drawing of a line renderer. Geometry is tested in world space and
 * in the object's local space; drawing goes to a recording renderer, so segments, widths and
 * colours can be read back as plain values. The projection used for drawing maps one world unit to
 * 10 pixels.
 */
#include "engine/anim/LineRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "RecordingRenderer.h"
#include "engine/core/Application.h"

namespace engine {
namespace {

class LineRendererTest : public ::testing::Test {
  protected:
    Application app;
    GameObject* go = GameObject::Create("beam");
    LineRenderer* line = go->AddComponent<LineRenderer>();
};

TEST_F(LineRendererTest, LocalPointsFollowTheTransformAndWorldPointsDoNot) {
    line->SetPositions({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});
    go->transform().SetPosition({10, 0, 0});
    go->transform().SetLocalScale({2, 2, 2});
    // World space is the default, so moving and scaling the object changes nothing and the length
    // stays 3 + 4.
    EXPECT_EQ(line->WorldPositions()[2], (Vector3{3, 0, 4}));
    EXPECT_FLOAT_EQ(line->Length(), 7.0f);
    line->SetUseWorldSpace(false);
    // In local space the scale applies before the position: (3, 0, 4) doubled is (6, 0, 8), then
    // moved by 10 to (16, 0, 8). The length doubles to 14.
    EXPECT_EQ(line->WorldPositions()[2], (Vector3{16, 0, 8}));
    EXPECT_FLOAT_EQ(line->Length(), 14.0f);
}

TEST_F(LineRendererTest, PositionsOutsideTheCountAreRefused) {
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, 2, 3}));
    // A count of 2 allows indices 0 and 1. Writing past it throws and does not grow the line.
    EXPECT_THROW(line->SetPosition(2, {}), std::out_of_range);
    EXPECT_THROW(line->GetPosition(5), std::out_of_range);
}

TEST_F(LineRendererTest, DrawsSegmentsWithWidthAndColourAlongTheLength) {
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->startColor = Color::red();
    line->endColor = Color::blue();
    animtest::RecordingRenderer r;
    line->Draw(r, animtest::TopDown);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_FLOAT_EQ(r.lines[0].b.x, 10.0f);
    EXPECT_FLOAT_EQ(r.lines[0].width, 3.0f);  // width 0.3 at a quarter of the way, 10 px/unit
    // The second segment's middle lies at three quarters of the length: 0.2 + 0.4 * 0.75 = 0.5
    // units, or 5 pixels.
    EXPECT_FLOAT_EQ(r.lines[1].width, 5.0f);
    EXPECT_GT(r.lines[0].color.r, r.lines[1].color.r);
}

TEST_F(LineRendererTest, TextureScaleAndOffsetMoveTheBands) {
    line->SetPositions({{0, 0, 0}, {4, 0, 0}});
    line->material().mainTexture = std::make_shared<Sprite>();
    line->material().mainTextureScale = {2, 1};  // two repeats: four bands
    animtest::RecordingRenderer r;
    line->Draw(r, animtest::TopDown);
    // Four units split into four bands of one unit, 10 pixels each, alternating between stronger
    // and weaker alpha.
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_FLOAT_EQ(r.lines[0].b.x, 10.0f);
    EXPECT_GT(r.lines[0].color.a, r.lines[1].color.a);

    line->material().mainTextureOffset = {0.25f, 0};  // a quarter repeat: bands shift half a band
    r.lines.clear();
    line->Draw(r, animtest::TopDown);
    // The shift cuts the first band to 5 pixels and leaves the other half at the far end, so three
    // whole bands and two halves make five pieces.
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_FLOAT_EQ(r.lines[0].b.x, 5.0f);
}

TEST_F(LineRendererTest, NothingToDrawWhenHiddenOrShort) {
    animtest::RecordingRenderer r;
    // A single point has no segment. The second attempt has a valid line but a disabled component,
    // and both record into the same list.
    line->SetPositions({{0, 0, 0}});
    line->Draw(r, animtest::TopDown);
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    line->SetEnabled(false);
    line->Draw(r, animtest::TopDown);
    EXPECT_TRUE(r.lines.empty());
}

}  // namespace
}  // namespace engine
