/*
 * Draws real frames into an offscreen SDL target and reads pixels back to check shapes, blending,
 * clipping, sprites, text and saved PNG files. The usual path is BeginFrame, some drawing,
 * EndFrame, and then ReadPixel, with y counted upwards from the bottom. Most tests share a fixture
 * that makes a fresh 200 by 100 renderer for each of them. Failures such as missing fonts, short
 * sprite data or a blocked file path are provoked on purpose, and the tests check how they are
 * reported.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/LogCapture.h"
#include "engine/core/TempDir.h"

using engine::Color;
using engine::Rect;
using engine::SdlRenderer;
using engine::Vector2;

namespace {

constexpr Color kClear = Color::black();

// Compares alpha as well as colour. The default tolerance of 0.02 is about five steps of 255,
// enough to absorb rounding to bytes, such as a half becoming 127 or 128.
bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

std::string Describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}

class SdlRendererTest : public ::testing::Test {
  protected:
    // The coordinates in the tests below assume this size.
    std::unique_ptr<SdlRenderer> r = SdlRenderer::CreateOffscreen(200, 100);

    ::testing::AssertionResult Pixel(int x, int y, Color expected) {
        Color got = r->ReadPixel(x, y);
        if (Near(got, expected)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "at " << x << "," << y << ": " << Describe(got)
                                             << " instead of " << Describe(expected);
    }
    // Pixels in the rect differing from the clear colour.
    int Painted(Rect area) {
        // The upper edges are excluded, so an area of 50 by 40 counts at most 2000 pixels. Areas
        // must stay inside the frame, because a read outside it gives Color::clear(), which
        // differs from the opaque clear colour and would count as painted.
        int n = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x)
                if (!Near(r->ReadPixel(x, y), kClear)) ++n;
        return n;
    }
    std::shared_ptr<engine::Sprite> Checker() {
        // 16x4: white on the left half, blue on the right.
        auto s = std::make_shared<engine::Sprite>();
        s->address = "Assets/Textures/GUI/checker.png";
        s->width = 16;
        s->height = 4;
        std::vector<uint8_t> px;
        for (int y = 0; y < s->height; ++y)
            for (int x = 0; x < s->width; ++x) {
                // Columns 0 to 7 get full red and green, which with the constant blue makes white;
                // columns 8 to 15 stay blue. The buffer ends up with 16 * 4 * 4 = 256 bytes.
                uint8_t rg = x < 8 ? 255 : 0;
                px.insert(px.end(), {rg, rg, 255, 255});
            }
        s->pixels = std::make_shared<std::vector<uint8_t>>(std::move(px));
        return s;
    }
};

TEST_F(SdlRendererTest, RectsUseYUpPixels) {
    r->BeginFrame(kClear);
    r->FillRect({10, 0, 20, 30}, Color::red());  // at the bottom
    r->EndFrame();
    EXPECT_EQ(r->width(), 200);
    EXPECT_EQ(r->height(), 100);
    EXPECT_TRUE(Pixel(10, 0, Color::red()));
    // The rect covers x 10 to 29 and y 0 to 29, so this is its last pixel, while x 30 and y 30 are
    // already outside.
    EXPECT_TRUE(Pixel(29, 29, Color::red()));
    EXPECT_TRUE(Pixel(30, 10, kClear));
    EXPECT_TRUE(Pixel(15, 30, kClear));
    // The top row would be red if y ran downwards.
    EXPECT_TRUE(Pixel(15, 99, kClear));
    // Reads beyond the frame return a fixed colour instead of failing.
    EXPECT_EQ(r->ReadPixel(-1, 0), Color::clear());
    EXPECT_EQ(r->ReadPixel(0, 100), Color::clear());
}

TEST_F(SdlRendererTest, BlendsTranslucentColours) {
    r->BeginFrame(Color::white());
    r->FillRect({0, 0, 50, 50}, Color(0, 0, 1, 0.5f));
    r->EndFrame();
    // Half of blue over half of white: red and green become 0.5 * 0 + 0.5 * 1 = 0.5, while blue
    // and alpha stay 1.
    EXPECT_TRUE(Pixel(25, 25, Color(0.5f, 0.5f, 1, 1)));
    EXPECT_TRUE(Pixel(75, 25, Color::white()));
}

TEST_F(SdlRendererTest, ShapesFillWhereTheyShould) {
    r->BeginFrame(kClear);
    r->FillCircle({50, 50}, 20, Color::green());
    Vector2 quad[4] = {{120, 10}, {180, 10}, {180, 40}, {120, 40}};
    r->FillQuad(quad, Color::blue());
    r->DrawLine({100, 80}, {190, 80}, Color::red(), 6);
    r->DrawRectOutline({0, 0, 200, 100}, Color::white(), 2);
    r->EndFrame();
    EXPECT_TRUE(Pixel(50, 50, Color::green()));
    EXPECT_TRUE(Pixel(50, 68, Color::green()));
    // The pixel's middle is 14.5 from the centre on both axes, about 20.5 away and so just beyond
    // the radius of 20. The pixel at 50, 68 is well within it.
    EXPECT_TRUE(Pixel(64, 64, kClear)) << "outside the circle, inside its box";
    EXPECT_TRUE(Pixel(150, 25, Color::blue()));
    EXPECT_TRUE(Pixel(150, 45, kClear));
    EXPECT_TRUE(Pixel(145, 80, Color::red()));
    // A width of 6 around y 80 reaches from 77 to 83.
    EXPECT_TRUE(Pixel(145, 85, kClear));
    EXPECT_TRUE(Pixel(0, 50, Color::white()));
    EXPECT_TRUE(Pixel(199, 99, Color::white()));
    // The outline lies inside its rect, so a thickness of 2 fills columns 0 and 1 and leaves
    // column 3 clear.
    EXPECT_TRUE(Pixel(3, 50, kClear));
}

TEST_F(SdlRendererTest, ClipLimitsEveryKindOfDrawing) {
    engine::TextStyle style;
    style.fontSize = 40;
    style.color = Color::white();
    Rect clip{50, 20, 50, 40};
    r->BeginFrame(kClear);
    r->SetClipRect(clip);
    r->FillRect({0, 0, 200, 100}, Color::red());
    r->FillCircle({100, 50}, 60, Color::green());
    r->DrawText("WWWWWWWW", {0, 0, 200, 100}, style);
    r->SetClipRect(std::nullopt);
    r->FillRect({190, 90, 10, 10}, Color::blue());
    // An empty clip is not the same as nullopt: one hides all drawing and the other lifts the
    // limit. If it were ignored, the next fill would turn the blue corner red.
    r->SetClipRect(Rect{10, 10, 0, 0});
    r->FillRect({0, 0, 200, 100}, Color::red());  // an empty clip hides everything
    r->EndFrame();
    EXPECT_EQ(Painted({0, 0, 50, 100}), 0);
    // Stops at x 190 to leave out the blue rect that was drawn unclipped.
    EXPECT_EQ(Painted({100, 0, 90, 100}), 0);
    EXPECT_EQ(Painted({50, 0, 50, 20}), 0);
    EXPECT_EQ(Painted({50, 60, 50, 40}), 0);
    EXPECT_EQ(Painted(clip), 50 * 40);
    EXPECT_TRUE(Pixel(195, 95, Color::blue())) << "unclipped again";

    r->BeginFrame(kClear);
    r->FillRect({0, 0, 10, 10}, Color::red());
    r->EndFrame();
    // The empty clip was still set when the last frame ended, so this red can only appear if
    // BeginFrame resets it.
    EXPECT_TRUE(Pixel(5, 5, Color::red())) << "a new frame starts unclipped";
}

TEST_F(SdlRendererTest, SpritesWithTintAndFill) {
    auto sprite = Checker();
    r->BeginFrame(kClear);
    r->DrawSprite(*sprite, {0, 0, 100, 50}, Color::white());
    r->DrawSprite(*sprite, {0, 50, 100, 50}, Color(1, 0, 0, 1));      // tinted red
    // The fill cuts the picture off rather than squeezing it: x 100 to 149 shows the white half
    // and the rest stays clear.
    r->DrawSprite(*sprite, {100, 0, 100, 50}, Color::white(), 0.5f);  // only the left half
    r->EndFrame();
    EXPECT_TRUE(Pixel(25, 25, Color::white()));
    EXPECT_TRUE(Pixel(75, 25, Color::blue()));
    EXPECT_TRUE(Pixel(25, 75, Color::red()));
    // The tint multiplies each channel, so (0, 0, 1) times (1, 0, 0) is black, the same as the
    // clear colour.
    EXPECT_TRUE(Pixel(75, 75, kClear)) << "blue tinted red is black";
    EXPECT_TRUE(Pixel(125, 25, Color::white()));
    EXPECT_TRUE(Pixel(175, 25, kClear)) << "past the fill";
}

TEST_F(SdlRendererTest, SpritesOnQuadsFlipAndSkew) {
    auto sprite = Checker();
    Vector2 left[4] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    // Corners run lower left, lower right, upper right, upper left. At y 75 the sides are at x 110
    // and 190, so 130 falls in the white half and 170 in the blue one. At y 95 the left side has
    // moved in to x 118, which leaves 105 outside.
    Vector2 skewed[4] = {{100, 50}, {200, 50}, {180, 100}, {120, 100}};  // a trapezoid
    r->BeginFrame(kClear);
    // The uv range runs from 1 down to 0 in u only, so the picture is flipped sideways but not
    // upside down.
    r->DrawSpriteQuad(*sprite, left, Color::white(), {1, 0}, {0, 1});  // mirrored
    r->DrawSpriteQuad(*sprite, skewed, Color::white());
    r->EndFrame();
    EXPECT_TRUE(Pixel(25, 25, Color::blue())) << "mirrored: blue on the left";
    EXPECT_TRUE(Pixel(75, 25, Color::white()));
    EXPECT_TRUE(Pixel(130, 75, Color::white()));
    EXPECT_TRUE(Pixel(170, 75, Color::blue()));
    EXPECT_TRUE(Pixel(105, 95, kClear)) << "outside the trapezoid";

    engine::Sprite placeholder;
    placeholder.placeholder = true;
    placeholder.placeholderColor = Color::green();
    r->BeginFrame(kClear);
    // A placeholder has no pixel data here, so the quad must be filled with its colour alone.
    r->DrawSpriteQuad(placeholder, left, Color::white());
    r->EndFrame();
    EXPECT_TRUE(Pixel(50, 25, Color::green()));
}

TEST_F(SdlRendererTest, BrokenSpriteIsLoggedNotDrawn) {
    engine::LogCapture log;
    engine::Sprite s;
    s.address = "bad.png";
    s.width = 4;
    s.height = 4;
    // Holds 8 bytes where a 4 by 4 sprite needs 64, so the size check has to catch it before the
    // data is used.
    s.pixels = std::make_shared<std::vector<uint8_t>>(8, 255);
    r->BeginFrame(kClear);
    r->DrawSprite(s, {0, 0, 50, 50}, Color::white());
    r->EndFrame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad.png"));
    EXPECT_EQ(Painted({0, 0, 50, 50}), 0);
}

TEST_F(SdlRendererTest, PlaceholdersShowColourAndInitials) {
    engine::Sprite s;
    s.address = "Assets/Textures/GUI/icon_gold.png";
    s.placeholder = true;
    s.placeholderColor = Color(0.2f, 0.2f, 0.6f);
    s.initials = "IG";
    r->BeginFrame(kClear);
    r->DrawSprite(s, {0, 0, 100, 100}, Color::white());
    r->EndFrame();
    // Close to the corner, away from the initials, so the plain fill shows.
    EXPECT_TRUE(Pixel(2, 2, s.placeholderColor));
    int whiteish = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (Near(r->ReadPixel(x, y), Color::white(), 0.1f)) ++whiteish;
    EXPECT_GT(whiteish, 50) << "initials drawn in white on the dark fill";
}

TEST_F(SdlRendererTest, TextFollowsItsAlignment) {
    // Without the font there are no real glyphs whose position could be checked.
    if (!r->fonts()->Get(20, false)) GTEST_SKIP() << "DejaVu Sans is not installed";
    engine::TextStyle style;
    style.fontSize = 20;
    style.color = Color::white();
    // Areas are y-up, so upper text belongs at high y: with UpperCenter the ink must be in rows 70
    // to 99 and rows 0 to 39 must stay empty.
    struct Case {
        engine::TextAnchor anchor;
        Rect inked;  // where the glyphs must be
        Rect empty;  // where they must not be
    } cases[] = {
        {engine::TextAnchor::MiddleLeft, {0, 30, 60, 40}, {140, 0, 60, 100}},
        {engine::TextAnchor::MiddleRight, {140, 30, 60, 40}, {0, 0, 60, 100}},
        {engine::TextAnchor::UpperCenter, {60, 70, 80, 30}, {0, 0, 200, 40}},
        {engine::TextAnchor::LowerCenter, {60, 0, 80, 30}, {0, 60, 200, 40}},
    };
    for (const auto& c : cases) {
        style.alignment = c.anchor;
        r->BeginFrame(kClear);
        r->DrawText("Ramparion", {0, 0, 200, 100}, style);
        r->EndFrame();
        EXPECT_GT(Painted(c.inked), 20) << static_cast<int>(c.anchor);
        EXPECT_EQ(Painted(c.empty), 0) << static_cast<int>(c.anchor);
    }
}

TEST_F(SdlRendererTest, TextMeasurerUsesTheRealFont) {
    const engine::TextMeasurer& m = r->textMeasurer();
    if (!r->fonts()->Get(20, false)) GTEST_SKIP() << "DejaVu Sans is not installed";
    Vector2 narrow = m.MeasureLine("iii", 20), wide = m.MeasureLine("WWW", 20);
    EXPECT_GT(wide.x, narrow.x * 1.5f) << "proportional, unlike the fixed measurer";
    EXPECT_GT(m.MeasureLineBold("Gold 1,250", 20).x, m.MeasureLine("Gold 1,250", 20).x);
    // Double the font size gives double the width, give or take 3 pixels for glyph widths that are
    // rounded at each size.
    EXPECT_NEAR(m.MeasureLine("Gold", 40).x, 2 * m.MeasureLine("Gold", 20).x, 3);
    EXPECT_GT(m.LineHeight(20), 20);
    EXPECT_EQ(m.MeasureLine("", 20).x, 0);
}

TEST(SdlRendererFonts, MissingFontsFallBackToFixedMetrics) {
    engine::LogCapture log;
    engine::FontFiles missing{"/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf"};
    auto r = SdlRenderer::CreateOffscreen(64, 64, missing);
    engine::FixedTextMeasurer fixed;
    EXPECT_EQ(r->textMeasurer().MeasureLine("abc", 10).x, fixed.MeasureLine("abc", 10).x);
    EXPECT_EQ(r->textMeasurer().LineHeight(10), fixed.LineHeight(10));
    // With no bold file the bold width equals the plain one; the fixed metrics do not widen it.
    EXPECT_EQ(r->textMeasurer().MeasureLineBold("abc", 10).x, fixed.MeasureLine("abc", 10).x);
    engine::TextStyle bold;
    bold.bold = true;
    // Two frames with two draws each make four attempts on missing fonts, besides the measuring
    // above, yet only two errors may be logged.
    for (int i = 0; i < 2; ++i) {
        r->BeginFrame(kClear);
        r->DrawText("abc", {0, 0, 64, 64}, {});
        r->DrawText("abc", {0, 0, 64, 64}, bold);
        r->EndFrame();
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/nonexistent/Regular.ttf"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << "once per file, not per draw";
}

TEST_F(SdlRendererTest, SavesPngThatReadsBack) {
    engine::testing::TempDir dir;
    std::string path = (dir / "frame.png").string();
    // Needs a finished frame first; before one there is nothing to write.
    EXPECT_FALSE(r->SavePng(path)) << "no frame yet";
    r->BeginFrame(Color::blue());
    r->FillRect({0, 0, 50, 20}, Color::red());
    r->EndFrame();
    ASSERT_TRUE(r->SavePng(path));
    // Loads the file with SDL_image instead of using ReadPixel, so the check covers what was
    // written and not what is in memory.
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 100);
    auto at = [&](int x, int yUp) {
        // Flips y for an image 100 high: 10 up from the bottom is row 89.
        const auto* p = static_cast<const uint8_t*>(png->pixels) + (99 - yUp) * png->pitch + x * 4;
        return Color::FromRgba32(p[0], p[1], p[2], p[3]);
    };
    EXPECT_EQ(at(10, 10), Color::red());
    EXPECT_EQ(at(10, 50), Color::blue());
    EXPECT_EQ(at(100, 10), Color::blue());
    SDL_FreeSurface(png);
    // The temporary file beside the target must be gone after a successful save.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(SdlRendererTest, FailedSaveKeepsTheOldFile) {
    engine::testing::TempDir dir;
    engine::LogCapture log;
    // A finished frame is needed so that the failure below comes from the path and not from having
    // nothing to save.
    r->BeginFrame(kClear);
    r->EndFrame();
    EXPECT_FALSE(r->SavePng((dir / "missing/folder/frame.png").string()));
    EXPECT_NE(r->lastSaveError().find("frame.png"), std::string::npos) << r->lastSaveError();
    // The renderer only keeps the message in lastSaveError(), so reporting it is left to whoever
    // called SavePng.
    EXPECT_TRUE(log.Entries().empty()) << "the caller says it, once";

    // A directory in the way: the rename fails and nothing is left behind.
    std::filesystem::create_directories(dir / "taken.png" / "inside");
    EXPECT_FALSE(r->SavePng((dir / "taken.png").string()));
    // The inner folder must survive, which shows that nothing was deleted to make room for the
    // picture.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.png" / "inside"));
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.png.tmp"));
}

TEST(SdlRendererSizes, RejectsImpossibleSizes) {
    EXPECT_THROW(SdlRenderer::CreateOffscreen(0, 10), std::invalid_argument);
    EXPECT_THROW(SdlRenderer::CreateOffscreen(10, -1), std::invalid_argument);
    auto r = SdlRenderer::CreateOffscreen(10, 10);
    // Takes effect for the next frame, so one is drawn before reading back.
    r->ResizeOffscreen(30, 20);
    EXPECT_EQ(r->width(), 30);
    EXPECT_EQ(r->height(), 20);
    r->BeginFrame(Color::red());
    r->EndFrame();
    // The top right pixel of the new size lies outside the old 10 by 10 target, so it is red only
    // if the target itself has grown.
    EXPECT_EQ(r->ReadPixel(29, 19), Color::red());
}

}  // namespace
