/*
 * Filters and clips draw calls before they reach the renderer. Each draw method drops a colour
 * with no alpha and, when a clip is set, a shape that lies outside it. Rectangles and sprites are
 * then cut to the clip, while text and free quads go out whole once they overlap it.
 */
#include "engine/ui/UiDrawContext.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give a zero size, not a negative one: spans 0..10 and 20..30
    // give x0 = 20 and x1 = 10, so the width is 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

Vector2 UiDrawContext::Project(Vector3 world) const {
    if (!camera_) return {world.x, world.y};
    Vector3 s = camera_->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool UiDrawContext::Visible(const Rect& r) const {
    if (r.width <= 0 || r.height <= 0) return false;
    return !clip_ || clip_->Overlaps(r);
}

void UiDrawContext::FillRect(const Rect& r, Color c) const {
    if (c.a <= 0 || !Visible(r)) return;
    renderer_.FillRect(clip_ ? Intersect(r, *clip_) : r, c);
}

void UiDrawContext::DrawSprite(const Sprite& s, const Rect& r, Color c, float fill) const {
    if (c.a <= 0 || fill <= 0 || !Visible(r)) return;
    Rect shown{r.x, r.y, r.width * std::min(fill, 1.0f), r.height};
    if (!clip_ || (clip_->xMin() <= shown.xMin() && clip_->yMin() <= shown.yMin() &&
                   clip_->xMax() >= shown.xMax() && clip_->yMax() >= shown.yMax())) {
        renderer_.DrawSprite(s, r, c, fill);
        return;
    }
    // Partly masked: draw only the visible part of the image.
    Rect v = Intersect(shown, *clip_);
    if (v.width <= 0 || v.height <= 0) return;
    // Fractions are taken of the full rectangle r, so the image is cut and not squeezed: with r
    // from 0 to 100, fill 0.5 and a clip starting at 20, u runs from 0.2 to 0.5.
    Vector2 uvMin{(v.xMin() - r.x) / r.width, (v.yMin() - r.y) / r.height};
    Vector2 uvMax{(v.xMax() - r.x) / r.width, (v.yMax() - r.y) / r.height};
    Vector2 corners[4] = {
        {v.xMin(), v.yMin()}, {v.xMax(), v.yMin()}, {v.xMax(), v.yMax()}, {v.xMin(), v.yMax()}};
    renderer_.DrawSpriteQuad(s, corners, c, uvMin, uvMax);
}

void UiDrawContext::DrawText(std::string_view utf8, const Rect& r, const TextStyle& style) const {
    if (style.color.a <= 0 || utf8.empty() || !Visible(r)) return;
    renderer_.DrawText(utf8, r, style);
}

void UiDrawContext::FillQuad(const Vector2 corners[4], Color c) const {
    if (c.a <= 0) return;
    if (clip_) {
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, corners[i].x);
            x1 = std::max(x1, corners[i].x);
            y0 = std::min(y0, corners[i].y);
            y1 = std::max(y1, corners[i].y);
        }
        // The small minimum size gives a quad that is a straight horizontal or vertical line a box
        // with some area for the overlap test.
        if (!clip_->Overlaps({x0, y0, std::max(x1 - x0, 1e-3f), std::max(y1 - y0, 1e-3f)})) return;
    }
    renderer_.FillQuad(corners, c);
}

}  // namespace engine
