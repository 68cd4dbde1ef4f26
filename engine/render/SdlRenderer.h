#pragma once
// The SDL2 back end of Renderer: draws into a window, or off-screen into a software surface
// that works without any display and is saved as PNG.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TtfTextMeasurer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlRenderer final : public Renderer {
  public:
    // Off-screen target of w x h pixels; throws std::runtime_error when SDL cannot make it.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height,
                                                        FontFiles fonts = {});
    // As above, drawing text with fonts already opened elsewhere.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height,
                                                        std::shared_ptr<FontLibrary> fonts);
    // Draws into `window` (not owned; must outlive the renderer). Throws when SDL cannot.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, bool vsync = true,
                                                        FontFiles fonts = {});
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, bool vsync,
                                                        std::shared_ptr<FontLibrary> fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const Rect& r, Color c) override;
    void DrawRectOutline(const Rect& r, Color c, float thickness) override;
    void DrawSprite(const Sprite& s, const Rect& r, Color tint, float fill = 1.0f) override;
    void DrawLine(Vector2 a, Vector2 b, Color c, float width) override;
    void FillCircle(Vector2 centre, float radius, Color c) override;
    void DrawText(std::string_view utf8, const Rect& r, const TextStyle& style) override;
    void FillQuad(const Vector2 corners[4], Color c) override;
    void DrawSpriteQuad(const Sprite& s, const Vector2 corners[4], Color tint,
                        Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}) override;
    void SetClipRect(const std::optional<Rect>& clip) override;
    const TextMeasurer& textMeasurer() const override { return measurer_; }
    // Logs nothing: the caller reports lastSaveError() once, in its own words.
    bool SavePng(const std::string& path) override;
    const std::string& lastSaveError() const { return saveError_; }

    // Resizes an off-screen target (its content is cleared); windows follow their own size.
    void ResizeOffscreen(int width, int height);
    // A window renderer keeps a copy of each finished frame for SavePng and ReadPixel only when
    // asked, as reading back costs a copy per frame.
    void SetKeepFrames(bool keep) { keepFrames_ = keep; }
    bool offscreen() const { return window_ == nullptr; }
    // Colour of the last finished frame at (x, y) in y-up pixels; clear outside the frame.
    Color ReadPixel(int x, int y) const;
    const std::shared_ptr<FontLibrary>& fonts() const { return fonts_; }

  private:
    explicit SdlRenderer(std::shared_ptr<FontLibrary> fonts);
    void SetColor(Color c);
    void FillTriangles(const std::vector<Vector2>& points, Color c);  // 3 per triangle
    SDL_Texture* SpriteTexture(const Sprite& s);
    struct TextTexture;
    TextTexture* Text(std::string_view line, int pixelSize, bool bold, std::string_view face = {});
    void DropUnused();
    float FlipY(float y) const { return static_cast<float>(height_) - y; }

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;    // off-screen target
    SDL_Surface* lastFrame_ = nullptr;  // window copy when keeping frames
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool keepFrames_ = false;
    std::string saveError_;
    bool frameFinished_ = false;
    uint64_t frame_ = 0;

    std::shared_ptr<FontLibrary> fonts_;
    TtfTextMeasurer measurer_;

    struct SpriteEntry {
        std::shared_ptr<const std::vector<uint8_t>> pixels;  // keeps the key's address unique
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<const void*, SpriteEntry> sprites_;
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, TextTexture> texts_;
};

}  // namespace engine
