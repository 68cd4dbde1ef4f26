/*
 * Checks how anchors, pivot, anchored position and size delta turn into a world rectangle, and how
 * that rectangle reacts when the parent, the transform or the canvas changes. Most tests hang a
 * node under a 200 x 100 parent at (100, 100) and compare WorldRect with worked numbers. The
 * rectangle's size is the anchor span of the parent plus the size delta, and the pivot is the
 * point that the anchored position moves. A separate test covers the scale a canvas scaler picks
 * for a screen size.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using engine::Rect;
using engine::Vector2;

class RectTransformTest : public ::testing::Test {
  protected:
    engine::Application app;
    engine::Canvas* canvas = uitest::MakeCanvas("Canvas");
    // Built after app and canvas because members initialise in declaration order and this one uses
    // canvas.
    engine::RectTransform* parent = uitest::MakeNode("Parent", canvas, 100, 100, 200, 100);
};

void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect world;
    };
    // In the upper right case the anchors meet at the parent's corner (300, 200); the offset moves
    // the pivot to (295, 195), and since the pivot is the node's own upper right corner, its lower
    // left is (265, 165). In the inset case the size is 200 - 20 by 100 - 10, centred on the
    // parent.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 20}, {175, 140, 50, 20}},
        {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 100, 200, 100}},
        {"stretched with inset",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -10},
         {110, 105, 180, 90}},
        {"upper right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30}, {265, 165, 30, 30}},
        {"left half", {0, 0}, {.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 100, 100, 100}},
        {"pivot low left, moved",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {10, -10},
         {40, 40},
         {210, 140, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt =
            engine::RectTransform::Of(engine::GameObject::Create(c.name, parent->gameObject()));
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.position);
        ExpectRect(rt->WorldRect(), c.world);
    }
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildrenWithIt) {
    auto* corner =
        engine::RectTransform::Of(engine::GameObject::Create("Corner", parent->gameObject()));
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({10, 10});
    // The parent grows away from its lower left corner, so its upper right moves to (500, 400) and
    // the 10 x 10 child ends there. No layout pass is run before reading.
    parent->SetSizeDelta({400, 300});
    ExpectRect(corner->WorldRect(), {490, 390, 10, 10});
}

// The parent's rectangle is looked up once and remembered; a move to another parent or the
// parent's rectangle going away must not leave the child sized by the old one.
TEST_F(RectTransformTest, AChildFollowsTheParentItHasNow) {
    auto* other = uitest::MakeNode("Other", canvas, 0, 0, 40, 30);
    auto* child =
        engine::RectTransform::Of(engine::GameObject::Create("Child", parent->gameObject()));
    child->Stretch();
    EXPECT_EQ(child->size(), (Vector2{200, 100}));
    // A stretched child has no size of its own, so its size shows at once which parent it is
    // measured against.
    child->transform().SetParent(&other->transform(), false);
    EXPECT_EQ(child->parentRect(), other);
    EXPECT_EQ(child->size(), (Vector2{40, 30}));
    // No frame is stepped between this and the checks, so the lookup has to skip the rectangle as
    // soon as it is marked. Without a parent rectangle the anchor span is zero, and so is the
    // child's size.
    engine::Destroy(other);
    EXPECT_EQ(child->parentRect(), nullptr) << "a rectangle marked for destruction is gone";
    EXPECT_EQ(child->size(), (Vector2{0, 0}));
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    auto* rt = uitest::MakeNode("Child", parent->gameObject(), 10, 10, 20, 20);
    engine::Vector3 p = rt->transform().localPosition();
    // Lowering the local position by 8 must be written back to the anchored position, 10 - 8 = 2;
    // otherwise the next layout pass would restore the old place.
    rt->transform().SetLocalPosition({p.x, p.y - 8, p.z});
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 2);
    // A later layout pass keeps the move rather than snapping back.
    engine::CanvasSystem::Current().UpdateLayout();
    ExpectRect(rt->WorldRect(), {110, 102, 20, 20});
}

TEST_F(RectTransformTest, OffsetsEditTheEdgesOnly) {
    auto* rt = engine::RectTransform::Of(engine::GameObject::Create("Panel", parent->gameObject()));
    rt->Stretch();
    rt->SetOffsetMin({10, 20});
    // Offsets are measured from the anchors, here the parent's edges. The left and bottom edges
    // move in by 10 and 20, the right and top by 30 and 5, leaving 200 - 40 = 160 by 100 - 25 =
    // 75. Setting the second pair must not disturb the first.
    rt->SetOffsetMax({-30, -5});
    ExpectRect(rt->WorldRect(), {110, 120, 160, 75});
}

TEST_F(RectTransformTest, ScreenCanvasFollowsScreenSizeAndScaleFactor) {
    auto* corner =
        engine::RectTransform::Of(engine::GameObject::Create("Corner", canvas->gameObject()));
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({100, 50});

    auto& cs = engine::CanvasSystem::Current();
    cs.SetScreenSize(800, 600);
    cs.UpdateLayout();
    ExpectRect(corner->WorldRect(), {700, 550, 100, 50});

    // At scale 2 the 800 px screen is 400 canvas units wide, while the 100 x 50 child covers 200 x
    // 100 px and still touches the screen's upper right corner.
    canvas->SetScaleFactor(2);
    cs.UpdateLayout();
    ExpectRect(corner->WorldRect(), {600, 500, 200, 100});
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 400);
}

TEST(CanvasScalerTest, BlendsWidthAndHeightInLogSpace) {
    engine::Application app;
    auto* scaler = engine::GameObject::Create("C")->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    struct Case {
        float w, h, match, scale;
    };
    // The last case tells the blend apart from a plain average: the ratios are 2 in width and 0.5
    // in height, whose logarithms cancel to give 1, where averaging the ratios would give 1.25. A
    // match of 0 follows the width alone and 1 the height alone.
    for (Case c : {Case{1920, 1080, 0.5f, 1}, Case{960, 540, 0.5f, 0.5f}, Case{3840, 1080, 0, 2},
                   Case{3840, 1080, 1, 1}, Case{3840, 540, 0.5f, 1}}) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ScaleFactorFor(c.w, c.h), c.scale, 1e-4f) << c.w << "x" << c.h;
    }
}

}  // namespace
