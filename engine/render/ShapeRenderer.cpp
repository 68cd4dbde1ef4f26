/*
 * Draws an object in the world as a coloured shape with initials, as a picture, or as both. Awake
 * hands the object to the WorldRenderer, whose pass calls DrawWorld for each camera that draws it;
 * DrawWorld looks the picture up on first use and chooses what to draw. The draw helpers work out
 * world points from the transform, project them through the camera and pass screen coordinates to
 * the Renderer. Later calls cover earlier ones, so the order is ring, shape, picture.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/assets/PictureBook.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

namespace {

// Byte length of the UTF-8 sequence starting with `lead`.
size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // A stray continuation byte or invalid lead counts as one byte, so a scan over malformed text
    // still advances.
    return 1;
}

// Copies the first `codePoints` characters, upper-casing the single-byte ones and leaving longer
// sequences as they are. A shorter word is copied whole.
std::string UpperFirst(std::string_view word, size_t codePoints) {
    std::string out;
    size_t i = 0;
    for (size_t n = 0; n < codePoints && i < word.size(); ++n) {
        // A sequence cut off by the end of the word is clipped to the bytes left, so `i` cannot
        // pass the end.
        size_t len =
            std::min(CodePointLength(static_cast<unsigned char>(word[i])), word.size() - i);
        std::string_view cp = word.substr(i, len);
        if (len == 1)
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(cp[0])));
        else
            out += cp;
        i += len;
    }
    return out;
}

}  // namespace

// Splits at runs of spaces, underscores and hyphens; words after the second are ignored, so
// "ice-wolf_rider" gives "IW".
std::string ShapeRenderer::InitialsOf(std::string_view name) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < name.size()) {
        while (i < name.size() && (name[i] == ' ' || name[i] == '_' || name[i] == '-')) ++i;
        size_t start = i;
        while (i < name.size() && name[i] != ' ' && name[i] != '_' && name[i] != '-') ++i;
        // Trailing separators leave `start` at the end of the name, and this test keeps them from
        // adding an empty word.
        if (i > start) words.push_back(name.substr(start, i - start));
    }
    if (words.empty()) return {};
    if (words.size() == 1) return UpperFirst(words[0], 2);
    return UpperFirst(words[0], 1) + UpperFirst(words[1], 1);
}

void ShapeRenderer::Awake() {
    Application::Current().Service<WorldRenderer>().Register(*this, *this);
}

// Uses FindService so that teardown copes with there being no WorldRenderer.
void ShapeRenderer::OnDestroy() {
    if (auto* wr = Application::Current().FindService<WorldRenderer>()) wr->Unregister(*this);
}

// Clearing the flag and the old sprite makes the next DrawWorld look the new name up. An empty
// name returns to the plain shape.
void ShapeRenderer::SetPicture(std::string name, float height, bool keepShape) {
    pictureName_ = std::move(name);
    pictureHeight_ = height;
    keepShape_ = keepShape;
    pictureLooked_ = false;
    picture_.reset();
}

void ShapeRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (pictureName_.empty()) {
        DrawShape(renderer, camera);
        return;
    }
    if (!pictureLooked_) {
        // Set before the lookup, so a picture that is not found is not searched for again on each
        // draw; `picture_` then stays null and the shape is drawn.
        pictureLooked_ = true;
        picture_ = Application::Current().Service<PictureBook>().Picture(pictureName_);
    }
    if (ring_) DrawRing(renderer, camera, *ring_);
    if (!picture_) {
        DrawShape(renderer, camera);
        return;
    }
    if (keepShape_) {
        // DrawShape writes whatever `initials_` holds, so the text is taken out while the backing
        // shape is drawn and put back afterwards. The clear() is needed because a moved-from
        // string has unspecified contents.
        std::string initials = std::move(initials_);
        initials_.clear();
        DrawShape(renderer, camera);
        initials_ = std::move(initials);
    }
    DrawPicture(renderer, camera);
}

void ShapeRenderer::DrawRing(Renderer& renderer, const Camera& camera, Color color) {
    constexpr int kSegments = 28;
    constexpr float kLift = 0.02f;
    constexpr float kInner = 0.62f;
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    float outer = std::fabs(size_.x * scale.x) * 0.5f;
    // Written as a negated test so that a NaN radius is turned away as well as zero.
    if (!(outer > 0)) return;
    // Around the foot of the shape, flat on the ground.
    Vector3 c = t.TransformPoint(center_) - Vector3{0, std::fabs(size_.y * scale.y) * 0.5f, 0};
    c.y += kLift;
    Vector2 in[kSegments + 1], out[kSegments + 1];
    // Projects every point before filling anything, so a ring with one point that cannot be
    // projected is left out whole. The extra point at i = kSegments repeats the first angle, which
    // lets the fill loop use i + 1 without wrapping.
    for (int i = 0; i <= kSegments; ++i) {
        float a = 2 * Mathf::PI * static_cast<float>(i) / kSegments;
        Vector3 d{std::cos(a), 0, std::sin(a)};
        if (!camera.TryWorldToScreen(c + d * outer, out[i]) ||
            !camera.TryWorldToScreen(c + d * (outer * kInner), in[i]))
            return;
    }
    for (int i = 0; i < kSegments; ++i) {
        const Vector2 q[4] = {in[i], out[i], out[i + 1], in[i + 1]};
        renderer.FillQuad(q, color);
    }
}

// Needs a non-null `picture_`, which DrawWorld checks first.
void ShapeRenderer::DrawPicture(Renderer& renderer, const Camera& camera) {
    const Transform& t = transform();
    const Transform& ct = camera.transform();
    Vector3 scale = t.lossyScale();
    float h = std::fabs(pictureHeight_ * scale.y);
    // Keeps the picture's proportions: a 64 by 128 sprite drawn 2 units high is 1 unit wide.
    float w = h * static_cast<float>(picture_->width) / static_cast<float>(picture_->height);
    // Feet on the shape's foot; upright in the camera's view.
    Vector3 foot = t.TransformPoint(center_) - Vector3{0, std::fabs(size_.y * scale.y) * 0.5f, 0};
    // `right` spans half the width but `up` the full height, because the quad grows upwards from
    // the foot.
    Vector3 right = ct.right() * (w * 0.5f), up = ct.up() * h;
    Vector2 q[4];
    if (!camera.TryWorldToScreen(foot - right, q[0]) ||
        !camera.TryWorldToScreen(foot + right, q[1]) ||
        !camera.TryWorldToScreen(foot + right + up, q[2]) ||
        !camera.TryWorldToScreen(foot - right + up, q[3]))
        return;
    // The shape's colour is its kind's; only its fading reaches the picture.
    renderer.DrawSpriteQuad(*picture_, q, Color{1, 1, 1, color_.a});
}

void ShapeRenderer::DrawShape(Renderer& renderer, const Camera& camera) {
    const Transform& t = transform();
    const Transform& ct = camera.transform();
    Vector3 scale = t.lossyScale();
    Vector3 c = t.TransformPoint(center_);
    Vector3 right = ct.right(), up = ct.up();
    float w = std::fabs(size_.x * scale.x), h = std::fabs(size_.y * scale.y);
    float minDepth = camera.nearClipPlane();

    bool visible = true;
    // Projects a point and clears `visible` if it lies nearer than the near plane. Each case must
    // project all its points before testing the flag, so that a shape is drawn whole or not at
    // all.
    auto project = [&](Vector3 p) {
        Vector3 s = camera.WorldToScreenPoint(p);
        if (s.z < minDepth) visible = false;
        return Vector2{s.x, s.y};
    };
    // Turns a world radius into pixels by measuring a step along the camera's right axis, so it
    // shrinks with distance under perspective.
    auto pixelRadius = [&](Vector3 at, float r) {
        return Vector2::Distance(project(at), project(at + right * r));
    };

    Vector2 centre = project(c);
    float pw = 0, ph = 0;  // size on screen, for the initials
    switch (kind_) {
        case ShapeKind::Circle: {
            float r = pixelRadius(c, w * 0.5f);
            if (!visible) return;
            renderer.FillCircle(centre, r, color_);
            pw = ph = 2 * r;
            break;
        }
        case ShapeKind::Box: {
            Vector3 hx = right * (w * 0.5f), hy = up * (h * 0.5f);
            Vector2 q[4] = {project(c - hx - hy), project(c + hx - hy), project(c + hx + hy),
                            project(c - hx + hy)};
            if (!visible) return;
            renderer.FillQuad(q, color_);
            pw = Vector2::Distance(q[0], q[1]);
            ph = Vector2::Distance(q[1], q[2]);
            break;
        }
        case ShapeKind::Capsule: {
            float r = w * 0.5f;
            // Half the length of the straight part. A size of 1 by 3 gives r = 0.5 and half = 1,
            // so 2 units of body plus two caps make 3; when the width reaches the height, half is
            // 0 and a circle remains.
            float half = std::max(h * 0.5f - r, 0.0f);
            Vector3 top = c + up * half, bottom = c - up * half, hx = right * r;
            Vector2 q[4] = {project(bottom - hx), project(bottom + hx), project(top + hx),
                            project(top - hx)};
            float rTop = pixelRadius(top, r), rBottom = pixelRadius(bottom, r);
            if (!visible) return;
            if (half > 0) renderer.FillQuad(q, color_);
            renderer.FillCircle(project(top), rTop, color_);
            renderer.FillCircle(project(bottom), rBottom, color_);
            pw = 2 * std::max(rTop, rBottom);
            ph = Vector2::Distance(project(top), project(bottom)) + rTop + rBottom;
            break;
        }
        case ShapeKind::Ground: {
            // Uses the object's own axes instead of the camera's, so the rectangle turns with the
            // object.
            Vector3 hx = t.right() * (w * 0.5f);
            Vector3 hz = t.forward() * std::fabs(size_.z * scale.z * 0.5f);
            Vector2 q[4] = {project(c - hx - hz), project(c + hx - hz), project(c + hx + hz),
                            project(c - hx + hz)};
            if (!visible) return;
            renderer.FillQuad(q, color_);
            pw = Vector2::Distance(q[0], q[1]);
            ph = Vector2::Distance(q[1], q[2]);
            break;
        }
    }

    if (initials_.empty()) return;
    // The smaller side sets the text size: 100 by 40 pixels gives 18. Sides under about 13.3
    // pixels fall below the limit of 6 and get no text.
    float fontSize = std::min(0.45f * std::min(pw, ph), 72.0f);
    if (fontSize < 6) return;
    // Weighted brightness picks the contrasting text colour: pure yellow gives 0.886 and black
    // text, pure blue 0.114 and white.
    float luminance = 0.299f * color_.r + 0.587f * color_.g + 0.114f * color_.b;
    TextStyle style;
    style.fontSize = fontSize;
    style.bold = true;
    style.alignment = TextAnchor::MiddleCenter;
    style.color = luminance > 0.55f ? Color::black() : Color::white();
    style.color.a = color_.a;
    renderer.DrawText(initials_, Rect(centre.x - pw * 0.5f, centre.y - ph * 0.5f, pw, ph), style);
}

}  // namespace engine
