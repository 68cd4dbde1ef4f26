#pragma once
// The game's pictures: one table ("pictures.json") maps image addresses, prefab addresses and
// kinds to colour glyphs of the picture font, drawn once per size into sprites and kept.
//
//   SpritePtr gold = app.Service<PictureBook>().Picture("Assets/Textures/GUI/Resources/Gold.png");
//
// An Application service; the table and the font are opened on first use.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Application;

struct PictureEntry {
    // Addresses and kinds drawn by this picture.
    std::vector<std::string> names;
    // UTF-8, one or more glyphs side by side.
    std::string glyphs;
    // Multiplies the glyphs' colours, to tell apart kinds sharing a glyph.
    std::optional<Color> tint;
    // A smaller glyph over the lower right corner.
    std::string badge;
};

class PictureBook {
  public:
    static constexpr int kDefaultSize = 128;
    static constexpr const char* kTableFile = "pictures.json";
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // The one size the colour font has its glyphs at; other sizes are scaled from it.
    static constexpr int kFontPixelSize = 109;
    static constexpr float kBadgeShare = 0.5f;

    // The shipped table (<assets>/pictures.json) and font.
    explicit PictureBook(Application& app);
    PictureBook(std::filesystem::path table, std::filesystem::path font);
    ~PictureBook();
    PictureBook(const PictureBook&) = delete;
    PictureBook& operator=(const PictureBook&) = delete;

    // Throws std::runtime_error naming the file and the fault.
    static std::vector<PictureEntry> ReadTable(const std::filesystem::path& file);

    const std::vector<PictureEntry>& entries();
    const PictureEntry* Find(std::string_view name);
    // The picture, `size` pixels square; null for a name without entry or when the font is not
    // there (said once in the log).
    SpritePtr Picture(std::string_view name, int size = kDefaultSize);
    // The same for an entry; those of entries() are kept per size.
    SpritePtr Render(const PictureEntry& entry, int size = kDefaultSize);

    bool fontAvailable();
    // The glyphs (as UTF-8) of the entry the font lacks; every one when the font is missing.
    std::vector<std::string> MissingGlyphs(const PictureEntry& entry);
    // Why the table could not be read; empty when it was.
    const std::string& tableError();
    // Glyph runs drawn with the font so far: cached pictures draw none.
    int64_t glyphRenders() const { return glyphRenders_; }

  private:
    void Load();
    TTF_Font* Font();

    std::filesystem::path tableFile_;
    std::filesystem::path fontFile_;
    bool loaded_ = false;
    std::string tableError_;
    std::vector<PictureEntry> entries_;
    std::unordered_map<std::string, size_t> byName_;
    std::map<std::pair<size_t, int>, SpritePtr> cache_;
    bool ttfStarted_ = false;
    bool fontTried_ = false;
    TTF_Font* font_ = nullptr;
    int64_t glyphRenders_ = 0;
};

}  // namespace engine
