#pragma once
// Breaks styled spans into lines that fit a width (word wrap, explicit newlines) and places them
// in a rectangle by alignment. Pure: it only measures, so tests can check every position.
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RichText.h"

namespace engine {

class TextMeasurer;

class TextLayout {
  public:
    struct Run {
        std::string text;
        TextStyle style;
        Rect rect;  // placed in the layout rectangle's space
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
        float height = 0;
    };

    // `maxWidth` < 0 means no wrapping.
    static TextLayout Build(const std::vector<TextSpan>& spans, const TextMeasurer& measurer,
                            float maxWidth, float lineSpacing = 1.0f);

    // Places lines inside `area` (y-up): runs get their rect. With `truncate`, lines that do not
    // fit the height entirely are dropped.
    void Place(const Rect& area, TextAnchor alignment, bool truncate);

    const std::vector<Line>& lines() const { return lines_; }
    float width() const;
    float height() const;

  private:
    std::vector<Line> lines_;
    float lineSpacing_ = 1.0f;
};

}  // namespace engine
