/*
 * Stands in for a real renderer by appending one DrawCall per drawing request to a list, in the
 * order the requests arrive. A test passes it to the drawing code and then reads calls; BeginFrame
 * empties the list, so it holds what was drawn since the last frame began. Nothing is rasterised,
 * and text is measured by a fixed-width measurer, which keeps expected positions computable by
 * hand.
 */
#pragma once
// A Renderer that writes down what it was asked to draw, for checking draw order and geometry.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextMeasurer.h"

namespace uitest {

// The methods below fill this by position, so the order of the first four fields matters; fields
// left out keep their defaults.
struct DrawCall {
    // Outlines, lines, circles and textured quads are recorded too, as "outline", "line", "circle"
    // and "spritequad".
    std::string kind;  // "rect", "sprite", "text", "quad"
    engine::Rect rect;
    engine::Color color;
    // Holds the string for a text call and the sprite's address for the two sprite calls.
    std::string text;
    float fontSize = 0;
    bool bold = false;
    float fill = 1;
    engine::Vector2 corners[4];
    engine::Vector2 uvMin, uvMax;
};

class RecordingRenderer final : public engine::Renderer {
  public:
    std::vector<DrawCall> calls;
    int width() const override { return 1920; }
    int height() const override { return 1080; }
    void BeginFrame(engine::Color) override { calls.clear(); }
    void EndFrame() override {}
    void FillRect(const engine::Rect& r, engine::Color c) override {
        calls.push_back({"rect", r, c});
    }
    void DrawRectOutline(const engine::Rect& r, engine::Color c, float) override {
        calls.push_back({"outline", r, c});
    }
    void DrawSprite(const engine::Sprite& s, const engine::Rect& r, engine::Color c,
                    float fill) override {
        DrawCall d{"sprite", r, c, s.address};
        d.fill = fill;
        calls.push_back(d);
    }
    // Keeps the colour alone; the end points are dropped and rect stays empty, so a test can check
    // that a line was drawn but not where.
    void DrawLine(engine::Vector2, engine::Vector2, engine::Color c, float) override {
        calls.push_back({"line", {}, c});
    }
    void FillCircle(engine::Vector2, float, engine::Color c) override {
        calls.push_back({"circle", {}, c});
    }
    void DrawText(std::string_view utf8, const engine::Rect& r,
                  const engine::TextStyle& style) override {
        DrawCall d{"text", r, style.color, std::string(utf8)};
        d.fontSize = style.fontSize;
        d.bold = style.bold;
        calls.push_back(d);
    }
    void FillQuad(const engine::Vector2 corners[4], engine::Color c) override {
        DrawCall d{"quad", {}, c};
        // The parameter is really a pointer, so the caller must supply four points, and they are
        // copied one by one to outlive the call.
        for (int i = 0; i < 4; ++i) d.corners[i] = corners[i];
        calls.push_back(d);
    }
    void DrawSpriteQuad(const engine::Sprite& s, const engine::Vector2 corners[4], engine::Color c,
                        engine::Vector2 uvMin, engine::Vector2 uvMax) override {
        DrawCall d{"spritequad", {}, c, s.address};
        for (int i = 0; i < 4; ++i) d.corners[i] = corners[i];
        d.uvMin = uvMin;
        d.uvMax = uvMax;
        calls.push_back(d);
    }
    const engine::TextMeasurer& textMeasurer() const override { return measurer_; }
    // There is no image to write, so saving reports failure.
    bool SavePng(const std::string&) override { return false; }

  private:
    engine::FixedTextMeasurer measurer_;
};

}  // namespace uitest
