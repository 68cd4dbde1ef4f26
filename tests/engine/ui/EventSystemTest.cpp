/*
 * Drives the UI event system with simulated pointer input and checks which objects are hit,
 * pressed, clicked, dragged and selected. Pointer calls only queue input; the next app.Step()
 * handles it, so a test steps before it checks the outcome. Ray casts answer at once, but read the
 * layout as it stands, so UpdateLayout() has to come first when no frame has run. The fixture
 * helpers build images and buttons on a 1920 by 1080 screen, and clicks are counted in variables
 * local to the test. The last two tests stand outside the fixture and check how canvas places map
 * through a camera.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingRenderer.h"
#include "UiScene.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vector2;

class EventSystemTest : public ::testing::Test {
  protected:
    // Must stay declared before events: members are initialised in order, and Current() is to be
    // asked once this application exists.
    engine::Application app;
    engine::EventSystem& events = engine::EventSystem::Current();

    // Press and release fall in separate frames, so the press has been fully handled before the
    // release arrives. Tests that need both in one frame call PointerDown and PointerUp
    // themselves.
    void Tap(Vector2 p) {
        events.PointerDown(p);
        app.Step();
        events.PointerUp(p);
        app.Step();
    }
    // Names of the hit objects, topmost first. The layout is brought up to date here because the
    // callers cast rays before any frame has run.
    std::vector<std::string> HitNames(Vector2 p) {
        engine::CanvasSystem::Current().UpdateLayout();
        std::vector<std::string> names;
        for (auto& h : events.RaycastAll(p)) names.push_back(h.name());
        return names;
    }
    engine::Image* FullImage(engine::Canvas* c, const std::string& name) {
        return uitest::MakeNode<engine::Image>(name, c, 0, 0, 1920, 1080);
    }
    // The image gives the button an area to hit: x from 100 to 300 and y from 100 to 180 within
    // the parent, so (150, 120) lands inside. The listener keeps a reference to clicks, which must
    // therefore outlive the last tap of the test.
    engine::Button* MakeButton(engine::Component* parent, const std::string& name, int& clicks) {
        auto* img = uitest::MakeNode<engine::Image>(name, parent, 100, 100, 200, 80);
        auto* b = img->gameObject()->AddComponent<engine::Button>();
        b->onClick().Add([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(EventSystemTest, RaycastOrderAcrossCanvases) {
    using M = engine::RenderMode;
    struct CanvasSpec {
        const char* name;
        M mode;
        int order;
        float planeDistance;
        const char* layer;
    };
    struct Case {
        const char* title;
        std::vector<CanvasSpec> canvases;
        std::vector<std::string> topmostFirst;
    };
    // Each row isolates one sort key by setting the weaker keys against it. In the third, Top wins
    // with order 2 although its plane is farthest at 200; Near and Far tie at order 1, so distance
    // 50 goes before 100. Canvases are created in the order listed, which is what decides the row
    // with equal keys.
    const std::vector<Case> cases = {
        {"overlay by sorting order",
         {{"Low", M::ScreenSpaceOverlay, 0, 100, "Default"},
          {"High", M::ScreenSpaceOverlay, 3, 100, "Default"}},
         {"High", "Low"}},
        {"overlay above any camera canvas",
         {{"Overlay", M::ScreenSpaceOverlay, -5, 100, "Default"},
          {"Camera", M::ScreenSpaceCamera, 100, 100, "Default"}},
         {"Overlay", "Camera"}},
        {"camera canvases by order, then nearer plane",
         {{"Far", M::ScreenSpaceCamera, 1, 100, "Default"},
          {"Near", M::ScreenSpaceCamera, 1, 50, "Default"},
          {"Top", M::ScreenSpaceCamera, 2, 200, "Default"}},
         {"Top", "Near", "Far"}},
        {"equal keys: the canvas enabled later is on top",
         {{"First", M::ScreenSpaceOverlay, 0, 100, "Default"},
          {"Second", M::ScreenSpaceOverlay, 0, 100, "Default"}},
         {"Second", "First"}},
        {"sorting layer before order",
         {{"Popup", M::ScreenSpaceOverlay, -1, 100, "Popup"},
          {"Base", M::ScreenSpaceOverlay, 10, 100, "Default"}},
         {"Popup", "Base"}},
        {"a world canvas without a camera takes no rays",
         {{"World", M::WorldSpace, 50, 100, "Default"},
          {"Overlay", M::ScreenSpaceOverlay, 0, 100, "Default"}},
         {"Overlay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A new application for each case, so canvases of earlier rows cannot show up among the
        // hits.
        engine::Application local;
        // Layers later in this list sort above earlier ones, which is why Popup with order -1 ends
        // up over Default with order 10.
        engine::CanvasSystem::Current().SetSortingLayers({"Default", "Popup"});
        for (const CanvasSpec& s : c.canvases) {
            auto* canvas = uitest::MakeCanvas(std::string(s.name) + "Canvas", s.mode, s.order);
            canvas->SetPlaneDistance(s.planeDistance);
            canvas->SetSortingLayerName(s.layer);
            // Given a full-size rectangle, the world canvas is left out of the hits for want of a
            // camera and not for want of area.
            if (s.mode == M::WorldSpace) canvas->rectTransform()->SetSizeDelta({1920, 1080});
            // The image takes the plain name and the canvas the suffixed one, because the hits
            // compared below are the images.
            FullImage(canvas, s.name);
        }
        std::vector<std::string> names;
        engine::CanvasSystem::Current().UpdateLayout();
        // Asks for the current system again, as the fixture's reference was bound before the local
        // application was made.
        for (auto& h : engine::EventSystem::Current().RaycastAll({960, 540}))
            names.push_back(h.name());
        EXPECT_EQ(names, c.topmostFirst);
    }
}

// Depth outranks sorting order: A has order 0 against 50 for B, yet comes first because its camera
// has depth 5 while the other keeps its default.
TEST_F(EventSystemTest, CameraCanvasesSortByTheirCameraDepthFirst) {
    auto* front = engine::GameObject::Create("FrontCam")->AddComponent<engine::Camera>();
    front->SetDepth(5);
    auto* back = engine::GameObject::Create("BackCam")->AddComponent<engine::Camera>();
    auto* a = uitest::MakeCanvas("A", engine::RenderMode::ScreenSpaceCamera, 0);
    a->SetWorldCamera(front);
    auto* b = uitest::MakeCanvas("B", engine::RenderMode::ScreenSpaceCamera, 50);
    b->SetWorldCamera(back);
    FullImage(a, "OnFront");
    FullImage(b, "OnBack");
    EXPECT_EQ(HitNames({5, 5}), (std::vector<std::string>{"OnFront", "OnBack"}));
}

TEST_F(EventSystemTest, WithinACanvasLaterSiblingsAndOverridingCanvasesAreOnTop) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* back = FullImage(canvas, "Back");
    // Popup hangs below Back, the earlier sibling, so in plain tree order Front would cover it.
    // Only the overriding canvas with order 5 lifts it to the top.
    auto* popup = uitest::MakeNode<engine::Image>("Popup", back, 0, 0, 500, 500);
    auto* nested = popup->gameObject()->AddComponent<engine::Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    FullImage(canvas, "Front");
    EXPECT_EQ(HitNames({100, 100}), (std::vector<std::string>{"Popup", "Front", "Back"}));
    // This point is outside the 500 by 500 popup, so the plain sibling order is all that is left.
    EXPECT_EQ(HitNames({1000, 1000}), (std::vector<std::string>{"Front", "Back"}));
}

TEST_F(EventSystemTest, ClickStopsAtABlockingImage) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton(canvas, "Button", clicks);
    // Created after the button, so it is the later sibling and lies on top of it.
    auto* blocker = FullImage(canvas, "Blocker");
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);
    // Not a ray-cast target: taps pass through it.
    blocker->SetRaycastTarget(false);
    Tap({150, 120});
    EXPECT_EQ(clicks, 1);
}

// The counters run on through three taps, so each check is against the total so far. The
// background button is a sibling of the panel and not its parent, so a click refused inside the
// panel has no way up to it.
TEST_F(EventSystemTest, CanvasGroupGatesClicks) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    int under = 0, clicks = 0;
    auto* background = FullImage(canvas, "Background");
    background->gameObject()->AddComponent<engine::Button>()->onClick().Add([&under] { ++under; });
    auto* panel = uitest::MakeNode("Panel", canvas, 0, 0, 1920, 1080);
    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    MakeButton(panel, "Button", clicks);

    group->SetInteractable(false);
    Tap({150, 120});
    EXPECT_EQ(clicks, 0) << "a non-interactable group refuses the click";
    EXPECT_EQ(under, 0) << "but still blocks what is below";

    group->SetInteractable(true);
    group->SetBlocksRaycasts(false);
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(under, 1) << "without blocking, the ray reaches the background";

    group->SetBlocksRaycasts(true);
    Tap({150, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ReleaseOutsideThePressedButtonIsNoClick) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton(canvas, "Button", clicks);
    events.PointerDown({150, 120});
    app.Step();
    // The canvas holds nothing but the button, which ends at (300, 180), so this release is over
    // no object at all.
    events.PointerUp({900, 900});
    app.Step();
    EXPECT_EQ(clicks, 0);
}

// Writes each handler call to a shared log as "name:event", so one list shows the order of calls
// across several objects. It takes clicks as well as drags, so an unwanted click after a drag
// would show up as an extra entry. The log is held by reference and must outlive the input that is
// fed.
class Journal : public engine::Component,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler,
                public engine::IDropHandler,
                public engine::IPointerClickHandler {
  public:
    explicit Journal(std::vector<std::string>& log) : log_(log) {}
    void OnBeginDrag(engine::PointerEventData&) override { log_.push_back(name() + ":begin"); }
    void OnDrag(engine::PointerEventData&) override {
        // Consecutive drag calls of one object are folded into a single entry, so the expected log
        // does not depend on how many moves were sent.
        if (log_.empty() || log_.back() != name() + ":drag") log_.push_back(name() + ":drag");
    }
    void OnEndDrag(engine::PointerEventData&) override { log_.push_back(name() + ":end"); }
    void OnDrop(engine::PointerEventData& e) override {
        // Reads pointerDrag without a check, so the event must still carry the dragged object when
        // the drop is delivered.
        log_.push_back(name() + ":drop from " + e.pointerDrag->name());
    }
    void OnPointerClick(engine::PointerEventData&) override { log_.push_back(name() + ":click"); }
    std::string name() const { return gameObject()->name(); }

  private:
    std::vector<std::string>& log_;
};

TEST_F(EventSystemTest, DragBeyondThresholdDropsOnTheTarget) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    std::vector<std::string> log;
    uitest::MakeNode<engine::Image>("Source", canvas, 0, 0, 100, 100)
        ->gameObject()
        ->AddComponent<Journal>(log);
    uitest::MakeNode<engine::Image>("Target", canvas, 500, 0, 100, 100)
        ->gameObject()
        ->AddComponent<Journal>(log);

    events.PointerDown({50, 50});
    events.PointerMove({55, 50});  // under the threshold: still a possible click
    // Handles the queued press and the 5 pixel move, so the empty log below means that no drag
    // began, not that input is still waiting.
    app.Step();
    EXPECT_TRUE(log.empty());
    // From 50 to 300 is well past the threshold. This point lies in the gap between Source, which
    // ends at 100, and Target, which starts at 500; the release at 550 is over Target.
    events.PointerMove({300, 50});
    events.PointerMove({550, 50});
    events.PointerUp({550, 50});
    app.Step();
    // The drop reaches the target before the source hears of the end, and neither object gets a
    // click.
    EXPECT_EQ(log, (std::vector<std::string>{"Source:begin", "Source:drag",
                                             "Target:drop from Source", "Source:end"}));
}

TEST_F(EventSystemTest, ScrollDragCancelsTheClickOfAButtonInside) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* view = uitest::MakeNode<engine::Image>("View", canvas, 0, 0, 400, 400);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // The content is taller than the view: from -600 to 400, its top level with the top of the
    // view. It can move up by as much as 600 before its lower edge enters the view.
    auto* content = uitest::MakeNode("Content", view, 0, -600, 400, 1000);
    scroll->SetContent(content);
    int clicks = 0;
    // At 700 within content that starts at -600, the row spans 100 to 180 on screen, so the press
    // at 120 hits it.
    MakeButton(content, "Row", clicks)
        ->GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({100, 700});
    events.PointerDown({150, 120});
    app.Step();
    // The button takes the press even though the scroll view around it will take the drag.
    EXPECT_EQ(events.pointerData()->pointerPress->name(), "Row");
    events.PointerMove({150, 200});
    events.PointerUp({150, 200});
    app.Step();
    // The content ends 80 higher, which puts the row at 180 to 260, under the release at 200. So
    // it is the drag that cancels the click, not a release outside the button.
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->WorldRect().y, -600 + 80, 1e-3f);
}

TEST_F(EventSystemTest, PressingSelectsAndPressingElsewhereClearsTheSelection) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    int clicks = 0;
    auto* button = MakeButton(canvas, "Button", clicks);
    // Covers the whole screen but takes no rays: the first tap still reaches the button, and the
    // second finds nothing to hit.
    FullImage(canvas, "Cover")->SetRaycastTarget(false);
    Tap({150, 120});
    EXPECT_EQ(events.currentSelectedGameObject(), button->gameObject());
    EXPECT_TRUE(events.pointerUpThisFrame() || !events.pointerHeld());
    // Nothing takes rays at this point, and pressing there drops the earlier selection.
    Tap({1500, 900});
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, PointerStateIsVisibleForTheFrameOfThePress) {
    uitest::MakeCanvas("Canvas");
    events.PointerDown({10, 20});
    app.Step();
    EXPECT_TRUE(events.pointerDownThisFrame());
    EXPECT_TRUE(events.pointerHeld());
    EXPECT_EQ(events.pointerPosition(), (Vector2{10, 20}));
    // One more frame without input ends the "down this frame" state, while the pointer stays held
    // until a release comes.
    app.Step();
    EXPECT_FALSE(events.pointerDownThisFrame());
    EXPECT_TRUE(events.pointerHeld());
}

TEST_F(EventSystemTest, WindowEventsOfTheLeftButtonClick) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton(canvas, "Button", clicks);
    using K = engine::WindowPointerEvent::Kind;
    // Sends one window event and runs a frame, so each event is handled before the next is made.
    // The position is the same for all and lies on the button, so only kind and id decide the
    // outcome.
    auto feed = [&](K kind, int id) {
        engine::WindowPointerEvent e;
        e.kind = kind;
        e.position = {150, 120};
        e.pointerId = id;
        events.Feed(e);
        app.Step();
    };
    feed(K::Down, 3);  // right button
    feed(K::Up, 3);
    EXPECT_EQ(clicks, 0);
    feed(K::Move, 0);
    feed(K::Down, 1);
    feed(K::Up, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SyntheticClickReachesACoveredButton) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    int clicks = 0;
    auto* button = MakeButton(canvas, "Button", clicks);
    FullImage(canvas, "Cover");
    // A tap here would stop at Cover. ExecuteClick goes straight to the given object and casts no
    // ray.
    EXPECT_TRUE(events.ExecuteClick(button->gameObject()));
    EXPECT_EQ(clicks, 1);
    // The canvas object has no click handler of its own, and the button below it does not count,
    // so the call reports false.
    EXPECT_FALSE(events.ExecuteClick(canvas->gameObject()));
}

TEST_F(EventSystemTest, AThrowingClickHandlerIsLoggedAndInputGoesOn) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    int clicks = 0;
    auto* button = MakeButton(canvas, "Button", clicks);
    // Added after the counting listener, so one click both counts and throws.
    button->onClick().Add([] { throw std::runtime_error("boom"); });
    // Has to exist before the tap in order to catch the message.
    engine::LogCapture log;
    Tap({150, 120});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(clicks, 1);
    // A second tap shows that the exception left no half-finished press behind.
    Tap({150, 120});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AClickThatClosesItsOwnPopupIsSafe) {
    auto* canvas = uitest::MakeCanvas("Popup");
    int clicks = 0;
    auto* button = MakeButton(canvas, "Close", clicks);
    // The handler destroys the canvas that holds its own button, while that button's click is
    // still being delivered.
    button->onClick().Add([canvas] { engine::Destroy(canvas->gameObject()); });
    events.PointerDown({150, 120});
    events.PointerUp({150, 120});
    events.PointerDown({150, 120});  // a second tap queued in the same frame
    events.PointerUp({150, 120});
    // All four inputs are handled in this one step. Destroy takes effect at the end of the frame,
    // so the second tap still finds the button and the count reaches 2.
    app.Step();
    EXPECT_EQ(clicks, 2) << "the popup lives until the frame ends";
    app.Step();
    Tap({150, 120});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, DisabledOrDestroyedButtonsTakeNoClicks) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    int clicks = 0;
    auto* button = MakeButton(canvas, "Button", clicks);
    button->SetInteractable(false);
    Tap({150, 120});
    // Turned back on before the component is disabled, so each tap has just one reason to be
    // refused.
    button->SetInteractable(true);
    button->SetEnabled(false);
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);
    button->SetEnabled(true);
    // The removal waits for the end of the frame, so the release, which Tap handles one frame
    // after the press, finds the button gone.
    engine::Destroy(button->gameObject());
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);
}

}  // namespace

namespace {

TEST(UiCameraTest, OrthographicCanvasCameraSeesUiNodesAtTheirScreenPlace) {
    engine::Application app;
    auto* camObj = engine::GameObject::Create("CameraUI");
    camObj->transform().SetPosition({0, 0, -100});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    auto* canvas = uitest::MakeCanvas("Home", engine::RenderMode::ScreenSpaceCamera, 0);
    canvas->SetWorldCamera(cam);
    canvas->SetScaleFactor(1.5f);
    auto* node = uitest::MakeNode("Slot", canvas, 300, 200, 40, 40);
    engine::CanvasSystem::Current().UpdateLayout();
    // The scale factor applies to canvas units: 300 * 1.5 = 450 across and 200 * 1.5 = 300 up.
    engine::Vector3 s = cam->WorldToScreenPoint(node->transform().position());
    EXPECT_NEAR(s.x, 450, 1e-2f);
    EXPECT_NEAR(s.y, 300, 1e-2f);
    // A positive depth means that the node is in front of the camera and not behind it.
    EXPECT_GT(s.z, 0);
    // The way back: for this canvas camera a world unit matches a pixel, so the ray starts at the
    // same 450 and 300.
    engine::Ray ray = cam->ScreenPointToRay({450, 300});
    EXPECT_NEAR(ray.origin.x, 450, 1e-2f);
    EXPECT_NEAR(ray.origin.y, 300, 1e-2f);
}

}  // namespace

namespace {

TEST(WorldCanvasTest, RaysAndDrawingGoThroughTheCamera) {
    engine::Application app;
    auto* camObj = engine::GameObject::Create("Main Camera");
    // The canvas is given no camera of its own, so the tag matters: it makes this the main camera,
    // through which the board is hit and drawn.
    camObj->SetTag(engine::Camera::kMainCameraTag);
    camObj->transform().SetPosition({0, 0, -10});
    camObj->AddComponent<engine::Camera>();
    auto* canvas = uitest::MakeCanvas("Board", engine::RenderMode::WorldSpace);
    canvas->rectTransform()->SetSizeDelta({4, 2});
    auto* sign =
        engine::GameObject::Create("Sign", canvas->gameObject())->AddComponent<engine::Image>();
    sign->rectTransform()->Stretch();
    sign->SetColor(engine::Color::red());
    engine::CanvasSystem::Current().UpdateLayout();

    // The centre of the 1920 by 1080 screen looks straight along the camera's axis, which meets
    // the board at the world origin.
    auto hits = engine::EventSystem::Current().RaycastAll({960, 540});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].name(), "Sign");
    EXPECT_TRUE(engine::Vector3::Approximately(hits[0].worldPosition, {0, 0, 0}, 1e-3f));
    // The board takes up only about 374 by 187 pixels around the centre, so a ray near the corner
    // misses it.
    EXPECT_TRUE(engine::EventSystem::Current().RaycastAll({10, 10}).empty());

    uitest::RecordingRenderer out;
    engine::CanvasSystem::Current().Draw(out);
    ASSERT_EQ(out.calls.size(), 1u);
    EXPECT_EQ(out.calls[0].kind, "quad");
    // Corners 0 and 2 are diagonal, lower left and upper right, so their mean is the centre and
    // their difference the size.
    engine::Vector2 ll = out.calls[0].corners[0], ur = out.calls[0].corners[2];
    EXPECT_NEAR((ll.x + ur.x) / 2, 960, 0.5f);
    EXPECT_NEAR((ll.y + ur.y) / 2, 540, 0.5f);
    // 2 units high at 10 units away through a 60 degree view is a fifth of the screen's height.
    EXPECT_NEAR(ur.y - ll.y, 1080 * 2 / (2 * 10 * std::tan(30 * engine::Mathf::Deg2Rad)), 1);
}

}  // namespace
