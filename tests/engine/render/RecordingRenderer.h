/*
 * Appends an entry to one list for each drawing call and for the start and end of a frame, in call
 * order, without making any pixels. Tests hand it to a pass or pipeline and then compare kinds,
 * colours and points. Entries pile up over several frames until the test clears the list. Text is
 * measured with fixed metrics, so results do not depend on installed fonts.
 */
#pragma once
// A Renderer that records what was drawn, for tests of the passes that call it.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextMeasurer.h"

namespace rendertest {

// One flat record serves every kind of call, with unused fields left empty or zero. The methods
// below fill it by position, so the order of the fields matters.
struct DrawCall {
    std::string
        kind;  // "Begin", "End", "Rect", "Outline", "Sprite", "Line", "Circle", "Text", "Quad"
    engine::Color color;
    // rect: lower-left, upper-right; circle: centre; sprite quad: 4 corners, uv min, uv max
    std::vector<engine::Vector2> points;
    // Also holds the thickness of an outline.
    float size = 0;  // circle radius, line width, text font size
    // The drawn string for text, and the sprite's address for both sprite kinds.
    std::string text;
};

class RecordingRenderer final : public engine::Renderer {
  public:
    RecordingRenderer(int w = 1920, int h = 1080) : w_(w), h_(h) {}
    std::vector<DrawCall> calls;

    int width() const override { return w_; }
    int height() const override { return h_; }
    // The clear colour goes into the color field, so the first entry of a frame tells how it was
    // cleared.
    void BeginFrame(engine::Color clear) override { calls.push_back({"Begin", clear, {}, 0, {}}); }
    void EndFrame() override { calls.push_back({"End", {}, {}, 0, {}}); }
    void FillRect(const engine::Rect& r, engine::Color c) override {
        // Stores corners rather than a size: a rect at 10, 10 of 40 by 20 becomes 10, 10 and 50,
        // 30.
        calls.push_back({"Rect", c, {{r.x, r.y}, {r.xMax(), r.yMax()}}, 0, {}});
    }
    void DrawRectOutline(const engine::Rect& r, engine::Color c, float t) override {
        calls.push_back({"Outline", c, {{r.x, r.y}, {r.xMax(), r.yMax()}}, t, {}});
    }
    // The last argument, the fill amount, is not recorded, so a half-filled sprite looks the same
    // as a full one here.
    void DrawSprite(const engine::Sprite& s, const engine::Rect& r, engine::Color tint,
                    float) override {
        calls.push_back({"Sprite", tint, {{r.x, r.y}, {r.xMax(), r.yMax()}}, 0, s.address});
    }
    void DrawLine(engine::Vector2 a, engine::Vector2 b, engine::Color c, float w) override {
        calls.push_back({"Line", c, {a, b}, w, {}});
    }
    void FillCircle(engine::Vector2 centre, float radius, engine::Color c) override {
        calls.push_back({"Circle", c, {centre}, radius, {}});
    }
    void DrawText(std::string_view utf8, const engine::Rect& r,
                  const engine::TextStyle& style) override {
        // Copies the text, because the view may point at characters that are gone when the test
        // reads the entry.
        calls.push_back({"Text",
                         style.color,
                         {{r.x, r.y}, {r.xMax(), r.yMax()}},
                         style.fontSize,
                         std::string(utf8)});
    }
    void FillQuad(const engine::Vector2 corners[4], engine::Color c) override {
        calls.push_back({"Quad", c, {corners[0], corners[1], corners[2], corners[3]}, 0, {}});
    }
    void DrawSpriteQuad(const engine::Sprite& s, const engine::Vector2 corners[4],
                        engine::Color tint, engine::Vector2 uvMin, engine::Vector2 uvMax) override {
        // Six points: indices 0 to 3 are the corners, 4 is the uv minimum and 5 the maximum.
        calls.push_back({"SpriteQuad",
                         tint,
                         {corners[0], corners[1], corners[2], corners[3], uvMin, uvMax},
                         0,
                         s.address});
    }
    const engine::TextMeasurer& textMeasurer() const override { return measurer_; }
    // There are no pixels to write, so saving reports failure.
    bool SavePng(const std::string&) override { return false; }

    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.kind);
        return out;
    }

  private:
    int w_, h_;
    engine::FixedTextMeasurer measurer_;
};

}  // namespace rendertest
