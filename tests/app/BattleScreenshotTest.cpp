// The headless battle command's picture of the battle at a moment of its game time.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "app/BattleRunner.h"
#include "app/CommandLine.h"
#include "app/ScratchSave.h"
#include "engine/core/Color.h"
#include "screens/battlefield/BattlefieldPalette.h"

namespace ramparion::app {
namespace {

class ScreenshotRun : public ::testing::Test {
  protected:
    ScreenshotRun() {
        cl.headless = true;
        cl.battles = 1;
        cl.seed = 5;
        cl.dataDir = dir.string();
    }

    int Run() { return BattleRunner::RunCommand(cl, out, err); }

    // Pixels of the picture within a few steps of `colour`.
    static int Count(SDL_Surface* rgba, engine::Color colour) {
        auto near = [](uint8_t v, float c) {
            int d = static_cast<int>(v) - static_cast<int>(c * 255 + 0.5f);
            return d >= -3 && d <= 3;
        };
        int n = 0;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                const uint8_t* p = row + 4 * x;
                if (near(p[0], colour.r) && near(p[1], colour.g) && near(p[2], colour.b)) ++n;
            }
        }
        return n;
    }

    ScratchSave save;
    const std::filesystem::path dir = save.dir();
    CommandLine cl;
    std::ostringstream out, err;
};

TEST_F(ScreenshotRun, PictureShowsTheBattleAtTheGivenMoment) {
    const std::filesystem::path png = dir / "battle.png";
    cl.seconds = 4;
    cl.screenshot = png.string();
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_TRUE(std::regex_search(out.str(), std::regex("result=GiveUp seconds=4\\.0 ")))
        << out.str();

    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, BattleRunner::kScreenshotWidth);
    EXPECT_EQ(rgba->h, BattleRunner::kScreenshotHeight);
    const int area = rgba->w * rgba->h;
    // The lane and the castle take a good part of the landscape picture's middle; monsters are
    // on their way.
    EXPECT_GT(Count(rgba, BattlefieldPalette::Lane()), area / 40);
    EXPECT_GT(Count(rgba, BattlefieldPalette::ForUnit(Define::CharacterType::Castle,
                                                      Define::Elemental::None)),
              area / 50);
    // Monsters are pictures: colours neither the ground, the sky nor the castle has, up the lane.
    int pictured = 0;
    for (int y = rgba->h / 10; y < rgba->h / 2; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const engine::Color c =
                engine::Color::FromRgba32(row[4 * x], row[4 * x + 1], row[4 * x + 2]);
            bool known = false;
            for (engine::Color g : {BattlefieldPalette::Lane(), BattlefieldPalette::Field(),
                                    BattlefieldPalette::Sky(), BattlefieldPalette::SpawnBand()})
                known = known || (std::abs(c.r - g.r) < 0.08f && std::abs(c.g - g.g) < 0.08f &&
                                  std::abs(c.b - g.b) < 0.08f);
            if (!known) ++pictured;
        }
    }
    EXPECT_GT(pictured, 400);
    SDL_FreeSurface(rgba);
}

TEST_F(ScreenshotRun, UnwritablePictureFailsWithOneLine) {
    cl.seconds = 1;
    cl.screenshot = (dir / "no-such-folder" / "battle.png").string();
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(err.str().find("cannot write screenshot"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(*cl.screenshot));
}

// Between battles the main camera shows the castle and the town from the town's side: the castle
// stands in the upper half of the picture, the town's ground below it.
TEST_F(ScreenshotRun, PictureWithoutABattleShowsTheHomeView) {
    const std::filesystem::path png = dir / "home.png";
    cl.battles = 0;
    cl.screenshot = png.string();
    ASSERT_EQ(Run(), 0) << err.str();

    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(rgba, nullptr);
    const int half = rgba->h / 2;
    SDL_Surface* top = SDL_CreateRGBSurfaceWithFormatFrom(rgba->pixels, rgba->w, half, 32,
                                                          rgba->pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* bottom = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<uint8_t*>(rgba->pixels) + half * rgba->pitch, rgba->w, rgba->h - half, 32,
        rgba->pitch, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    const engine::Color castle =
        BattlefieldPalette::ForUnit(Define::CharacterType::Castle, Define::Elemental::None);
    const int area = rgba->w * rgba->h;
    EXPECT_GT(Count(top, castle), area / 100);
    EXPECT_EQ(Count(bottom, castle), 0);
    // The field runs under the town to the picture's bottom edge.
    EXPECT_GT(Count(bottom, BattlefieldPalette::Field()), area / 4);
    SDL_FreeSurface(top);
    SDL_FreeSurface(bottom);
    SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace ramparion::app
