/*
 * Stores each DrawLine and FillCircle call with its arguments, in call order, so that a test can
 * read back what was drawn; the other drawing calls do nothing. TopDown supplies a projection
 * simple enough to work out by hand.
 */
#pragma once
// A renderer that keeps the lines and circles it is asked to draw.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextMeasurer.h"

namespace animtest {

class RecordingRenderer : public engine::Renderer {
  public:
    struct Line {
        engine::Vector2 a, b;
        engine::Color color;
        float width;
    };
    struct Circle {
        engine::Vector2 centre;
        float radius;
        engine::Color color;
    };
    std::vector<Line> lines;
    std::vector<Circle> circles;

    int width() const override { return 800; }
    int height() const override { return 600; }
    // Starting a frame does not clear the lists, so entries pile up over frames until the test
    // empties lines and circles itself.
    void BeginFrame(engine::Color) override {}
    void EndFrame() override {}
    void FillRect(const engine::Rect&, engine::Color) override {}
    void DrawRectOutline(const engine::Rect&, engine::Color, float) override {}
    void DrawSprite(const engine::Sprite&, const engine::Rect&, engine::Color, float) override {}
    void DrawLine(engine::Vector2 a, engine::Vector2 b, engine::Color c, float w) override {
        lines.push_back({a, b, c, w});
    }
    void FillCircle(engine::Vector2 centre, float radius, engine::Color c) override {
        circles.push_back({centre, radius, c});
    }
    void DrawText(std::string_view, const engine::Rect&, const engine::TextStyle&) override {}
    void FillQuad(const engine::Vector2[4], engine::Color) override {}
    const engine::TextMeasurer& textMeasurer() const override { return measurer_; }
    bool SavePng(const std::string&) override { return false; }

  private:
    engine::FixedTextMeasurer measurer_;
};

// Top-down view: world x and z become screen x and y at 10 pixels per unit.
inline bool TopDown(engine::Vector3 world, engine::Vector2& screen) {
    // Height is dropped: (2, 5, 3) becomes (20, 30). The result is true for every point, even one
    // outside the 800 by 600 area.
    screen = {world.x * 10.0f, world.z * 10.0f};
    return true;
}

}  // namespace animtest
