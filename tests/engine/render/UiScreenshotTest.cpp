// Screenshots of small UIs through the whole chain: canvases, the pipeline, the SDL renderer
// and the PNG file.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/TempDir.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// A PNG read back in y-up pixels.
class Png {
  public:
    // Converting to RGBA32 fixes the byte order in memory as red, green, blue, alpha on every
    // platform, which At relies on. A failed load leaves s_ null, so check valid() before calling
    // At or CountBrighterThan.
    explicit Png(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Png() {
        if (s_) SDL_FreeSurface(s_);
    }
    bool valid() const { return s_ != nullptr; }
    Color At(int x, int y) const {
        // Surface rows run from the top down, so y is turned round: in a picture 180 pixels high,
        // y = 30 reads row 149. Rows are stepped by pitch because they may be padded beyond w * 4
        // bytes. There is no bounds check; x and y must lie inside the picture.
        const auto* p =
            static_cast<const uint8_t*>(s_->pixels) + (s_->h - 1 - y) * s_->pitch + x * 4;
        return Color::FromRgba32(p[0], p[1], p[2], p[3]);
    }
    // The range is half-open: x1 and y1 are not counted. Red and green must both exceed the level,
    // so white text counts while a pure red or a blue pixel does not.
    int CountBrighterThan(float level, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y).r > level && At(x, y).g > level) ++n;
        return n;
    }

  private:
    SDL_Surface* s_ = nullptr;
};

class UiScreenshotTest : public ::testing::Test {
  protected:
    ~UiScreenshotTest() override { engine::SetScreenSize(saved.width, saved.height); }
    // Declared first so that the size is read before the application and the front end are
    // constructed; the destructor body puts it back while the members still exist.
    engine::ScreenResolution saved = engine::ScreenSize();
    engine::Application app;
    engine::testing::TempDir dir;
    engine::FrontEnd frontEnd;
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        engine::CanvasSystem::Current().SetTextMeasurer(&frontEnd.textMeasurer());
        canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    }
    // The measurer belongs to frontEnd, which dies with the fixture, so the canvas system must let
    // go of the pointer first.
    void TearDown() override { engine::CanvasSystem::Current().SetTextMeasurer(nullptr); }

    // One point serves as both anchors and as the pivot, so the position is the offset of that
    // corner from the same corner of the parent, and the size delta is the plain size. {0, 0}
    // means lower left, {1, 1} upper right.
    template <class T>
    T* Node(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
            Vector2 size) {
        auto* go = GameObject::Create(name, parent);
        auto* rt = engine::RectTransform::Of(go);
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return go->AddComponent<T>();
    }
    std::string Shot(const std::string& name, int w, int h) {
        std::string path = (dir / name).string();
        // A failed render is recorded but does not stop the test, so callers still check the
        // picture with valid().
        EXPECT_TRUE(frontEnd.RenderToPng(app, path, w, h)) << frontEnd.lastError();
        return path;
    }
};

TEST_F(UiScreenshotTest, RedImageAtAKnownRect) {
    auto* red = Node<engine::Image>("Red", canvas->gameObject(), {0, 0}, {40, 30}, {60, 20});
    red->SetColor(Color::red());
    auto* panel = Node<engine::Image>("Panel", canvas->gameObject(), {0, 0}, {150, 100}, {150, 60});
    panel->SetColor(Color::FromRgba32(20, 40, 120));
    auto* label = Node<engine::Text>("Label", panel->gameObject(), {0, 0}, {0, 0}, {150, 60});
    label->SetText("Start");
    label->SetFontSize(28);
    label->SetColor(Color::white());
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    app.Step();

    Png png(Shot("ui.png", 320, 180));
    ASSERT_TRUE(png.valid()) << IMG_GetError();
    // The rect covers x 40 to 99 and y 30 to 49. Its first and last pixels must be red, and the
    // pixels one step past the right and top edges, x = 100 and y = 50, must not be.
    EXPECT_EQ(png.At(40, 30), Color::red());
    EXPECT_EQ(png.At(99, 49), Color::red());
    EXPECT_NE(png.At(100, 30), Color::red());
    EXPECT_NE(png.At(40, 50), Color::red());
    EXPECT_EQ(png.At(152, 102), Color::FromRgba32(20, 40, 120));
    EXPECT_GT(png.CountBrighterThan(0.8f, 150, 100, 300, 160), 40) << "the label's glyphs";
    // The strip ends at y = 95, just below the panel's lower edge at 100. It contains the red
    // image, which does not count because it has no green.
    EXPECT_EQ(png.CountBrighterThan(0.8f, 0, 0, 320, 95), 0) << "no glyphs outside the panel";
}

TEST_F(UiScreenshotTest, AnchorsHoldWhenTheScreenChangesSize) {
    auto* corner =
        Node<engine::Image>("Corner", canvas->gameObject(), {1, 1}, {-10, -10}, {40, 20});
    corner->SetColor(Color::green());
    struct Size {
        int w, h;
    } sizes[] = {{320, 180}, {200, 300}, {640, 120}};
    // No application step runs between the shots, so rendering itself has to lay the canvas out
    // again for each size.
    for (auto [w, h] : sizes) {
        Png png(Shot("corner.png", w, h));
        ASSERT_TRUE(png.valid());
        // At 320 x 180 the image covers x 270 to 309 and y 150 to 169. The checks read its upper
        // right pixel (309, 169), its lower left pixel (270, 150), the margin at (315, 175) and
        // the first pixel to its left (269, 169).
        EXPECT_EQ(png.At(w - 11, h - 11), Color::green()) << w << "x" << h;
        EXPECT_EQ(png.At(w - 50, h - 30), Color::green()) << w << "x" << h;
        EXPECT_NE(png.At(w - 5, h - 5), Color::green()) << w << "x" << h;
        EXPECT_NE(png.At(w - 51, h - 11), Color::green()) << w << "x" << h;
    }
}

}  // namespace
