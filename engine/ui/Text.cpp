/*
 * Turns a string into styled spans, lays them out and draws the resulting runs. Drawing and both
 * preferred sizes start from Spans and TextLayout::Build, so measured and drawn text agree. Draw
 * then maps each run from local units to the canvas or, when the context projects, to projected
 * coordinates.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

Text::Text() {
    SetColor(Color::FromRgba32(50, 50, 50));
}

std::vector<TextSpan> Text::Spans() const {
    auto spans = RichText::Parse(text_, color(), fontSize_, bold_, richText_);
    // An empty face leaves the spans as the parser made them.
    if (!font_.empty())
        for (TextSpan& span : spans) span.font = font_;
    return spans;
}

TextLayout Text::LayoutLocal() const {
    Rect r = rectTransform()->rect();
    auto spans = Spans();
    // A negative width tells Build not to wrap.
    float maxW = hOverflow_ == HorizontalOverflow::Wrap ? r.width : -1.0f;
    TextLayout layout =
        TextLayout::Build(spans, CanvasSystem::Current().textMeasurer(), maxW, lineSpacing_);
    layout.Place(r, alignment_, vOverflow_ == VerticalOverflow::Truncate);
    return layout;
}

void Text::Draw(UiDrawContext& ctx) {
    if (text_.empty()) return;
    TextLayout layout = LayoutLocal();
    const Transform& t = gameObject()->transform();
    // The absolute value keeps sizes positive when the object is mirrored.
    float scale = std::fabs(t.lossyScale().x);
    for (const auto& line : layout.lines())
        for (const auto& run : line.runs) {
            Vector3 p = t.TransformPoint({run.rect.x, run.rect.y, 0});
            TextStyle st = run.style;
            Rect box{p.x, p.y, run.rect.width * scale, run.rect.height * scale};
            if (ctx.projecting()) {
                Vector2 a = ctx.Project(p);
                Vector2 b = ctx.Project(t.TransformPoint({run.rect.xMax(), run.rect.yMax(), 0}));
                // Projection can swap the corners, so the box is rebuilt from the smaller
                // coordinates and absolute sizes.
                box = {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x),
                       std::fabs(b.y - a.y)};
                // The font follows the projected height: a run 20 high that projects to 10 gets
                // scale 0.5. A run without height gets 0 instead of a division by zero.
                scale = run.rect.height > 0 ? box.height / run.rect.height : 0;
            }
            st.fontSize *= scale;
            if (outlineWidth_ > 0) {
                Color edge = outlineColor_;
                // The outline fades with the text but takes only the tint's alpha, while the
                // glyphs below take its colour too.
                edge.a *= crossFadeAlpha() * tint().a;
                st.outlineColor = ctx.Tint(edge);
                st.outlineWidth = outlineWidth_ * scale;
            }
            Color c = st.color * tint();
            c.a *= crossFadeAlpha();
            st.color = ctx.Tint(c);
            ctx.DrawText(run.text, box, st);
        }
}

float Text::preferredWidth() const {
    auto spans = Spans();
    // Measured without wrapping, so the result does not depend on the current rectangle.
    return TextLayout::Build(spans, CanvasSystem::Current().textMeasurer(), -1, lineSpacing_)
        .width();
}

float Text::preferredHeight() const {
    auto spans = Spans();
    // With wrapping on, the height depends on the current width, so the width has to be settled
    // before this is asked.
    float maxW = hOverflow_ == HorizontalOverflow::Wrap ? rectTransform()->rect().width : -1.0f;
    return TextLayout::Build(spans, CanvasSystem::Current().textMeasurer(), maxW, lineSpacing_)
        .height();
}

}  // namespace engine
