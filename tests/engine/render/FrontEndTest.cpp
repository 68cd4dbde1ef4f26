/*
 * Checks a front end from outside, along two paths. One renders a single frame of a small scene
 * into a PNG, which is decoded again and probed pixel by pixel. The other opens a window on SDL's
 * offscreen driver, queues events in SDL and then runs the loop, so the queued events are handled
 * once RunWindowed starts. A callback passed to RunWindowed bounds each run by returning false.
 * Both paths share an application, whose screen size is put back after each test.
 */
#include "engine/render/FrontEnd.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ScopedEnv.h"
#include "engine/core/TempDir.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/ShapeRenderer.h"

using engine::Color;
using engine::FrontEnd;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Color kGrass = Color::FromRgba32(60, 140, 60);

// Decodes a PNG and owns the resulting surface until destruction. When loading or conversion fails
// the surface stays null, so valid() must be checked before the size or a pixel is read.
class PngImage {
  public:
    explicit PngImage(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            // Forces four bytes per pixel in R, G, B, A order whatever the file holds, which At()
            // relies on. The conversion makes a new surface, so the loaded one is freed straight
            // away.
            surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~PngImage() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool valid() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // y-up, as the renderer's rects.
    Color At(int x, int y) const {
        // Surface rows run from the top down, so y is flipped: in an image 180 high, y 10 reads
        // row 169. Rows are stepped by pitch because they may be padded beyond width * 4 bytes.
        // Coordinates are not checked, so they must lie inside the image.
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) +
                        (surface_->h - 1 - y) * surface_->pitch + x * 4;
        return Color::FromRgba32(p[0], p[1], p[2], p[3]);
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

class FrontEndTest : public ::testing::Test {
  protected:
    // The screen size outlives a single test, and RenderToPng changes it, so the earlier value is
    // restored for the tests that follow.
    ~FrontEndTest() override { engine::SetScreenSize(savedScreen.width, savedScreen.height); }
    // Members initialise in declaration order, so the size is read before the application is
    // built.
    engine::ScreenResolution savedScreen = engine::ScreenSize();
    engine::Application app;
    engine::testing::TempDir dir;
    // Declared last, and therefore destroyed before the application it works with.
    FrontEnd frontEnd;

    engine::Camera* MainCamera() {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        auto* cam = go->AddComponent<engine::Camera>();
        cam->SetBackgroundColor(Color::black());
        cam->FrameGround(8.4f, 16.4f, 30.19f, 53.0f, 45.0f, 0.1f, 0.05f);
        return cam;
    }
};

TEST_F(FrontEndTest, ScreenshotShowsTheWorldUnderTheUi) {
    engine::Camera* cam = MainCamera();
    auto* lane = GameObject::Create("Lane");
    lane->transform().SetPosition({12.4f, 0, 41.6f});
    // Centred on x 12.4 and 8 wide, the lane spans x 8.4 to 16.4; z 41.6 plus or minus 11.4 gives
    // about 30.2 to 53. That is the ground passed to FrameGround, so the lane fills the framed
    // area. Order -1 keeps it beneath the monster.
    lane->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Ground, kGrass,
                                              Vector3{8, 0, 22.8f})
        ->SetSortingOrder(-1);
    auto* monster = GameObject::Create("Monster");
    monster->transform().SetPosition({12.4f, 0.6f, 45});
    monster->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Circle,
                                                 Color::FromRgba32(200, 40, 200),
                                                 Vector3{1.2f, 1.2f, 1.2f}, "OG");
    // A UI pass: a red image at a known rect, over the monster.
    app.Service<engine::RenderPipeline>().AddPass(engine::RenderPipeline::kUiPass, "UI",
                                                  [](engine::Renderer& r) {
                                                      r.FillRect({10, 10, 40, 20}, Color::red());
                                                  });

    std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(frontEnd.RenderToPng(app, path, 320, 180)) << frontEnd.lastError();
    PngImage png(path);
    ASSERT_TRUE(png.valid()) << IMG_GetError();
    EXPECT_EQ(png.width(), 320);
    EXPECT_EQ(png.height(), 180);
    EXPECT_EQ(cam->pixelWidth(), 320) << "cameras follow the screenshot's size";
    EXPECT_EQ(engine::ScreenSize(), (engine::ScreenResolution{320, 180}));

    EXPECT_EQ(png.At(10, 10), Color::red());
    // The rect starts at 10, 10 and is 40 by 20, so its last pixel is 49, 29 and the first one
    // diagonally outside is 50, 30.
    EXPECT_EQ(png.At(49, 29), Color::red());
    EXPECT_NE(png.At(50, 30), Color::red());

    // Projected only after the render, when the camera has the picture's size. Its screen points
    // are y-up like At(), so they need only be cut to whole pixels.
    Vector3 m = cam->WorldToScreenPoint({12.4f, 0.6f, 45});
    EXPECT_EQ(png.At(static_cast<int>(m.x), static_cast<int>(m.y) + 3),
              Color::FromRgba32(200, 40, 200));
    // Just inside the lane's near left corner, which lies at about x 8.4, z 30.2.
    Vector3 laneNear = cam->WorldToScreenPoint({9, 0, 31});
    EXPECT_EQ(png.At(static_cast<int>(laneNear.x), static_cast<int>(laneNear.y)), kGrass);
    EXPECT_EQ(png.At(2, 170), Color::black()) << "beside the far end of the lane";
}

TEST_F(FrontEndTest, ScreenshotErrorsAreReported) {
    engine::LogCapture log;
    // A zero width must give an error message and leave no file, which the last check confirms.
    EXPECT_FALSE(frontEnd.RenderToPng(app, (dir / "a.png").string(), 0, 100));
    EXPECT_FALSE(frontEnd.lastError().empty());
    EXPECT_FALSE(frontEnd.RenderToPng(app, (dir / "no/such/dir/a.png").string(), 64, 64));
    EXPECT_NE(frontEnd.lastError().find("a.png"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));
}

TEST_F(FrontEndTest, VirtualDisplaysAreNoDisplay) {
    // Set before OpenWindow because SDL picks its driver when video starts. The dummy driver can
    // create windows that nobody sees, and by default the front end must refuse it.
    engine::testing::ScopedEnv env("SDL_VIDEODRIVER", "dummy");
    EXPECT_FALSE(frontEnd.OpenWindow(app, 320, 240, "Ramparion"));
    EXPECT_NE(frontEnd.lastError().find("no display"), std::string::npos) << frontEnd.lastError();
    EXPECT_FALSE(frontEnd.window().isOpen());
}

// Writes each application callback down as a word, so that a test can compare both the order and
// the true or false argument.
class Listener : public engine::Component {
  public:
    std::vector<std::string> events;
    void OnApplicationFocus(bool f) override { events.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { events.push_back("quit"); }
};

class WindowedTest : public FrontEndTest {
  protected:
    engine::testing::ScopedEnv env{"SDL_VIDEODRIVER", "offscreen"};
    // The offscreen driver would load the system's EGL, which leaks at exit under the leak
    // checker; the loop draws with the software renderer and does not need it.
    engine::testing::ScopedEnv noEgl{"SDL_VIDEO_EGL_DRIVER", "none"};
    Listener* listener = nullptr;

    void SetUp() override {
        // Without this the offscreen driver would count as no display, as the dummy driver does in
        // VirtualDisplaysAreNoDisplay.
        frontEnd.SetAcceptVirtualDisplay(true);
        // A skip in SetUp keeps the test body from running, so no test sees the null listener.
        if (!frontEnd.OpenWindow(app, 320, 240, "Ramparion"))
            GTEST_SKIP() << "SDL has no offscreen video driver: " << frontEnd.lastError();
        listener = GameObject::Create("Listener")->AddComponent<Listener>();
    }
    // SDL copies the event into its queue and returns 1 when it was added; 0 means it was filtered
    // out. A failed ASSERT here leaves only this helper, not the calling test.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void PushWindowEvent(Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        e.window.windowID = SDL_GetWindowID(frontEnd.window().handle());
        Push(e);
    }
};

TEST_F(WindowedTest, StepsUntilToldToStop) {
    int asked = 0;
    int64_t before = app.time().frameCount();
    // The callback is asked before each frame: the first answer is true and the second false, so
    // exactly one frame runs.
    frontEnd.RunWindowed(app, [&] { return ++asked <= 1; });
    EXPECT_EQ(app.time().frameCount() - before, 1);
    EXPECT_GE(app.Service<engine::RenderPipeline>().framesRendered(), 1u);
    EXPECT_EQ(app.Service<engine::RenderPipeline>().screenWidth(), frontEnd.window().width());
}

TEST_F(WindowedTest, WindowEventsReachTheComponents) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    int frames = 0;
    // The limit of 100 also ends the loop if the quit is never handled. In that case frames would
    // reach 100 and the check below would fail.
    frontEnd.RunWindowed(app, [&] { return ++frames < 100; });  // the quit ends it first
    EXPECT_TRUE(app.quitRequested());
    EXPECT_LT(frames, 100);
    // The offscreen driver may add its own focus and show events; ours come in order.
    std::vector<std::string> ours;
    for (auto& e : listener->events)
        if (e != "focus") ours.push_back(e);
    EXPECT_EQ(ours, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
}

TEST_F(WindowedTest, PointerEventsArriveInYUpPixels) {
    std::vector<engine::WindowPointerEvent> got;
    frontEnd.SetPointerSink([&](const engine::WindowPointerEvent& e) { got.push_back(e); });
    int h = frontEnd.window().height();
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    down.button.x = 30;
    down.button.y = 40;
    Push(down);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 35;
    move.motion.y = 45;
    Push(move);
    // Copies the button and the position 30, 40 from the press, so the release does not carry the
    // position of the move.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
    Push(up);
    int frames = 0;
    frontEnd.RunWindowed(app, [&] { return ++frames <= 1; });

    ASSERT_EQ(got.size(), 3u);
    using Kind = engine::WindowPointerEvent::Kind;
    EXPECT_EQ(got[0].kind, Kind::Down);
    EXPECT_EQ(got[0].pointerId, 1);
    EXPECT_FLOAT_EQ(got[0].position.x, 30);
    // SDL counts y from the top: 40 down in a window 240 high arrives as 200.
    EXPECT_FLOAT_EQ(got[0].position.y, static_cast<float>(h - 40));
    EXPECT_EQ(got[1].kind, Kind::Move);
    // The motion event carries no button state, so the pressed flag has to come from the earlier
    // press.
    EXPECT_TRUE(got[1].pressed) << "a drag";
    EXPECT_EQ(got[2].kind, Kind::Up);
    EXPECT_FALSE(got[2].pressed);
}

}  // namespace
