/*
 * Tests the camera's mapping between world, screen and ground, the choice of the main camera, and
 * the framing of a strip of ground. Projections are checked against values worked out by hand and
 * by going from world to screen and back along a ray. The framing tests let the camera place
 * itself and then project the strip's corners to see where they land. Screen coordinates start at
 * the bottom left with y up, and the z of a projected point is its depth in front of the camera.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/RenderPipeline.h"

using engine::Application;
using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

class CameraTest : public ::testing::Test {
  protected:
    // A new application for each test; the main camera test relies on starting with no cameras at
    // all.
    Application app;

    // Angles are in degrees. The returned pointer is not for the caller to delete: tests remove a
    // camera by destroying its game object.
    Camera* Make(Vector3 position, Vector3 euler, bool ortho = false, const char* tag = nullptr) {
        GameObject* go = GameObject::Create("Camera");
        if (tag) go->SetTag(tag);
        go->transform().SetPosition(position);
        go->transform().SetRotation(Quaternion::Euler(euler));
        Camera* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(ortho);
        return cam;
    }
};

// Takes away the part of the offset that runs along the ray; the length of the rest is the
// distance. This holds only for a direction of unit length.
float DistanceToRay(const engine::Ray& ray, Vector3 p) {
    Vector3 d = p - ray.origin;
    Vector3 along = ray.direction * Vector3::Dot(d, ray.direction);
    return (d - along).magnitude();
}

TEST_F(CameraTest, KnownProjections) {
    Camera* cam = Make({0, 0, 0}, {0, 0, 0});
    cam->SetTargetSize(100, 100);
    // With 90 degrees on a square target, x/z and y/z from -1 to 1 cover the full 100 pixels. For
    // (-1, 1, 2) the ratios are -0.5 and 0.5, giving 25 and 75.
    cam->SetFieldOfView(90);
    struct Case {
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {{0, 0, 5}, {50, 50, 5}},   // straight ahead: the centre
        {{1, 0, 1}, {100, 50, 1}},  // 45 degrees right: the right edge
        {{0, -2, 2}, {50, 0, 2}},   // 45 degrees down: the bottom edge (y-up screen)
        {{-1, 1, 2}, {25, 75, 2}},
    };
    for (const auto& c : cases) {
        Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }

    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    cam->SetTargetSize(1920, 1080);
    // The orthographic size is half the visible height, so 5 units up is the top edge, and 5 times
    // the aspect is the right edge. Depth does not affect the position.
    Vector3 corner = cam->WorldToScreenPoint({5.0f * 1920 / 1080, 5, 3});
    EXPECT_NEAR(corner.x, 1920, 1e-2f);
    EXPECT_NEAR(corner.y, 1080, 1e-2f);
    EXPECT_NEAR(corner.z, 3, 1e-5f);
}

TEST_F(CameraTest, WorldToScreenAndScreenPointToRayAgree) {
    struct Pose {
        Vector3 position;
        Vector3 euler;
        bool ortho;
        engine::Rect viewport;
    } poses[] = {
        {{12.4f, 9, 22}, {40, 0, 0}, false, {0, 0, 1, 1}},
        {{-3, 2, 1}, {10, 35, 5}, false, {0.5f, 0, 0.5f, 1}},
        {{0, 10, 0}, {90, 0, 0}, true, {0, 0, 1, 1}},
        {{4, 1, -6}, {-15, -60, 0}, true, {0.1f, 0.2f, 0.6f, 0.5f}},
    };
    Vector3 points[] = {
        {12.4f, 0, 30.19f}, {8.4f, 0, 53}, {16.4f, 1.5f, 40}, {0, 0, 5}, {3, -2, 7}};
    for (const auto& pose : poses) {
        Camera* cam = Make(pose.position, pose.euler, pose.ortho);
        cam->SetTargetSize(1280, 720);
        cam->SetRect(pose.viewport);
        for (Vector3 p : points) {
            Vector3 s = cam->WorldToScreenPoint(p);
            // Points behind the camera or nearer than the near plane have no matching ray ahead of
            // it, so they are skipped.
            if (s.z <= cam->nearClipPlane()) continue;
            engine::Ray ray = cam->ScreenPointToRay({s.x, s.y});
            // The tolerance grows with depth, because a small error in screen position spreads out
            // with distance.
            EXPECT_LT(DistanceToRay(ray, p), 1e-3f * std::max(1.0f, s.z));
            EXPECT_GT(Vector3::Dot(p - ray.origin, ray.direction), 0) << "point lies ahead";
            EXPECT_TRUE(Vector3::Approximately(cam->ScreenToWorldPoint(s), p, 2e-3f));
            // The ray starts on the near plane.
            EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane(), 1e-4f);
        }
        engine::Destroy(cam->gameObject());
        // Steps the application after Destroy so that the old camera is gone before the next pose.
        app.Step();
    }
}

TEST_F(CameraTest, TryWorldToScreenRefusesPointsBehind) {
    Camera* cam = Make({0, 0, 0}, {0, 0, 0});
    cam->SetTargetSize(100, 100);
    Vector2 s{-1, -1};
    EXPECT_TRUE(cam->TryWorldToScreen({0, 0, 4}, s));
    EXPECT_NEAR(s.x, 50, 1e-3f);
    Vector2 untouched{7, 7};
    EXPECT_FALSE(cam->TryWorldToScreen({0, 0, -4}, untouched));
    EXPECT_FALSE(cam->TryWorldToScreen({0, 0, 0.1f}, untouched)) << "inside the near plane";
    // A refused point leaves the output argument as it was, so callers must test the result before
    // using it.
    EXPECT_EQ(untouched, (Vector2{7, 7}));
}

TEST_F(CameraTest, ViewportRectPlacesTheCentre) {
    Camera* cam = Make({0, 0, 0}, {0, 0, 0});
    cam->SetTargetSize(800, 600);
    // The rectangle covers pixels 400 to 800 across and 150 to 450 up, so its centre is (600,
    // 300). Viewport coordinates are relative to this rectangle, which is why the centre is 0.5
    // there.
    cam->SetRect({0.5f, 0.25f, 0.5f, 0.5f});
    Vector3 s = cam->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(s.x, 600, 1e-3f);
    EXPECT_NEAR(s.y, 300, 1e-3f);
    EXPECT_FLOAT_EQ(cam->aspect(), 400.0f / 300.0f);
    Vector3 v = cam->WorldToViewportPoint({0, 0, 10});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 0.5f, 1e-5f);
}

TEST_F(CameraTest, GroundHit) {
    Camera* cam = Make({12.4f, 10, 20}, {45, 0, 0});
    cam->SetTargetSize(1920, 1080);
    Vector3 onGround{14, 0, 33};
    Vector3 s = cam->WorldToScreenPoint(onGround);
    auto hit = cam->ScreenPointToGround({s.x, s.y});
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(Vector3::Approximately(*hit, onGround, 1e-3f));

    // The same pixel is met with a plane at height 2, so the hit lies on that plane rather than at
    // y = 0.
    auto raised = cam->ScreenPointToGround({s.x, s.y}, 2.0f);
    ASSERT_TRUE(raised.has_value());
    EXPECT_FLOAT_EQ(raised->y, 2.0f);

    // Looking up at the sky: no ground.
    cam->transform().SetRotation(Quaternion::Euler(-30, 0, 0));
    // This is the centre pixel, so the ray runs along the camera's own direction, 30 degrees
    // upwards.
    EXPECT_FALSE(cam->ScreenPointToGround({960, 540}).has_value());
    // Level camera: the top half of the screen sees no ground, the bottom half does.
    cam->transform().SetRotation(Quaternion::identity());
    EXPECT_FALSE(cam->ScreenPointToGround({960, 1000}).has_value());
    EXPECT_TRUE(cam->ScreenPointToGround({960, 100}).has_value());
}

TEST_F(CameraTest, MainIsTheFirstLiveTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = Make({0, 0, 0}, {0, 0, 0}, true, "CameraUI");
    EXPECT_EQ(Camera::main(), nullptr) << "only the MainCamera tag counts";
    Camera* first = Make({0, 0, 0}, {0, 0, 0}, false, "MainCamera");
    Camera* second = Make({0, 0, 0}, {0, 0, 0}, false, "MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again before being destroyed, so the destruction alone rules it out; the second
    // camera is still inactive.
    first->SetEnabled(true);
    engine::Destroy(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr) << "a camera being destroyed is not the main one";

    ui->SetDepth(5);
    second->gameObject()->SetActive(true);
    // Ordered by depth, lowest first: the UI camera was created first but comes last with depth 5.
    // The destroyed camera is not listed.
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], second);
    EXPECT_EQ(all[1], ui);
}

TEST_F(CameraTest, MainFollowsHierarchyOrderNotCreationOrder) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    Camera* late = Make({0, 0, 0}, {0, 0, 0}, false, "MainCamera");
    late->gameObject()->SetParent(second);
    Camera* early = Make({0, 0, 0}, {0, 0, 0}, false, "MainCamera");
    early->gameObject()->SetParent(first);
    EXPECT_EQ(Camera::main(), early) << "under the first root";
    // The camera is appended behind the one already there, so the older camera now comes first
    // among the children.
    early->gameObject()->SetParent(second);
    EXPECT_EQ(Camera::main(), late) << "now the second child of the second root";
    first->transform().SetAsLastSibling();
    second->transform().SetSiblingIndex(0);
    // Both cameras are under the same root by now, so moving the roots changes nothing; this swap
    // of siblings does.
    late->transform().SetAsLastSibling();
    EXPECT_EQ(Camera::main(), early);
}

TEST_F(CameraTest, FollowsTheScreenSizeUnlessFixed) {
    Camera* cam = Make({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(cam->pixelWidth(), engine::RenderPipeline::kDefaultWidth);
    app.Service<engine::RenderPipeline>().SetScreenSize(1280, 720);
    EXPECT_EQ(cam->pixelWidth(), 1280);
    EXPECT_EQ(cam->pixelHeight(), 720);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 1}).x, 640, 1e-3f);
    cam->SetTargetSize(200, 100);
    EXPECT_EQ(cam->pixelWidth(), 200);
    // Drops the fixed size, and the camera goes back to the screen size set earlier.
    cam->FollowScreenSize();
    EXPECT_EQ(cam->pixelWidth(), 1280);
}

TEST_F(CameraTest, FramesTheLaneFromTheCastleToTheFarEnd) {
    Camera* cam = Make({0, 0, 0}, {0, 0, 0}, false, "MainCamera");
    cam->SetTargetSize(1920, 1080);
    // The arguments are the strip's x range, its near and far z, the pitch, and the free share of
    // the screen below and above. The near end thus lands at 0.1 x 1080 = 108 and the far end at
    // 0.95 x 1080 = 1026.
    ASSERT_TRUE(cam->FrameGround(8.4f, 16.4f, 30.19f, 53.0f, 45.0f, 0.1f, 0.05f));
    Vector3 castle = cam->WorldToScreenPoint({12.4f, 0, 30.19f});
    Vector3 farEnd = cam->WorldToScreenPoint({12.4f, 0, 53.0f});
    EXPECT_NEAR(castle.y, 0.1f * 1080, 0.5f);
    EXPECT_NEAR(farEnd.y, 0.95f * 1080, 0.5f);
    EXPECT_NEAR(castle.x, 960, 1e-2f) << "the lane is centred";
    // Both edges of the lane are on screen at the castle, the left one left of the right one.
    Vector3 left = cam->WorldToScreenPoint({8.4f, 0, 30.19f});
    Vector3 right = cam->WorldToScreenPoint({16.4f, 0, 30.19f});
    EXPECT_GT(left.x, 0);
    EXPECT_LT(right.x, 1920);
    EXPECT_LT(left.x, right.x);
    // Further down the lane things look smaller.
    float nearWidth = right.x - left.x;
    float farWidth =
        cam->WorldToScreenPoint({16.4f, 0, 53}).x - cam->WorldToScreenPoint({8.4f, 0, 53}).x;
    EXPECT_LT(farWidth, nearWidth);

    Vector3 before = cam->transform().position();
    EXPECT_FALSE(cam->FrameGround(8.4f, 16.4f, 30.19f, 53.0f, 20.0f, 0.1f, 0.05f))
        << "a shallow pitch sees the horizon at the top";
    // The near and far ends are swapped, which is refused. Neither refused call may move the
    // camera.
    EXPECT_FALSE(cam->FrameGround(8.4f, 16.4f, 53.0f, 30.19f, 45.0f));
    EXPECT_EQ(cam->transform().position(), before);
}

TEST_F(CameraTest, FramesTheLaneOnPortraitAndLandscapeScreens) {
    // Taller phones get a wider field of view, as the screen fitting does.
    struct Case {
        int w, h;
        float fov;
    } screens[] = {{720, 1280, 60}, {1080, 2400, 75}, {1920, 1080, 60}};
    for (auto [w, h, fov] : screens) {
        Camera* cam = Make({0, 0, 0}, {0, 0, 0});
        cam->SetTargetSize(w, h);
        cam->SetFieldOfView(fov);
        // Here the pitch is searched for rather than given, and returned when a view fits. The
        // last argument is a side margin of 2 percent.
        auto pitch = cam->FrameLane(8.4f, 16.4f, 30.19f, 53.0f, 0.1f, 0.05f, 0.02f);
        ASSERT_TRUE(pitch.has_value()) << w << "x" << h;
        float fw = static_cast<float>(w), fh = static_cast<float>(h);
        Vector3 left = cam->WorldToScreenPoint({8.4f, 0, 30.19f});
        Vector3 right = cam->WorldToScreenPoint({16.4f, 0, 30.19f});
        EXPECT_GE(left.x, 0.02f * fw - 0.5f) << w << "x" << h;
        EXPECT_LE(right.x, 0.98f * fw + 0.5f) << w << "x" << h;
        // The near end is the widest part on screen, so it sets the limit: 1 - 2 x 0.02 = 0.96 of
        // the width.
        EXPECT_NEAR(right.x - left.x, 0.96f * fw, 0.01f * fw) << "the shallowest fitting view";
        EXPECT_NEAR(cam->WorldToScreenPoint({12.4f, 0, 30.19f}).y, 0.1f * fh, 0.5f);
        EXPECT_NEAR(cam->WorldToScreenPoint({12.4f, 0, 53}).y, 0.95f * fh, 0.5f);
        EXPECT_NEAR(cam->transform().eulerAngles().x, *pitch, 0.01f);
        engine::DestroyImmediate(cam->gameObject());
    }
    // Taller screens need a steeper view.
    Camera* tall = Make({0, 0, 0}, {0, 0, 0});
    tall->SetTargetSize(720, 1280);
    Camera* wide = Make({0, 0, 0}, {0, 0, 0});
    wide->SetTargetSize(1920, 1080);
    EXPECT_GT(*tall->FrameLane(8.4f, 16.4f, 30.19f, 53.0f),
              *wide->FrameLane(8.4f, 16.4f, 30.19f, 53.0f));

    Camera* narrow = Make({1, 2, 3}, {0, 0, 0});
    // At this shape and angle, 8 units of width need a distance of about 900, where the view is
    // over 300 units high. A lane under 23 units long cannot fill that, so no pitch fits.
    narrow->SetTargetSize(100, 4000);
    narrow->SetFieldOfView(20);
    EXPECT_FALSE(narrow->FrameLane(8.4f, 16.4f, 30.19f, 53.0f).has_value());
    EXPECT_EQ(narrow->transform().position(), (Vector3{1, 2, 3})) << "left untouched";
}

TEST(RayTest, IntersectGround) {
    struct Case {
        engine::Ray ray;
        bool hits;
        Vector3 point;
    } cases[] = {
        {{{0, 10, 0}, {0, -1, 0}}, true, {0, 0, 0}}, {{{0, 10, 0}, {1, -1, 0}}, true, {10, 0, 0}},
        {{{0, 10, 0}, {0, 1, 0}}, false, {}},        // away from the plane
        {{{0, 10, 0}, {1, 0, 0}}, false, {}},        // parallel
        {{{0, -5, 0}, {0, 1, 1}}, true, {0, 0, 5}},  // from below
    };
    for (const auto& c : cases) {
        auto hit = c.ray.IntersectGround();
        ASSERT_EQ(hit.has_value(), c.hits);
        if (hit) {
            EXPECT_TRUE(Vector3::Approximately(*hit, c.point, 1e-4f));
        }
    }
}

}  // namespace
