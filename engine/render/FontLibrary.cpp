/*
 * Opens SDL2_ttf fonts on demand and owns them until destruction, one per face, pixel size and
 * weight; callers only borrow the pointers. Get() tries a named face first, then the default
 * files, where a bold request can end up with the regular font. Failures are remembered, so a file
 * that did not open is not tried and logged again on each call.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
    if (TTF_Init() == 0)
        ttfReady_ = true;
    else
        Log::Error("Text is not drawn: SDL2_ttf did not start ({})", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    for (auto& [key, font] : faceFonts_)
        if (font) TTF_CloseFont(font);
    // Comes last because fonts must be closed while SDL2_ttf is still running.
    if (ttfReady_) TTF_Quit();
}

int FontLibrary::PixelSize(float size) {
    if (!(size > 0)) return 1;  // also NaN
    return std::clamp(static_cast<int>(std::lround(size)), 1, 2048);
}

std::optional<FontFiles> FontLibrary::FaceFiles(std::string_view face) {
    const std::string dir = "/usr/share/fonts/truetype/dejavu/";
    if (face == "DejaVu Sans") return FontFiles{};
    if (face == "DejaVu Sans Condensed")
        return FontFiles{dir + "DejaVuSansCondensed.ttf", dir + "DejaVuSansCondensed-Bold.ttf"};
    if (face == "DejaVu Serif")
        return FontFiles{dir + "DejaVuSerif.ttf", dir + "DejaVuSerif-Bold.ttf"};
    return std::nullopt;
}

TTF_Font* FontLibrary::Get(float size, bool bold, std::string_view face) {
    if (!ttfReady_) return nullptr;
    if (!face.empty() && !failedFaces_.contains(face)) {
        const int px = PixelSize(size);
        auto key = std::make_tuple(std::string(face), px, bold);
        if (auto it = faceFonts_.find(key); it != faceFonts_.end()) return it->second;
        if (auto files = FaceFiles(face)) {
            const std::string& path = bold ? files->bold : files->regular;
            if (TTF_Font* font = TTF_OpenFont(path.c_str(), px)) {
                faceFonts_[key] = font;
                return font;
            }
            Log::Error("Font {} does not open: {}", path, TTF_GetError());
        } else {
            Log::Error("Unknown font face {}; the default face is used", std::string(face));
        }
        // Recorded by name alone: after one failure, every size and weight of this face uses the
        // default files.
        failedFaces_.insert(std::string(face));
    }
    // Switching before the key is built lets such requests share the regular font's cache entry.
    if (bold && boldFailed_) bold = false;
    if (!bold && regularFailed_) return nullptr;
    int px = PixelSize(size);
    auto key = std::make_pair(px, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& path = bold ? files_.bold : files_.regular;
    TTF_Font* font = TTF_OpenFont(path.c_str(), px);
    if (!font) {
        Log::Error("Font {} does not open: {}", path, TTF_GetError());
        (bold ? boldFailed_ : regularFailed_) = true;
        // The retry asks for regular, whose own failure returns null, so this recurses at most
        // once.
        return bold ? Get(size, false) : nullptr;
    }
    fonts_[key] = font;
    return font;
}

}  // namespace engine
