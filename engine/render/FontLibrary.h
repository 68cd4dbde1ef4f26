#pragma once
// The game's fonts (DejaVu Sans, regular and bold) opened through SDL2_ttf at the pixel sizes
// asked for, shared by the SDL renderer and the text measurer.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class FontLibrary {
  public:
    explicit FontLibrary(FontFiles files = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at the whole pixel size nearest `size` (at least 1); bold falls back to regular.
    // Null when the font file does not open (logged once per file). A face other than the
    // default one ("DejaVu Sans Condensed", "DejaVu Serif") that is unknown or does not open
    // falls back to the default face.
    TTF_Font* Get(float size, bool bold, std::string_view face = {});
    // The files of a named face, or none for an unknown name.
    static std::optional<FontFiles> FaceFiles(std::string_view face);
    bool available() const { return ttfReady_; }
    static int PixelSize(float size);
    const FontFiles& files() const { return files_; }

  private:
    FontFiles files_;
    bool ttfReady_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*, std::less<>> faceFonts_;
    std::set<std::string, std::less<>> failedFaces_;
    bool regularFailed_ = false;
    bool boldFailed_ = false;
};

}  // namespace engine
