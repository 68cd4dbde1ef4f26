/*
 * Renders small scenes through the pipeline into a recording renderer and checks which calls come
 * out, in what order and at which pixels. Marker components log their names when drawn, which
 * shows sorting and skipping without any geometry, while shapes, sprites, lines and particles are
 * judged by the recorded calls. The fixture's camera sits at the origin and looks along +z, so
 * positions in the tests can be read as sideways, up and distance. Draw empties the recorded calls
 * on each use, but the markers' log grows until a test clears it.
 */
#include "engine/render/WorldRenderer.h"

#include <gtest/gtest.h>

#include "RecordingRenderer.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/SpriteRenderer.h"

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using engine::Vector2;
using engine::Vector3;
using rendertest::DrawCall;
using rendertest::RecordingRenderer;

namespace {

// Draws nothing: being asked to draw only adds its name to the log, so markers show up in drawn
// and not in the calls that Draw returns. The log is held by reference and must outlive the
// marker.
class Marker : public engine::Component, public engine::IWorldDrawable {
  public:
    Marker(std::vector<std::string>& log, int order) : log_(log), order_(order) {}
    void Awake() override {
        // The same object goes in for both parameters, since it is a component and a drawable at
        // once. There is no matching call to unregister; the skipping test checks that a destroyed
        // marker leaves the count.
        engine::Application::Current().Service<engine::WorldRenderer>().Register(*this, *this);
    }
    void DrawWorld(engine::Renderer&, const Camera&) override { log_.push_back(name()); }
    int sortingOrder() const override { return order_; }

  private:
    std::vector<std::string>& log_;
    int order_;
};

class WorldRendererTest : public ::testing::Test {
  protected:
    // Declared before app so that it is destroyed after it: markers owned by the application's
    // scene keep a reference to this vector.
    std::vector<std::string> drawn;
    engine::Application app;
    RecordingRenderer renderer{1000, 1000};
    Camera* cam = nullptr;

    void SetUp() override {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        cam = go->AddComponent<Camera>();
        cam->SetTargetSize(1000, 1000);
        // Half of 90 degrees has a tangent of 1, so the view reaches d units to each side at
        // distance d, and those d units fill 500 of the 1000 pixels.
        cam->SetFieldOfView(90);
    }
    // Markers lie on the camera's axis, so z alone is their distance.
    Marker* Mark(const std::string& name, float z, int order = 0) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition({0, 0, z});
        auto* m = go->AddComponent<Marker>(drawn, order);
        m->SetName(name);
        return m;
    }
    ShapeRenderer* Shape(ShapeKind kind, Vector3 at, Vector3 size, std::string initials = {}) {
        auto* go = GameObject::Create("Shape");
        go->transform().SetPosition(at);
        return go->AddComponent<ShapeRenderer>(kind, Color::red(), size, std::move(initials));
    }
    // Returns a copy without the frame's Begin and End calls, so a result stays usable after the
    // next Draw has cleared the renderer's list.
    std::vector<DrawCall> Draw() {
        renderer.calls.clear();
        app.Service<engine::RenderPipeline>().Render(renderer);
        std::vector<DrawCall> out;
        for (auto& c : renderer.calls)
            if (c.kind != "Begin" && c.kind != "End") out.push_back(c);
        return out;
    }
};

TEST_F(WorldRendererTest, SortsByOrderThenFarthestFirst) {
    Mark("near", 2);
    Mark("far", 20);
    Mark("middle", 10);
    // Farthest of all yet drawn last, just as "back layer" is nearest yet drawn first: the sorting
    // order decides before distance. Within order 0 the distances 20, 10 and 2 give far, middle,
    // near.
    Mark("front layer", 30, 1);
    Mark("back layer", 1, -1);
    Draw();
    EXPECT_EQ(drawn,
              (std::vector<std::string>{"back layer", "far", "middle", "near", "front layer"}));
}

TEST_F(WorldRendererTest, SkipsInactiveDisabledAndDestroyedDrawables) {
    Marker* hidden = Mark("hidden", 5);
    Marker* off = Mark("off", 6);
    Marker* gone = Mark("gone", 7);
    Mark("shown", 8);
    hidden->gameObject()->SetActive(false);
    off->SetEnabled(false);
    engine::Destroy(gone->gameObject());
    // Destroy, unlike DestroyImmediate, is given a frame to take effect before the scene is drawn.
    app.Step();
    Draw();
    EXPECT_EQ(drawn, (std::vector<std::string>{"shown"}));
    // Hidden, off and shown remain; only the destroyed marker has left. An inactive drawable keeps
    // its registration, which is why it can be drawn again below without registering anew.
    EXPECT_EQ(app.Service<engine::WorldRenderer>().registeredCount(), 3u);
    hidden->gameObject()->SetActive(true);
    drawn.clear();
    Draw();
    // The reactivated marker takes its place by distance, 5 against 8, and so comes after the
    // shown one.
    EXPECT_EQ(drawn, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(WorldRendererTest, NothingWithoutACamera) {
    Mark("m", 5);
    // Removed at once, so the next Draw already finds no camera without a step in between.
    engine::DestroyImmediate(cam->gameObject());
    Draw();
    EXPECT_TRUE(drawn.empty());
    // An explicit camera still works.
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    app.Service<engine::WorldRenderer>().SetCamera(other);
    Draw();
    EXPECT_EQ(drawn, (std::vector<std::string>{"m"}));
}

TEST_F(WorldRendererTest, EachCameraDrawsTheLayersItSeesByDepth) {
    constexpr int kGroundLayer = 8, kUiLayer = 5;
    auto* groundCamGo = GameObject::Create("Battlefield Camera");
    Camera* groundCam = groundCamGo->AddComponent<Camera>();
    groundCam->SetOrthographic(true);
    // The orthographic size is half the view height: 20 units over 1000 pixels gives 50 pixels a
    // unit, whatever the distance.
    groundCam->SetOrthographicSize(10);
    groundCam->SetTargetSize(1000, 1000);
    groundCam->SetDepth(-1);
    // A culling mask holds one bit per layer, so this camera sees layer 8 and nothing else.
    groundCam->SetCullingMask(1u << kGroundLayer);
    auto* uiCam = GameObject::Create("UI Camera")->AddComponent<Camera>();
    uiCam->SetOrthographic(true);
    uiCam->SetDepth(5);
    uiCam->SetCullingMask(1u << kUiLayer);
    // Every layer except 8 and 5. Without this the main camera would draw the green box a second
    // time and the count below would be 3.
    cam->SetCullingMask(~(1u << kGroundLayer | 1u << kUiLayer));

    ShapeRenderer* ground = Shape(ShapeKind::Box, {2, 0, 10}, {1, 1, 1});
    ground->gameObject()->SetLayer(kGroundLayer);
    ground->SetColor(Color::green());
    Shape(ShapeKind::Circle, {0, 0, 10}, {1, 1, 1});  // default layer: the main camera's

    auto calls = Draw();
    ASSERT_EQ(calls.size(), 2u) << "each shape once, the UI camera draws neither";
    EXPECT_EQ(calls[0].kind, "Quad") << "the lower-depth camera draws first";
    // The box is one unit wide around x = 2, so its left edge is at 1.5 and lands on pixel 575.
    EXPECT_NEAR(calls[0].points[0].x, 500 + (2 - 0.5f) * 50, 1e-2f) << "orthographic: 50 px/unit";
    EXPECT_EQ(calls[1].kind, "Circle");

    groundCamGo->transform().SetPosition({2, 0, 0});  // the battlefield camera pans
    calls = Draw();
    // With the camera at x = 2 the box is centred and its left edge falls on 475. Only the camera
    // moved, so a position kept from the first draw would fail here.
    EXPECT_NEAR(calls[0].points[0].x, 500 - 0.5f * 50, 1e-2f);
}

TEST_F(WorldRendererTest, ShapesProjectThroughTheCamera) {
    // fov 90 on 1000 px: at distance d, one world unit is 500/d pixels.
    Shape(ShapeKind::Circle, {0, 0, 10}, {2, 2, 2}, "GO");
    auto calls = Draw();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, "Circle");
    EXPECT_NEAR(calls[0].points[0].x, 500, 1e-2f);
    EXPECT_NEAR(calls[0].points[0].y, 500, 1e-2f);
    // The recorded size is a radius: a circle 2 units across has radius 1, which is 50 pixels at
    // distance 10.
    EXPECT_NEAR(calls[0].size, 50, 1e-2f);
    EXPECT_EQ(calls[0].color, Color::red());
    EXPECT_EQ(calls[1].kind, "Text");
    EXPECT_EQ(calls[1].text, "GO");
    EXPECT_EQ(calls[1].color, Color::white()) << "light text on a dark fill";
}

TEST_F(WorldRendererTest, ShapeKindsAndScale) {
    struct Case {
        ShapeKind kind;
        Vector3 scale;
        std::vector<std::string> kinds;
        Vector2 extent;  // pixel width and height of the first quad, or 0
    } cases[] = {
        {ShapeKind::Box, {1, 1, 1}, {"Quad"}, {50, 100}},
        {ShapeKind::Box, {2, 1, 1}, {"Quad"}, {100, 100}},
        {ShapeKind::Capsule, {1, 1, 1}, {"Quad", "Circle", "Circle"}, {50, 50}},
        {ShapeKind::Ground, {1, 1, 1}, {"Quad"}, {0, 0}},
    };
    for (const auto& c : cases) {
        ShapeRenderer* s = Shape(c.kind, {0, 0, 10}, {1, 2, 4});
        s->transform().SetLocalScale(c.scale);
        auto calls = Draw();
        std::vector<std::string> kinds;
        for (auto& call : calls) kinds.push_back(call.kind);
        EXPECT_EQ(kinds, c.kinds) << static_cast<int>(c.kind);
        // A zero extent marks a case where only the kinds of call are compared; the ground shape
        // is seen edge-on from this camera.
        if (c.extent.x > 0) {
            const auto& q = calls[0].points;
            // Corners run round the quad, so 0 to 1 is a horizontal edge and 1 to 2 a vertical
            // one.
            EXPECT_NEAR(Vector2::Distance(q[0], q[1]), c.extent.x, 1e-2f);
            EXPECT_NEAR(Vector2::Distance(q[1], q[2]), c.extent.y, 1e-2f);
        }
        // Must go at once, or the next case's Draw would still contain this shape.
        engine::DestroyImmediate(s->gameObject());
    }
}

TEST_F(WorldRendererTest, GroundShapeLiesOnTheGround) {
    cam->transform().SetPosition({0, 10, 0});
    cam->transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));  // looking straight down
    // For ground shapes x and z span the quad. The camera is 10 units up, so 4 x 2 units become
    // 200 x 100 pixels, and the middle value of the size has no part in the result.
    Shape(ShapeKind::Ground, {0, 0, 0}, {4, 1, 2});
    auto calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    const auto& q = calls[0].points;
    // Seen from above, x runs across the screen and z up it.
    EXPECT_NEAR(Vector2::Distance(q[0], q[1]), 4 * 50, 1e-2f);
    EXPECT_NEAR(Vector2::Distance(q[1], q[2]), 2 * 50, 1e-2f);
    EXPECT_LT(q[0].y, q[3].y) << "the far edge is higher on screen";
}

TEST_F(WorldRendererTest, ShapesBehindTheCameraAreNotDrawn) {
    Shape(ShapeKind::Circle, {0, 0, -5}, {1, 1, 1}, "X");
    // This box is slightly in front of the camera and still must not be drawn, so the cut lies at
    // some distance ahead of the camera and not at zero.
    Shape(ShapeKind::Box, {0, 0, 0.1f}, {1, 1, 1});
    EXPECT_TRUE(Draw().empty());
}

TEST_F(WorldRendererTest, TinyShapesSkipTheirInitials) {
    // At distance 500 one unit is a single pixel: the circle is still drawn, but its text is left
    // out.
    Shape(ShapeKind::Circle, {0, 0, 500}, {1, 1, 1}, "FG");
    auto calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, "Circle");
}

TEST_F(WorldRendererTest, WorldSpritesSortWithShapesByLayerAndOrder) {
    // Layers are listed from back to front. The layer decides first, then the order within it,
    // then distance: Background with order 10 comes before Default 0 and 1, and Front comes last
    // in spite of its order of -5.
    app.Service<engine::CanvasSystem>().SetSortingLayers({"Background", "Default", "Front"});
    auto image = std::make_shared<engine::Sprite>();
    image->address = "Assets/Textures/battlefield.png";
    auto sprite = [&](const char* layer, int order, Vector3 at) {
        auto* s = GameObject::Create(layer)->AddComponent<engine::SpriteRenderer>();
        s->SetSprite(image);
        s->SetSize({2, 1});
        s->SetSortingLayerName(layer);
        s->SetSortingOrder(order);
        s->transform().SetPosition(at);
        return s;
    };
    Shape(ShapeKind::Circle, {0, 0, 20}, {1, 1, 1});  // Default layer, order 0, far
    sprite("Front", -5, {0, 0, 30});
    engine::SpriteRenderer* ground = sprite("Background", 10, {0, 0, 5});
    ground->SetFlip(true, false);
    sprite("Default", 1, {0, 0, 10});
    engine::SpriteRenderer* empty = sprite("Front", 0, {0, 0, 5});
    empty->SetSprite(nullptr);

    auto calls = Draw();
    std::vector<std::string> kinds;
    for (auto& c : calls) kinds.push_back(c.kind);
    ASSERT_EQ(kinds, (std::vector<std::string>{"SpriteQuad", "Circle", "SpriteQuad", "SpriteQuad"}))
        << "a sprite without an image draws nothing";
    // The background sprite: 2 x 1 units at distance 5 is 200 x 100 pixels, mirrored.
    const auto& q = calls[0].points;
    EXPECT_NEAR(q[1].x - q[0].x, 200, 1e-2f);
    EXPECT_NEAR(q[3].y - q[0].y, 100, 1e-2f);
    // Points 4 and 5 follow the four corners and hold texture coordinates. The horizontal flip
    // makes u run from 1 to 0 while v still runs from 0 to 1.
    EXPECT_EQ(q[4], (Vector2{1, 0}));
    EXPECT_EQ(q[5], (Vector2{0, 1}));
    // The width of about 33 pixels identifies this call as the sprite at distance 30, since the
    // one at distance 10 would be 100 wide.
    EXPECT_NEAR(calls[3].points[1].x - calls[3].points[0].x, 2 * 500.0f / 30, 1e-2f)
        << "the front layer comes last";
}

TEST_F(WorldRendererTest, EffectsDrawOverTheWorld) {
    Shape(ShapeKind::Circle, {0, 0, 10}, {1, 1, 1});
    auto* lineGo = GameObject::Create("Beam");
    auto* line = lineGo->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-1, 0, 10}, {1, 0, 10}});
    line->startColor = line->endColor = Color::yellow();
    auto* fxGo = GameObject::Create("Sparks");
    auto* fx = fxGo->AddComponent<engine::ParticleSystem>();
    // In world space the particle's position is taken as it stands and not relative to its object.
    fx->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    engine::Particle spark;
    spark.position = {0, 1, 5};
    spark.remainingLifetime = spark.startLifetime = 1;
    spark.startSize = 0.2f;
    spark.startColor = Color::blue();
    fx->SetParticles({spark});
    // Behind the camera: not drawn.
    auto* behind = GameObject::Create("Behind")->AddComponent<engine::ParticleSystem>();
    behind->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    spark.position = {0, 0, -3};
    behind->SetParticles({spark});

    auto calls = Draw();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, "Circle");
    EXPECT_EQ(calls[0].color, Color::red());
    EXPECT_EQ(calls[1].kind, "Line");
    // The beam's ends are one unit to either side at distance 10, hence 50 pixels from the centre
    // at 500.
    EXPECT_NEAR(calls[1].points[0].x, 450, 1e-2f);
    EXPECT_NEAR(calls[1].points[1].x, 550, 1e-2f);
    EXPECT_EQ(calls[2].kind, "Circle");
    EXPECT_EQ(calls[2].color, Color::blue());
    EXPECT_NEAR(calls[2].points[0].y, 600, 1e-2f) << "one unit up at distance 5";

    // Two different ways to switch an effect off, by its object and by its component; both must
    // leave only the red circle.
    fxGo->SetActive(false);
    line->SetEnabled(false);
    EXPECT_EQ(Draw().size(), 1u);
}

// Two words give their first letters and a single word gives its first two. Space, underscore and
// hyphen all separate words, and words after the second are ignored, so "dark-elf king" gives DE.
// Letters are upper-cased as whole characters, so é, which takes two bytes in UTF-8, must not be
// split.
TEST(ShapeRendererInitials, FromNames) {
    struct Case {
        const char* name;
        const char* initials;
    } cases[] = {
        {"Fire Golem", "FG"}, {"archer", "AR"},     {"ice_witch", "IW"},     {"  ", ""},
        {"X", "X"},           {"Élan vital", "ÉV"}, {"dark-elf king", "DE"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShapeRenderer::InitialsOf(c.name), c.initials) << c.name;
}

}  // namespace
