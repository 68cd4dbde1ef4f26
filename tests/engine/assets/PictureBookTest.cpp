/*
 * Draws pictures and judges them by their pixels instead of comparing them with stored images.
 * LookOf boils a sprite down to a few numbers, and ExpectRealPicture sets the lowest numbers that
 * still count as a picture. Tests that need their own entries write a JSON table to a temporary
 * directory and build a separate book on it; the others use the services of the fixture's
 * Application. Render counts and pointer equality show what is kept, and captured log lines show
 * that a failure is reported once.
 */
#include "engine/assets/PictureBook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/TempDir.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

struct Look {
    size_t opaque = 0;
    size_t colours = 0;
    // Mean colour of the opaque pixels.
    float r = 0, g = 0, b = 0;
};

Look LookOf(const Sprite& s) {
    Look look;
    std::set<uint32_t> seen;
    const auto& px = *s.pixels;
    // Pixels are four bytes each with alpha last, and the bound keeps i + 3 inside the buffer even
    // when its size is no multiple of four.
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        if (px[i + 3] < 128) continue;
        ++look.opaque;
        look.r += px[i] / 255.0f;
        look.g += px[i + 1] / 255.0f;
        look.b += px[i + 2] / 255.0f;
        // Coarse bins: anti-aliasing alone does not make a picture colourful.
        seen.insert((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | (px[i + 2] >> 4));
    }
    look.colours = seen.size();
    if (look.opaque) {
        look.r /= static_cast<float>(look.opaque);
        look.g /= static_cast<float>(look.opaque);
        look.b /= static_cast<float>(look.opaque);
    }
    return look;
}

// A picture reads as one when a good part of it is drawn and in more than one colour.
void ExpectRealPicture(const SpritePtr& s, const std::string& what) {
    ASSERT_NE(s, nullptr) << what;
    EXPECT_FALSE(s->placeholder) << what;
    ASSERT_TRUE(s->pixels) << what;
    ASSERT_EQ(s->pixels->size(), static_cast<size_t>(s->width) * s->height * 4) << what;
    Look look = LookOf(*s);
    // At 32 by 32 that is 1024 / 10 = 102, so at least 103 opaque pixels are needed.
    EXPECT_GT(look.opaque, static_cast<size_t>(s->width * s->height) / 10) << what;
    EXPECT_GT(look.colours, 3u) << what;
}

class PictureBookTest : public ::testing::Test {
  protected:
    // The temporary stream closes at the end of its statement, so the file is complete when the
    // path is returned. A second call in the same test overwrites the first table.
    std::filesystem::path Table(const std::string& json) {
        auto file = dir.Path() / "pictures.json";
        std::ofstream(file) << json;
        return file;
    }
    Application app;
    testing::TempDir dir;
};

TEST_F(PictureBookTest, EveryShippedEntryDrawsARealPicture) {
    PictureBook& book = app.Service<PictureBook>();
    ASSERT_TRUE(book.tableError().empty()) << book.tableError();
    ASSERT_TRUE(book.fontAvailable()) << "install fonts-noto-color-emoji";
    // Without this check an empty table would pass, since the loop below would have nothing to
    // look at.
    ASSERT_GT(book.entries().size(), 100u);
    for (const PictureEntry& entry : book.entries()) {
        EXPECT_TRUE(book.MissingGlyphs(entry).empty()) << entry.names.front();
        ExpectRealPicture(book.Render(entry), entry.names.front());
    }
}

TEST_F(PictureBookTest, EachSizeIsDrawnOnceAndKept) {
    PictureBook book(Table(R"({"Pictures": [{"Names": ["Gold.png", "Coin"], "Glyphs": "🪙"}]})"),
                     PictureBook::kFontFile);
    SpritePtr first = book.Picture("Gold.png");
    ExpectRealPicture(first, "gold");
    EXPECT_EQ(first->width, PictureBook::kDefaultSize);
    EXPECT_EQ(book.glyphRenders(), 1);
    // Another name of the same entry, the same size: the kept sprite.
    EXPECT_EQ(book.Picture("Coin"), first);
    EXPECT_EQ(book.glyphRenders(), 1);
    SpritePtr small = book.Picture("Coin", 32);
    ExpectRealPicture(small, "small gold");
    EXPECT_EQ(small->width, 32);
    EXPECT_EQ(book.glyphRenders(), 2);
    EXPECT_EQ(book.Picture("Silver.png"), nullptr);
}

TEST_F(PictureBookTest, TintAndBadgeChangeThePicture) {
    PictureBook book(Table(R"({"Pictures": [
        {"Names": ["Plain"], "Glyphs": "🧙"},
        {"Names": ["Blue"], "Glyphs": "🧙", "Tint": "#4060FF"},
        {"Names": ["Fire"], "Glyphs": "🧙", "Badge": "🔥"}]})"),
                     PictureBook::kFontFile);
    Look plain = LookOf(*book.Picture("Plain"));
    Look blue = LookOf(*book.Picture("Blue"));
    // The tint's red is 0x40, or 64 / 255, about a quarter, which leaves room below the limit of
    // half.
    EXPECT_LT(blue.r, plain.r * 0.5f);
    // The ratio compares hue, so a picture that only got darker would not pass.
    EXPECT_GT(blue.b / blue.r, plain.b / plain.r);
    // The badge covers the lower right corner (rows run top-down).
    SpritePtr fire = book.Picture("Fire");
    SpritePtr wizard = book.Picture("Plain");
    size_t changed = 0;
    const int n = fire->width;
    // The last quarter of both axes is a sixteenth of the picture. With n = 128 that is 32 by 32 =
    // 1024 pixels, and the limit below is 16384 / 40 = 409, so about 40 percent of the corner must
    // differ.
    for (int y = n * 3 / 4; y < n; ++y)
        for (int x = n * 3 / 4; x < n; ++x) {
            size_t i = (static_cast<size_t>(y) * n + x) * 4;
            for (int c = 0; c < 4; ++c)
                if ((*fire->pixels)[i + c] != (*wizard->pixels)[i + c]) {
                    ++changed;
                    break;
                }
        }
    EXPECT_GT(changed, static_cast<size_t>(n * n) / 40);
}

TEST_F(PictureBookTest, ABadTableOrAMissingFontLeavesPlaceholdersAndSaysWhy) {
    struct Case {
        const char* json;
        const char* error;
    };
    for (const Case& c :
         {Case{"[1, 2]", "has no \"Pictures\" list"},
          Case{R"({"Pictures": [{"Names": [], "Glyphs": "x"}]})", "picture 1"},
          Case{R"({"Pictures": [{"Names": ["A"], "Glyphs": ""}]})", "Glyphs"},
          Case{R"({"Pictures": [{"Names": ["A"], "Glyphs": "x", "Tint": "blue?"}]})", "Tint"},
          Case{"{", "not JSON"}}) {
        SCOPED_TRACE(c.json);
        // Made before the book, so that it listens from construction on, and anew for each case,
        // so the count starts at zero.
        LogCapture log;
        PictureBook book(Table(c.json), PictureBook::kFontFile);
        EXPECT_EQ(book.Picture("A"), nullptr);
        EXPECT_NE(book.tableError().find(c.error), std::string::npos) << book.tableError();
        EXPECT_EQ(log.Count(LogLevel::Warn), 1u);
    }
    LogCapture log;
    PictureBook noFont(Table(R"({"Pictures": [{"Names": ["A"], "Glyphs": "🪙"}]})"),
                       dir.Path() / "missing.ttf");
    EXPECT_FALSE(noFont.fontAvailable());
    EXPECT_EQ(noFont.Picture("A"), nullptr);
    // Asked twice on purpose: the second request must not add another warning.
    EXPECT_EQ(noFont.Picture("A"), nullptr);
    EXPECT_EQ(noFont.MissingGlyphs(*noFont.Find("A")).size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warn), 1u) << "one warning line, not one per picture";
}

TEST_F(PictureBookTest, AnAddressWithAnEntryLoadsAsItsPictureAndOneWithoutAsAPlaceholder) {
    AssetRegistry& assets = app.Service<AssetRegistry>();
    LogCapture log;
    auto gold = assets.LoadAssetAsync<Sprite>("Assets/Textures/GUI/Resources/Gold.png");
    auto prefabPicture = assets.LoadAssetAsync<Sprite>("Archer.prefab");
    auto missing = assets.LoadAssetAsync<Sprite>("Assets/Textures/GUI/Nothing/Here.png");
    auto again = assets.LoadAssetAsync<Sprite>("Assets/Textures/GUI/Nothing/Here.png");
    app.Step();
    ExpectRealPicture(gold.Get(), "gold");
    EXPECT_EQ(gold.Get(),
              app.Service<PictureBook>().Picture("Assets/Textures/GUI/Resources/Gold.png"));
    ExpectRealPicture(prefabPicture.Get(), "archer");
    ASSERT_NE(missing.Get(), nullptr);
    EXPECT_TRUE(missing.Get()->placeholder);
    // Made again after its last release: still said only once.
    missing.Release();
    // Both requests for the address hold the placeholder, so both must let go before the third
    // load can make it anew.
    again.Release();
    auto third = assets.LoadAssetAsync<Sprite>("Assets/Textures/GUI/Nothing/Here.png");
    app.Step();
    EXPECT_TRUE(third.Get()->placeholder);
    size_t said = 0;
    for (const LogEntry& e : log.Entries())
        if (e.text.find("Nothing/Here.png") != std::string::npos) ++said;
    EXPECT_EQ(said, 1u);
}

}  // namespace
}  // namespace engine
