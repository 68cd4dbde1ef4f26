/*
 * Checks how a scroll view moves its content through normalised positions and through pointer
 * drags. The fixture's content is 200 px wider and 800 px taller than the viewport, and those two
 * differences are the scroll ranges behind the expected numbers. Drag tests feed pointer events to
 * the EventSystem and step the application so that the scroll view can react, then read the
 * content's world rectangle. Vertical position 1 means the top of the content and 0 its bottom,
 * and dragging up raises the content.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::Vector2;
using Movement = engine::ScrollRect::MovementType;

// A 200 x 200 viewport at (100, 100) over a 400 x 1000 content anchored at its top.
class ScrollRectTest : public ::testing::Test {
  protected:
    engine::Application app;
    engine::Canvas* canvas = uitest::MakeCanvas("Canvas");
    engine::Image* view = uitest::MakeNode<engine::Image>("View", canvas, 100, 100, 200, 200);
    engine::ScrollRect* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // Comes last because MakeContent uses both view and scroll.
    engine::RectTransform* content = MakeContent();

    engine::RectTransform* MakeContent() {
        view->gameObject()->AddComponent<engine::RectMask2D>();
        auto* c =
            engine::RectTransform::Of(engine::GameObject::Create("Content", view->gameObject()));
        // Anchor and pivot both at the upper left make the content's top edge start on the
        // viewport's top, y = 300, and hang down from there.
        c->SetAnchors({0, 1}, {0, 1});
        c->SetPivot({0, 1});
        c->SetSizeDelta({400, 1000});
        scroll->SetContent(c);
        return c;
    }
    // Presses, moves in four equal parts and releases, stepping a frame after each event so that
    // the motion is spread over time. The last step runs after the release, so with inertia on the
    // content may already have glided for a frame when this returns.
    void DragBy(Vector2 from, Vector2 delta) {
        auto& ev = engine::EventSystem::Current();
        ev.PointerDown(from);
        app.Step();
        for (int i = 1; i <= 4; ++i) {
            ev.PointerMove(from + delta * (static_cast<float>(i) / 4));
            app.Step();
        }
        ev.PointerUp(from + delta);
        app.Step();
    }
};

TEST_F(ScrollRectTest, NormalisedPositionMapsContentEdgesToViewportEdges) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "content top at viewport top";
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    struct Case {
        Vector2 normalized;
        float contentX, contentTop;  // world
    };
    // The left edge is 100 - 200 x and the top is 300 + 800 (1 - y). For (0.25, 0.75) that gives
    // 100 - 50 = 50 and 300 + 200 = 500. Reading the position back must return what was set.
    for (Case c : {Case{{0, 0}, 100, 300 + 800}, Case{{1, 1}, -100, 300},
                   Case{{0.5f, 0.5f}, 0, 700}, Case{{0.25f, 0.75f}, 50, 500}}) {
        scroll->SetNormalizedPosition(c.normalized);
        engine::Rect r = content->WorldRect();
        EXPECT_NEAR(r.x, c.contentX, 1e-3f);
        EXPECT_NEAR(r.yMax(), c.contentTop, 1e-3f);
        EXPECT_NEAR(scroll->normalizedPosition().x, c.normalized.x, 1e-5f);
        EXPECT_NEAR(scroll->normalizedPosition().y, c.normalized.y, 1e-5f);
    }
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewportDoesNotScroll) {
    content->SetSizeDelta({100, 50});
    engine::Rect before = content->WorldRect();
    // With nothing hidden there is no range to map onto, so the request leaves the content in
    // place and both positions read 0 instead of dividing by zero.
    scroll->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_EQ(content->WorldRect(), before);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndReportsTheNewPosition) {
    // Clamping and no inertia make the result depend on the pointer's path alone.
    scroll->SetMovementType(Movement::Clamped);
    scroll->SetInertia(false);
    std::vector<Vector2> seen;
    scroll->onValueChanged().Add([&](Vector2 p) { seen.push_back(p); });
    // The pointer ends at y 550, well outside the viewport, and the drag must keep following it.
    // The content's top goes from 300 to 700, half of the 800 px range, so the reported position
    // is 0.5.
    DragBy({200, 150}, {0, 400});
    EXPECT_NEAR(content->WorldRect().yMax(), 700, 1e-3f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back().y, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, MovementTypeDecidesWhatHappensPastTheEnd) {
    struct Case {
        Movement movement;
        float topWhileHeld;  // after dragging 100 px down past the top
        float topLater;      // a second after release
    };
    // Dragging down from the top asks for space above the content. Clamped refuses it and the top
    // stays at 300; Unrestricted follows the pointer to 200 and stays there after release, since
    // inertia is off.
    for (Case c : {Case{Movement::Clamped, 300, 300}, Case{Movement::Unrestricted, 200, 200}}) {
        // A separate Application for each case keeps the pointer events away from the views of the
        // fixture and of earlier cases.
        engine::Application local;
        auto* cv = uitest::MakeCanvas("Canvas");
        auto* v = uitest::MakeNode<engine::Image>("View", cv, 100, 100, 200, 200);
        auto* s = v->gameObject()->AddComponent<engine::ScrollRect>();
        auto* ct =
            engine::RectTransform::Of(engine::GameObject::Create("Content", v->gameObject()));
        ct->SetAnchors({0, 1}, {0, 1});
        ct->SetPivot({0, 1});
        ct->SetSizeDelta({400, 1000});
        s->SetContent(ct);
        s->SetMovementType(c.movement);
        s->SetInertia(false);
        auto& ev = engine::EventSystem::Current();
        ev.PointerDown({200, 250});
        local.Step();
        ev.PointerMove({200, 150});
        local.Step();
        EXPECT_NEAR(ct->WorldRect().yMax(), c.topWhileHeld, 1e-3f);
        ev.PointerUp({200, 150});
        local.StepSeconds(1);
        EXPECT_NEAR(ct->WorldRect().yMax(), c.topLater, 1e-3f);
    }
}

TEST_F(ScrollRectTest, ElasticContentStretchesLessThanThePointerAndSpringsBack) {
    // No movement type is set, so this test relies on elastic being the default.
    scroll->SetInertia(false);
    auto& ev = engine::EventSystem::Current();
    ev.PointerDown({200, 250});
    app.Step();
    ev.PointerMove({200, 150});
    app.Step();
    float held = content->WorldRect().yMax();
    // The pointer moved 100 px past the end, so the content must give way by some amount, but by
    // less than that; the exact resistance is left open.
    EXPECT_LT(held, 300);
    EXPECT_GT(held, 200);
    ev.PointerUp({200, 150});
    app.StepSeconds(1);
    // The wide tolerance allows for a spring that is still settling after one second.
    EXPECT_NEAR(content->WorldRect().yMax(), 300, 0.5f);
}

TEST_F(ScrollRectTest, InertiaKeepsAFlickGoingAndSlowsDown) {
    // Without limits, neither a clamp nor a spring can change the speed, so what is measured is
    // the glide alone.
    scroll->SetMovementType(Movement::Unrestricted);
    DragBy({200, 120}, {0, 100});
    float atRelease = content->WorldRect().yMax();
    app.Step();
    // Distance covered in one frame shortly after release; the same measure about 30 frames later
    // has to be smaller.
    float v1 = content->WorldRect().yMax() - atRelease;
    EXPECT_GT(v1, 0);
    app.StepFrames(30);
    float before = content->WorldRect().yMax();
    app.Step();
    EXPECT_LT(content->WorldRect().yMax() - before, v1);
}

TEST_F(ScrollRectTest, MaskedContentOutsideTheViewportCannotBeHit) {
    uitest::MakeNode<engine::Image>("FarRow", content, 0, -900, 200, 50);
    engine::CanvasSystem::Current().UpdateLayout();
    // The row lies at y 400..450 on screen, above the viewport's top edge at 300.
    auto hits = engine::EventSystem::Current().RaycastAll({150, 420});
    EXPECT_TRUE(hits.empty());
}

}  // namespace
