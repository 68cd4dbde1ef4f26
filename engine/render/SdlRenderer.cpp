/*
 * Turns y-up drawing calls into SDL2 calls, on a window or an off-screen surface. Shapes go to SDL
 * as filled rects, hairlines or triangles, while sprites and lines of text become textures, cached
 * on first use and tinted on each draw. BeginFrame must come first, since it refreshes the window
 * size that FlipY depends on and lifts the old clip. EndFrame then completes the picture, which
 * SavePng and ReadPixel need, and ages the caches. All textures belong to the current SDL renderer
 * and must be destroyed before it is.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Clamping comes first so that a value outside 0-1 cannot wrap round in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Cached textures not drawn for this many frames are freed.
constexpr uint64_t kTextureKeepFrames = 120;

}  // namespace

// A null library is replaced by a default one. The measurer is built from fonts_, not from the
// moved-from argument, which relies on fonts_ being declared before measurer_ in the class.
SdlRenderer::SdlRenderer(std::shared_ptr<FontLibrary> fonts)
    : fonts_(fonts ? std::move(fonts) : std::make_shared<FontLibrary>()), measurer_(fonts_) {}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, FontFiles fonts) {
    return CreateOffscreen(width, height, std::make_shared<FontLibrary>(std::move(fonts)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height,
                                                          std::shared_ptr<FontLibrary> fonts) {
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(std::move(fonts)));
    // The first allocation is simply a resize from nothing; if it throws, the unique_ptr destroys
    // the half-built renderer.
    r->ResizeOffscreen(width, height);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool vsync,
                                                          FontFiles fonts) {
    return CreateForWindow(window, vsync, std::make_shared<FontLibrary>(std::move(fonts)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool vsync,
                                                          std::shared_ptr<FontLibrary> fonts) {
    if (!window) throw std::invalid_argument("SdlRenderer needs a window");
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(std::move(fonts)));
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    r->renderer_ = SDL_CreateRenderer(window, -1, flags);
    // Where no accelerated renderer is available, software drawing still shows the game, though
    // without asking for vsync.
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_)
        throw std::runtime_error(std::string("Cannot draw into the window: ") + SDL_GetError());
    r->window_ = window;
    // Fills and lines follow this mode; without it a translucent colour would overwrite the pixels
    // instead of mixing with them. Textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    // The output size is in real pixels, which on a high-DPI display can differ from the window's
    // size.
    SDL_GetRendererOutputSize(r->renderer_, &r->width_, &r->height_);
    return r;
}

SdlRenderer::~SdlRenderer() {
    // Order matters: textures go before the renderer that owns them, and the off-screen surface
    // after the renderer that draws into it. The window is left to its owner. Sprite entries
    // always hold a texture, but text entries may hold null for a line that failed.
    for (auto& [key, e] : sprites_) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : texts_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (lastFrame_) SDL_FreeSurface(lastFrame_);
}

void SdlRenderer::ResizeOffscreen(int width, int height) {
    if (window_) throw std::logic_error("A window renderer follows its window's size");
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw std::invalid_argument("Off-screen size must be 1-16384 pixels a side, not " +
                                    std::to_string(width) + "x" + std::to_string(height));
    // The cached textures die with the old renderer, so both caches are emptied here and filled
    // again as things are next drawn.
    for (auto& [key, e] : sprites_) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : texts_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    sprites_.clear();
    texts_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    // Cleared before anything below can throw, so the destructor does not destroy the old renderer
    // a second time. surface_ is overwritten at once, with null on failure.
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_)
        throw std::runtime_error(std::string("Cannot make an off-screen surface: ") +
                                 SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        throw std::runtime_error(std::string("Cannot make a software renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    width_ = width;
    height_ = height;
    // Until the next EndFrame, SavePng refuses and ReadPixel returns clear.
    frameFinished_ = false;
}

// Sets the colour for clears, rect fills and hairlines. Triangles and textures take theirs from
// vertices or texture modulation instead.
void SdlRenderer::SetColor(Color c) {
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
}

void SdlRenderer::SetClipRect(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Whole pixels that the rect covers at least half of, as the fills rasterise.
    int x0 = static_cast<int>(std::lround(clip->x));
    int x1 = static_cast<int>(std::lround(clip->xMax()));
    // The upper edge becomes the smaller y. On a 1080-pixel-high target, a clip from y 100 to 300
    // gives top 780 and bottom 980. Rounding edges rather than sizes lets neighbouring clips meet
    // without a gap or overlap.
    int top = static_cast<int>(std::lround(FlipY(clip->yMax())));
    int bottom = static_cast<int>(std::lround(FlipY(clip->y)));
    // SDL treats an empty clip rect as no clip at all; a clip of nothing must hide everything.
    SDL_Rect r{x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
    // One pixel outside the target is a non-empty rect that no visible pixel falls in.
    if (r.w == 0 || r.h == 0) r = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::BeginFrame(Color clear) {
    // The window may have been resized since the last frame, and every flipped y depends on the
    // height.
    if (window_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SetColor(clear);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::EndFrame() {
    // SDL queues draw calls; flushing runs them, so that an off-screen surface, which is never
    // presented, really holds the picture.
    SDL_RenderFlush(renderer_);
    if (window_) {
        // The read-back has to happen before presenting, because the back buffer's content is
        // undefined afterwards. The copy is reused until the window's size changes.
        if (keepFrames_) {
            if (lastFrame_ && (lastFrame_->w != width_ || lastFrame_->h != height_)) {
                SDL_FreeSurface(lastFrame_);
                lastFrame_ = nullptr;
            }
            if (!lastFrame_)
                lastFrame_ =
                    SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
            if (lastFrame_ && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                   lastFrame_->pixels, lastFrame_->pitch) != 0)
                Log::Error("Cannot read the window's frame back: {}", SDL_GetError());
        }
        SDL_RenderPresent(renderer_);
    }
    frameFinished_ = true;
    ++frame_;
    // Sweeping every 60 frames means an unused texture lives 121 to 180 frames: one last drawn in
    // frame 10 survives the sweep at 120 and goes at 180.
    if (frame_ % 60 == 0) DropUnused();
}

// Frees the textures that have not been drawn lately, each just before its map entry is erased.
// Adding to lastUsed, rather than subtracting from frame_, avoids unsigned wrap-around in the
// first frames.
void SdlRenderer::DropUnused() {
    std::erase_if(sprites_, [&](auto& kv) {
        if (kv.second.lastUsed + kTextureKeepFrames >= frame_) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
    std::erase_if(texts_, [&](auto& kv) {
        if (kv.second.lastUsed + kTextureKeepFrames >= frame_) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

void SdlRenderer::FillRect(const Rect& r, Color c) {
    if (r.width <= 0 || r.height <= 0) return;
    SetColor(c);
    // SDL places a rect by its upper-left corner with y running down, so it is the top edge that
    // gets flipped.
    SDL_FRect f{r.x, FlipY(r.y + r.height), r.width, r.height};
    SDL_RenderFillRectF(renderer_, &f);
}

void SdlRenderer::DrawRectOutline(const Rect& r, Color c, float thickness) {
    // Capped at half the shorter side so that opposite strips cannot overlap: a 100x10 rect with
    // thickness 8 uses 5, and the side strips, now 0 high, are skipped by FillRect.
    float t = std::min({thickness, r.width * 0.5f, r.height * 0.5f});
    if (t <= 0) return;
    FillRect({r.x, r.y, r.width, t}, c);
    FillRect({r.x, r.yMax() - t, r.width, t}, c);
    // The sides fit between the bottom and top strips, so a translucent outline has no darker
    // corners.
    FillRect({r.x, r.y + t, t, r.height - 2 * t}, c);
    FillRect({r.xMax() - t, r.y + t, t, r.height - 2 * t}, c);
}

// Returns the cached texture for a sprite's pixels, uploading them on first use, or null on
// failure. Both callers have already turned away null pixels. Sprites sharing one pixel buffer
// share one texture, as the buffer's address is the key.
SDL_Texture* SdlRenderer::SpriteTexture(const Sprite& s) {
    const void* key = s.pixels.get();
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    // Four bytes per pixel are needed, so 64x64 takes 16384; a shorter buffer would make the
    // upload read past its end. The casts keep the product from overflowing int.
    if (s.width <= 0 || s.height <= 0 ||
        s.pixels->size() < static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 4) {
        Log::Error("Sprite {} has {} bytes for {}x{} pixels", s.address, s.pixels->size(), s.width,
                   s.height);
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, s.width, s.height);
    if (!tex) {
        Log::Error("Cannot make a texture for {}: {}", s.address, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, s.pixels->data(), s.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    sprites_[key] = {s.pixels, tex, frame_};
    return tex;
}

void SdlRenderer::DrawSprite(const Sprite& s, const Rect& r, Color tint, float fill) {
    fill = Mathf::Clamp01(fill);
    if (fill <= 0 || r.width <= 0 || r.height <= 0) return;
    // Without pixels a flat box stands in, cropped by fill like a real image, with the initials
    // centred over the whole rect.
    if (s.placeholder || !s.pixels || s.pixels->empty()) {
        FillRect({r.x, r.y, r.width * fill, r.height}, s.placeholderColor * tint);
        if (!s.initials.empty()) {
            Color bg = s.placeholderColor;
            float luminance = 0.299f * bg.r + 0.587f * bg.g + 0.114f * bg.b;
            TextStyle style;
            style.fontSize = 0.4f * std::min(r.width, r.height);
            style.bold = true;
            // Picks the text colour that contrasts: a white box has luminance 1 and gets black
            // initials, a mid-grey one of 0.5 gets white.
            style.color = luminance > 0.55f ? Color::black() : Color::white();
            style.color.a = tint.a;
            if (style.fontSize >= 6) DrawText(s.initials, r, style);
        }
        return;
    }
    SDL_Texture* tex = SpriteTexture(s);
    if (!tex) return;
    SDL_Color t = ToSdl(tint);
    // The modulation stays on the shared texture, so it is set before every draw.
    SDL_SetTextureColorMod(tex, t.r, t.g, t.b);
    SDL_SetTextureAlphaMod(tex, t.a);
    // Source and destination are cut by the same share, so the image is cropped and not squeezed:
    // a 200-pixel-wide sprite at fill 0.25 copies its left 50 columns into a quarter of the rect.
    // At least one column is kept for tiny fills.
    SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(s.width * fill))), s.height};
    SDL_FRect dst{r.x, FlipY(r.y + r.height), r.width * fill, r.height};
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
}

void SdlRenderer::FillTriangles(const std::vector<Vector2>& points, Color c) {
    if (points.size() < 3) return;
    SDL_Color col = ToSdl(c);
    std::vector<SDL_Vertex> verts(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        verts[i] = SDL_Vertex{{points[i].x, FlipY(points[i].y)}, col, {0, 0}};
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr,
                       0);
}

void SdlRenderer::DrawLine(Vector2 a, Vector2 b, Color c, float width) {
    Vector2 d = b - a;
    float len = d.magnitude();
    // Besides thin lines, this catches zero length, which would divide by zero below.
    if (width <= 1.0f || len <= Mathf::Epsilon) {
        SetColor(c);
        SDL_RenderDrawLineF(renderer_, a.x, FlipY(a.y), b.x, FlipY(b.y));
        return;
    }
    // n is perpendicular to the line and half its width long. From (0,0) to (10,0) at width 4 it
    // is (0,2), giving corners (0,2), (0,-2), (10,-2) and (10,2).
    Vector2 n = Vector2{-d.y, d.x} / len * (width * 0.5f);
    Vector2 q[4] = {a + n, a - n, b - n, b + n};
    FillQuad(q, c);
}

void SdlRenderer::FillCircle(Vector2 centre, float radius, Color c) {
    // Written this way round, the test rejects NaN as well as zero and negative radii.
    if (!(radius > 0)) return;
    // Bigger circles get more slices, within limits: radius 4 gives 12, radius 40 gives 60 and
    // radius 100 gives 128.
    int segments = std::clamp(static_cast<int>(radius * 1.5f), 12, 128);
    std::vector<Vector2> tris;
    tris.reserve(static_cast<size_t>(segments) * 3);
    float step = 2 * Mathf::PI / static_cast<float>(segments);
    Vector2 prev{centre.x + radius, centre.y};
    // Running up to and including the last segment brings the fan back to its starting point and
    // closes the circle.
    for (int i = 1; i <= segments; ++i) {
        float a = step * static_cast<float>(i);
        Vector2 next{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
        tris.push_back(centre);
        tris.push_back(prev);
        tris.push_back(next);
        prev = next;
    }
    FillTriangles(tris, c);
}

void SdlRenderer::FillQuad(const Vector2 corners[4], Color c) {
    // Split along the diagonal from corner 0 to corner 2, so the corners must follow the outline
    // in order.
    FillTriangles({corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]}, c);
}

void SdlRenderer::DrawSpriteQuad(const Sprite& s, const Vector2 corners[4], Color tint,
                                 Vector2 uvMin, Vector2 uvMax) {
    if (s.placeholder || !s.pixels || s.pixels->empty()) {
        FillQuad(corners, s.placeholderColor * tint);
        return;
    }
    SDL_Texture* tex = SpriteTexture(s);
    if (!tex) return;
    // DrawSprite may have left its tint on this texture; the vertices already carry the tint, so
    // modulation goes back to neutral to avoid applying both.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Color col = ToSdl(tint);
    // Texture rows run top-down, our v runs bottom-up.
    const Vector2 uv[4] = {
        {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    // Four triangles around the centre: SDL's software path takes two-triangle rectangles for
    // plain copies and loses mirrored coordinates on the way.
    SDL_Vertex verts[5];
    Vector2 mid{0, 0}, midUv{0, 0};
    for (int i = 0; i < 4; ++i) {
        // Swapped limits mirror the image: with uvMin (1,0) and uvMax (0,1) the lower-left corner
        // samples the image's lower right.
        verts[i] = SDL_Vertex{{corners[i].x, FlipY(corners[i].y)}, col, {uv[i].x, 1.0f - uv[i].y}};
        mid += corners[i] * 0.25f;
        midUv += uv[i] * 0.25f;
    }
    verts[4] = SDL_Vertex{{mid.x, FlipY(mid.y)}, col, {midUv.x, 1.0f - midUv.y}};
    // Each triangle joins one edge of the quad to vertex 4, the average of the corners.
    const int indices[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    SDL_RenderGeometry(renderer_, tex, verts, 5, indices, 12);
}

// Finds or makes the white texture of one line, null when it cannot be drawn. The pointer stays
// valid as other lines are added, since unordered_map does not move its elements, but not past
// DropUnused or ResizeOffscreen.
SdlRenderer::TextTexture* SdlRenderer::Text(std::string_view line, int pixelSize, bool bold,
                                            std::string_view face) {
    // Everything that changes the glyphs is in the key; the colour is not, so one texture serves
    // all tints. "Hello" in the default face at 24 pixels, not bold, becomes "|24r|Hello".
    std::string key = std::string(face) + "|" + std::to_string(pixelSize) + (bold ? "b|" : "r|");
    key += line;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    TTF_Font* font = fonts_->Get(static_cast<float>(pixelSize), bold, face);
    if (!font) return nullptr;
    // SDL_ttf wants a null-terminated string, which a string_view does not promise.
    std::string text(line);
    // Glyphs are made white once and tinted per draw.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) {
        // Remembered as failed, so it is reported once rather than every frame.
        Log::Error("Cannot draw the text \"{}\": {}", text, TTF_GetError());
        texts_[key] = TextTexture{nullptr, 0, 0, frame_};
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, glyphs);
    TextTexture entry{tex, glyphs->w, glyphs->h, frame_};
    SDL_FreeSurface(glyphs);
    if (!tex) {
        Log::Error("Cannot make a texture for the text \"{}\": {}", text, SDL_GetError());
        texts_[key] = entry;
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return &(texts_[key] = entry);
}

void SdlRenderer::DrawText(std::string_view utf8, const Rect& r, const TextStyle& style) {
    if (utf8.empty() || !(style.fontSize > 0) || style.color.a <= 0) return;
    TTF_Font* font = fonts_->Get(style.fontSize, style.bold, style.font);
    if (!font) return;
    int px = FontLibrary::PixelSize(style.fontSize);
    // Glyphs are made at a whole pixel size and scaled to the exact one: size 30.5 from 30-pixel
    // glyphs gives about 1.017. Nearby sizes can so share a texture.
    float ratio = style.fontSize / static_cast<float>(px);
    float lineSkip = static_cast<float>(TTF_FontLineSkip(font)) * ratio;

    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        size_t nl = utf8.find('\n', start);
        // Empty lines are kept, so "a\n\nb" gives three entries and a trailing newline adds one
        // that still takes up height.
        lines.push_back(utf8.substr(start, nl == std::string_view::npos ? nl : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    float total = lineSkip * static_cast<float>(lines.size());
    // Relies on TextAnchor listing three rows of three: LowerCenter is 7, giving row 2 and column
    // 1.
    int a = static_cast<int>(style.alignment);
    int row = a / 3, column = a % 3;  // Upper/Middle/Lower, Left/Center/Right
    // The top of the first line, in y-up pixels. Three lines of 30 in a rect from y 0 to 200 start
    // at 200, 145 or 90. Nothing is shrunk or cut, so a taller block spills out of the rect.
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total * 0.5f : r.y + total;

    SDL_Color col = ToSdl(style.color);
    for (size_t i = 0; i < lines.size(); ++i, top -= lineSkip) {
        // SDL_ttf reports an error for empty text; the loop header still moves down a line.
        if (lines[i].empty()) continue;
        TextTexture* t = Text(lines[i], px, style.bold, style.font);
        if (!t) continue;
        float w = static_cast<float>(t->width) * ratio, h = static_cast<float>(t->height) * ratio;
        // Each line is aligned by its own width.
        float x = column == 0 ? r.x : column == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
        if (style.outlineWidth > 0 && style.outlineColor.a > 0) {
            // The same glyphs in the outline colour around the face, in eight directions.
            const SDL_Color edge = ToSdl(style.outlineColor);
            SDL_SetTextureColorMod(t->texture, edge.r, edge.g, edge.b);
            SDL_SetTextureAlphaMod(t->texture, edge.a);
            const float d = style.outlineWidth;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx == 0 && dy == 0) continue;
                    SDL_FRect around{x + static_cast<float>(dx) * d,
                                     FlipY(top) + static_cast<float>(dy) * d, w, h};
                    SDL_RenderCopyF(renderer_, t->texture, nullptr, &around);
                }
        }
        // Set after the outline, which leaves its own colour on the texture, and drawn last so the
        // face covers the outline's inner part.
        SDL_SetTextureColorMod(t->texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(t->texture, col.a);
        SDL_FRect dst{x, FlipY(top), w, h};
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    }
}

Color SdlRenderer::ReadPixel(int x, int y) const {
    const SDL_Surface* src = window_ ? lastFrame_ : surface_;
    if (!src || !frameFinished_ || x < 0 || y < 0 || x >= src->w || y >= src->h)
        return Color::clear();
    // Surface rows run top-down, so y 0 in a 100-pixel-high frame is row 99. The pitch is the row
    // length in bytes, which may include padding.
    const auto* row = static_cast<const Uint8*>(src->pixels) + (src->h - 1 - y) * src->pitch;
    // RGBA32 names the byte order in memory, so these are red, green, blue and alpha on any
    // machine.
    const Uint8* p = row + x * 4;
    return Color::FromRgba32(p[0], p[1], p[2], p[3]);
}

bool SdlRenderer::SavePng(const std::string& path) {
    saveError_.clear();
    // A window's own pixels are not at hand here, so its saved picture comes from the copy
    // EndFrame made.
    SDL_Surface* src = window_ ? lastFrame_ : surface_;
    if (!frameFinished_ || !src) {
        saveError_ = std::string("no finished frame") +
                     (window_ && !keepFrames_ ? " (the window does not keep its frames)" : "");
        return false;
    }
    // Written beside the target and renamed, so a failed write never leaves half a file.
    std::string temp = path + ".tmp";
    if (IMG_SavePNG(src, temp.c_str()) != 0) {
        saveError_ = IMG_GetError();
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::error_code ec;
    // The temporary file sits in the same directory, so this is a plain rename that also replaces
    // an existing file.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The message is taken first, because the clean-up below overwrites ec.
        saveError_ = ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
