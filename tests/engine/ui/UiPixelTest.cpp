// Renders small UIs off-screen through the SDL back end and reads the pixels back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "UiScene.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;

// Gives each test an off-screen 320 x 240 target and a canvas of the same size, so one canvas unit
// is one pixel and node coordinates can be used directly for reading pixels.
class UiPixelTest : public ::testing::Test {
  protected:
    engine::Application app;
    std::unique_ptr<engine::SdlRenderer> target = engine::SdlRenderer::CreateOffscreen(320, 240);
    engine::Canvas* canvas = MakeCanvasAtTargetSize();

    engine::Canvas* MakeCanvasAtTargetSize() {
        // The screen size is set before the canvas is made, so the canvas is laid out for the
        // target and not for some other size.
        app.Service<engine::RenderPipeline>().SetScreenSize(320, 240);
        return uitest::MakeCanvas("Canvas");
    }
    void Render() { app.Service<engine::RenderPipeline>().Render(*target); }
    static void ExpectColor(Color got, Color want, const char* where) {
        // The tolerance, about 5 steps out of 255, absorbs rounding when colours are stored and
        // blended; alpha is not compared.
        EXPECT_NEAR(got.r, want.r, 0.02f) << where;
        EXPECT_NEAR(got.g, want.g, 0.02f) << where;
        EXPECT_NEAR(got.b, want.b, 0.02f) << where;
    }
};

TEST_F(UiPixelTest, RedImageFillsExactlyItsRect) {
    uitest::MakeNode<engine::Image>("Red", canvas, 100, 60, 50, 40)->SetColor(Color::red());
    Render();
    // The image covers x 100..149 and y 60..99, counted from the bottom. Reading the outermost
    // pixels inside and the neighbours just outside catches an error of a single pixel or a
    // flipped y axis.
    ExpectColor(target->ReadPixel(100, 60), Color::red(), "lower-left pixel");
    ExpectColor(target->ReadPixel(149, 99), Color::red(), "upper-right pixel");
    ExpectColor(target->ReadPixel(125, 80), Color::red(), "centre");
    ExpectColor(target->ReadPixel(99, 80), Color::black(), "left of it");
    ExpectColor(target->ReadPixel(150, 80), Color::black(), "right of it");
    ExpectColor(target->ReadPixel(125, 100), Color::black(), "above it");

    auto png = std::filesystem::temp_directory_path() / "ramparion_ui_pixel_test.png";
    ASSERT_TRUE(target->SavePng(png.string()));
    std::ifstream in(png, std::ios::binary);
    // Zeroed so that a short or failed read gives a plain mismatch below; a PNG file carries its
    // name in bytes 1 to 3.
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::filesystem::remove(png);
}

TEST_F(UiPixelTest, LaterCanvasesAndFadedGroupsComposeInOrder) {
    uitest::MakeNode<engine::Image>("Blue", canvas, 0, 0, 320, 240)->SetColor(Color::blue());
    auto* top = uitest::MakeCanvas("Top", engine::RenderMode::ScreenSpaceOverlay, 1);
    auto* panel = uitest::MakeNode<engine::Image>("Panel", top, 0, 0, 160, 240);
    panel->SetColor(Color::red());
    // The group's alpha applies to the panel itself, so red at one half over blue gives (0.5, 0,
    // 0.5). The panel covers the left half alone, leaving x = 240 as the unblended reference.
    panel->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    Render();
    ExpectColor(target->ReadPixel(80, 120), {0.5f, 0, 0.5f}, "half red over blue");
    ExpectColor(target->ReadPixel(240, 120), Color::blue(), "blue alone");
}

TEST_F(UiPixelTest, TextDrawsInsideItsBox) {
    uitest::MakeNode<engine::Image>("Back", canvas, 0, 0, 320, 240)->SetColor(Color::black());
    auto* label = uitest::MakeNode<engine::Text>("Label", canvas, 20, 100, 200, 40);
    label->SetText("WWWW");
    label->SetFontSize(32);
    label->SetColor(Color::white());
    Render();
    int lit = 0, stray = 0;
    // Looks at every second pixel in both directions, which is dense enough for 32 px letters and
    // needs a quarter of the reads.
    for (int y = 0; y < 240; y += 2)
        for (int x = 0; x < 320; x += 2) {
            // Counts a pixel as text from half brightness up, so faint smoothed edges are ignored.
            bool on = target->ReadPixel(x, y).r > 0.5f;
            bool inside = x >= 20 && x < 220 && y >= 100 && y < 140;
            (inside ? lit : stray) += on ? 1 : 0;
        }
    // Needed beside the stray check, which would also pass if no text were drawn at all.
    EXPECT_GT(lit, 20);
    EXPECT_EQ(stray, 0);
}

}  // namespace
