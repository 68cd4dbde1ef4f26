/*
 * Turns a name into a square sprite by finding its table entry, drawing the entry's glyphs with
 * the font, scaling them onto a canvas and copying the pixels out. The table is read and the font
 * opened on first need, and either is tried once, so a failure lasts for the life of the book.
 * Render ties the parts together: it loads the table, looks in the cache, and only then asks for
 * the font. The index of an entry in the table links the name lookup to the cache, so the entries
 * must not move or change once loaded.
 */
#include "engine/assets/PictureBook.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

// Code points of a UTF-8 text, each with its bytes; joiners and presentation selectors are part
// of the glyph before them, not glyphs of their own.
std::vector<std::pair<char32_t, std::string>> CodePoints(std::string_view text) {
    // Modifiers come out as items of their own here; MissingGlyphs drops them with IsModifier.
    std::vector<std::pair<char32_t, std::string>> out;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length. The cut to the remaining bytes
        // keeps a sequence broken off at the end from being read past the text.
        size_t len = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
        len = std::min(len, text.size() - i);
        // Keeps the payload bits of the lead byte; each later byte adds six. For E2 9A 94 the
        // length is 3, so E2 & 0F gives 2, then 9A makes it 0x9A and 94 makes it 0x2694.
        char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
        for (size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.emplace_back(cp, std::string(text.substr(i, len)));
        i += len;
    }
    return out;
}

// These need no glyph of their own in the font, so counting them would report pictures as
// incomplete that draw correctly.
bool IsModifier(char32_t cp) {
    return cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Holds null when SDL cannot make the surface. RGBA32 means the bytes r, g, b, a in memory on any
// byte order, which Tint and Over rely on when they index pixels.
SurfacePtr MakeSurface(int w, int h) {
    return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
}

// The run drawn by the font, as RGBA.
SurfacePtr RenderRun(TTF_Font* font, const std::string& text) {
    // White leaves a glyph without colours of its own at full brightness, so a later Tint alone
    // decides its colour.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) return {nullptr, SDL_FreeSurface};
    // The drawn surface is freed whether or not the conversion works; a failed one gives a null
    // result, like a failed drawing.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    return {rgba, SDL_FreeSurface};
}

// `src` scaled to fit inside `box` of `dst`, centred, keeping its shape; replaces what is there.
void StretchInto(SDL_Surface* src, SDL_Surface* dst, SDL_Rect box) {
    if (src->w <= 0 || src->h <= 0 || box.w <= 0 || box.h <= 0) return;
    // The smaller ratio makes both sides fit. A 136x128 run in a 128x128 box gets k = 0.941, so it
    // becomes 128x120 and starts 4 pixels down.
    float k = std::min(static_cast<float>(box.w) / static_cast<float>(src->w),
                       static_cast<float>(box.h) / static_cast<float>(src->h));
    // Rounding could bring the short side of a very long run to 0, so each side keeps at least one
    // pixel.
    int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(src->w) * k)));
    int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(src->h) * k)));
    SDL_Rect to{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
    if (SDL_SoftStretchLinear(src, nullptr, dst, &to) != 0) SDL_BlitScaled(src, nullptr, dst, &to);
}

// Expects an RGBA32 surface. Alpha is left alone, so the glyph keeps its shape and soft edges;
// factors are clamped to 0..1, so a tint can only darken: 200 at 0.5 becomes 100.
void Tint(SDL_Surface* s, Color tint) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* p = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x, p += 4) {
            p[0] = static_cast<uint8_t>(std::lround(p[0] * std::clamp(tint.r, 0.0f, 1.0f)));
            p[1] = static_cast<uint8_t>(std::lround(p[1] * std::clamp(tint.g, 0.0f, 1.0f)));
            p[2] = static_cast<uint8_t>(std::lround(p[2] * std::clamp(tint.b, 0.0f, 1.0f)));
        }
    }
    SDL_UnlockSurface(s);
}

// Straight-alpha "over" of `top` onto `base`, both RGBA and the same size.
void Over(SDL_Surface* top, SDL_Surface* base) {
    SDL_LockSurface(top);
    SDL_LockSurface(base);
    for (int y = 0; y < base->h; ++y) {
        auto* t = static_cast<const uint8_t*>(top->pixels) + static_cast<ptrdiff_t>(y) * top->pitch;
        auto* b = static_cast<uint8_t*>(base->pixels) + static_cast<ptrdiff_t>(y) * base->pitch;
        for (int x = 0; x < base->w; ++x, t += 4, b += 4) {
            float ta = t[3] / 255.0f, ba = b[3] / 255.0f;
            // The base shows only through what the top leaves open. Top 200 at alpha 128 over an
            // opaque base of 100 gives a = 1 and (100.4 + 49.8) / 1, stored as 150.
            float a = ta + ba * (1 - ta);
            // Both pixels are fully transparent; going on would divide by zero below.
            if (a <= 0) continue;
            for (int c = 0; c < 3; ++c)
                b[c] = static_cast<uint8_t>(std::lround((t[c] * ta + b[c] * ba * (1 - ta)) / a));
            b[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    }
    SDL_UnlockSurface(base);
    SDL_UnlockSurface(top);
}

}  // namespace

PictureBook::PictureBook(Application&) : PictureBook(AssetsDir() / kTableFile, kFontFile) {}

PictureBook::PictureBook(std::filesystem::path table, std::filesystem::path font)
    : tableFile_(std::move(table)), fontFile_(std::move(font)) {}

PictureBook::~PictureBook() {
    // The font has to be closed while SDL_ttf is still running. TTF_Quit is called only if this
    // book's own TTF_Init succeeded, since SDL_ttf counts the two against each other.
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

std::vector<PictureEntry> PictureBook::ReadTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open the picture table " + file.string());
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("The picture table " + file.string() +
                                 " is not JSON: " + e.what());
    }
    // Always throws, so the checks below need no else branch, and one bad row rejects the whole
    // table. Rows are counted from 1 in the message: index 0 is reported as picture 1.
    auto fail = [&](size_t row, const std::string& why) {
        throw std::runtime_error("The picture table " + file.string() + ", picture " +
                                 std::to_string(row + 1) + ": " + why);
    };
    if (!doc.is_object() || !doc.contains("Pictures") || !doc["Pictures"].is_array())
        throw std::runtime_error("The picture table " + file.string() +
                                 " has no \"Pictures\" list");
    std::vector<PictureEntry> out;
    const auto& list = doc["Pictures"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& row = list[i];
        if (!row.is_object()) fail(i, "not an object");
        PictureEntry e;
        // The contains test must stay first: row is const, and operator[] on a const JSON object
        // requires the key to exist.
        if (!row.contains("Names") || !row["Names"].is_array() || row["Names"].empty())
            fail(i, "\"Names\" must be a list of at least one address or kind");
        for (const auto& n : row["Names"]) {
            if (!n.is_string() || n.get<std::string>().empty())
                fail(i, "every name must be a text that is not empty");
            e.names.push_back(n.get<std::string>());
        }
        if (!row.contains("Glyphs") || !row["Glyphs"].is_string() ||
            row["Glyphs"].get<std::string>().empty())
            fail(i, "\"Glyphs\" must be a text that is not empty");
        e.glyphs = row["Glyphs"].get<std::string>();
        if (row.contains("Tint")) {
            Color c;
            if (!row["Tint"].is_string() ||
                !Color::TryParseHtml(row["Tint"].get<std::string>().c_str(), c))
                fail(i, "\"Tint\" must be a colour such as \"#80C0FF\"");
            e.tint = c;
        }
        if (row.contains("Badge")) {
            if (!row["Badge"].is_string()) fail(i, "\"Badge\" must be a text");
            e.badge = row["Badge"].get<std::string>();
        }
        out.push_back(std::move(e));
    }
    return out;
}

void PictureBook::Load() {
    if (loaded_) return;
    // Set before reading, so a broken table is neither read again nor warned about on each lookup.
    loaded_ = true;
    try {
        entries_ = ReadTable(tableFile_);
    } catch (const std::exception& e) {
        tableError_ = e.what();
        Log::Warn("Pictures fall back to placeholders: {}", tableError_);
        entries_.clear();
    }
    // emplace keeps an existing key, so when two entries share a name the earlier one in the table
    // wins.
    for (size_t i = 0; i < entries_.size(); ++i)
        for (const std::string& n : entries_[i].names) byName_.emplace(n, i);
}

const std::vector<PictureEntry>& PictureBook::entries() {
    Load();
    return entries_;
}

const std::string& PictureBook::tableError() {
    Load();
    return tableError_;
}

const PictureEntry* PictureBook::Find(std::string_view name) {
    Load();
    auto it = byName_.find(std::string(name));
    // The pointer stays valid as long as the book, because Load fills the entries only once.
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

TTF_Font* PictureBook::Font() {
    // Also returns the null of an earlier failure, so the warnings below appear once.
    if (fontTried_) return font_;
    fontTried_ = true;
    if (TTF_Init() != 0) {
        Log::Warn("Pictures fall back to placeholders: SDL2_ttf did not start ({})",
                  TTF_GetError());
        return nullptr;
    }
    ttfStarted_ = true;
    font_ = TTF_OpenFont(fontFile_.string().c_str(), kFontPixelSize);
    if (!font_)
        Log::Warn("Pictures fall back to placeholders: the picture font {} does not open ({})",
                  fontFile_.string(), TTF_GetError());
    return font_;
}

bool PictureBook::fontAvailable() {
    return Font() != nullptr;
}

std::vector<std::string> PictureBook::MissingGlyphs(const PictureEntry& entry) {
    std::vector<std::string> missing;
    TTF_Font* font = Font();
    for (const std::string_view text :
         {std::string_view(entry.glyphs), std::string_view(entry.badge)})
        for (const auto& [cp, bytes] : CodePoints(text)) {
            if (IsModifier(cp)) continue;
            // Without a font the test short-circuits and every glyph counts as missing. A glyph
            // that occurs twice in the entry is listed twice.
            if (!font || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)))
                missing.push_back(bytes);
        }
    return missing;
}

SpritePtr PictureBook::Picture(std::string_view name, int size) {
    const PictureEntry* entry = Find(name);
    return entry ? Render(*entry, size) : nullptr;
}

SpritePtr PictureBook::Render(const PictureEntry& entry, int size) {
    // Needed before the address test below, which compares against the loaded entries.
    Load();
    // Clamped before the cache key is made, so requests for 1024 and 5000 share one sprite.
    size = std::clamp(size, 1, 1024);
    // Only the table's own entries are kept; another one is drawn each time.
    const PictureEntry* first = entries_.data();
    // Tells by address whether the entry lives in the table. std::less orders unrelated pointers
    // too, which a plain < does not promise. A copy of a table entry is therefore not recognised
    // and is drawn afresh.
    const bool ours =
        !std::less<>()(&entry, first) && std::less<>()(&entry, first + entries_.size());
    const size_t index = ours ? static_cast<size_t>(&entry - first) : 0;
    if (ours)
        if (auto it = cache_.find({index, size}); it != cache_.end()) return it->second;
    TTF_Font* font = Font();
    if (!font) return nullptr;

    SurfacePtr canvas = MakeSurface(size, size);
    if (!canvas) return nullptr;
    SDL_FillRect(canvas.get(), nullptr, 0);
    SurfacePtr main = RenderRun(font, entry.glyphs);
    ++glyphRenders_;
    if (!main) {
        Log::Error("Cannot draw the picture {}: {}", entry.names.front(), TTF_GetError());
        return nullptr;
    }
    // Done before the badge is added, so the badge keeps its own colours.
    if (entry.tint) Tint(main.get(), *entry.tint);
    StretchInto(main.get(), canvas.get(), {0, 0, size, size});
    if (!entry.badge.empty()) {
        if (SurfacePtr badge = RenderRun(font, entry.badge)) {
            ++glyphRenders_;
            // The badge gets a layer of its own because StretchInto replaces pixels; Over then
            // blends it, and the main picture shows through its transparent parts.
            SurfacePtr layer = MakeSurface(size, size);
            SDL_FillRect(layer.get(), nullptr, 0);
            // At size 128 and a share of 0.5 the badge box is 64x64 and starts at (64, 64).
            int b = std::max(1, static_cast<int>(std::lround(size * kBadgeShare)));
            StretchInto(badge.get(), layer.get(), {size - b, size - b, b, b});
            Over(layer.get(), canvas.get());
        }
    }

    auto pixels = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(size) * size * 4);
    SDL_LockSurface(canvas.get());
    // Copied row by row because a surface row may be padded to a longer pitch, while sprite pixels
    // are packed.
    for (int y = 0; y < size; ++y)
        std::memcpy(
            pixels->data() + static_cast<size_t>(y) * size * 4,
            static_cast<const uint8_t*>(canvas->pixels) + static_cast<ptrdiff_t>(y) * canvas->pitch,
            static_cast<size_t>(size) * 4);
    SDL_UnlockSurface(canvas.get());
    auto sprite = std::make_shared<Sprite>();
    // The entry's first name is used even if the picture was asked for by another one, since all
    // its names share the sprite. An entry passed in by a caller must therefore have at least one
    // name.
    sprite->address = entry.names.front();
    sprite->width = size;
    sprite->height = size;
    sprite->pixels = std::move(pixels);
    // Reached only on success, so a failed drawing is tried again on the next request.
    if (ours) cache_[{index, size}] = sprite;
    return sprite;
}

}  // namespace engine
