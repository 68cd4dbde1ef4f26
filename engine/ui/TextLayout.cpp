/*
 * Builds lines of styled runs from spans, then places them in a rectangle. Build cuts the spans
 * into words, measures each one and starts a new line when the next does not fit. It fills in only
 * widths and line heights; Place must follow to give the runs their positions. Both width and
 * height are computed from the stored lines, so they change if Place drops some.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/render/TextMeasurer.h"

namespace engine {

namespace {

struct Piece {
    std::string text;  // a word with its trailing spaces, or "\n"
    // Points into the caller's spans, which must outlive the pieces.
    const TextSpan* span;
};

// Spaces stay with the word before them: "one  two" gives "one  " and "two". A newline is a piece
// of its own, and the end of a span also ends a piece.
std::vector<Piece> SplitWords(const std::vector<TextSpan>& spans) {
    std::vector<Piece> pieces;
    for (const TextSpan& s : spans) {
        std::string cur;
        bool inSpaces = false;
        for (char c : s.text) {
            if (c == '\n') {
                if (!cur.empty()) pieces.push_back({cur, &s});
                pieces.push_back({"\n", &s});
                cur.clear();
                inSpaces = false;
                continue;
            }
            if (c == ' ') {
                inSpaces = true;
            } else if (inSpaces) {
                pieces.push_back({cur, &s});
                cur.clear();
                inSpaces = false;
            }
            cur += c;
        }
        if (!cur.empty()) pieces.push_back({cur, &s});
    }
    return pieces;
}

// Reads the length from the lead byte, e.g. 0xC3 gives 2 and 0xE2 gives 3. Other bytes count as 1,
// so a loop always advances, and the result never runs past the end of the string.
size_t CodePointLength(const std::string& s, size_t at) {
    unsigned char c = static_cast<unsigned char>(s[at]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    return std::min(n, s.size() - at);
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

namespace {

float Width(const TextMeasurer& measurer, std::string_view text, const TextSpan& span) {
    return span.font.empty() ? measurer.MeasureLine(text, span.fontSize).x
                             : measurer.MeasureLineIn(span.font, text, span.fontSize).x;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextSpan>& spans, const TextMeasurer& measurer,
                             float maxWidth, float lineSpacing) {
    TextLayout layout;
    layout.lineSpacing_ = lineSpacing;
    // There is at least one line from the start, so append can use back() even for empty input.
    layout.lines_.emplace_back();
    float baseSize = spans.empty() ? 0 : spans.front().fontSize;
    auto newLine = [&] { layout.lines_.emplace_back(); };
    auto append = [&](const std::string& text, const TextSpan& span) {
        Line& line = layout.lines_.back();
        float w = Width(measurer, text, span);
        // Text in the same style extends the last run, which keeps the number of draw calls down.
        if (!line.runs.empty() && line.runs.back().style.fontSize == span.fontSize &&
            line.runs.back().style.color == span.color &&
            line.runs.back().style.bold == span.bold) {
            line.runs.back().text += text;
            line.runs.back().rect.width += w;
        } else {
            TextStyle st{span.fontSize, span.color, TextAnchor::MiddleLeft, span.bold};
            st.font = span.font;
            line.runs.push_back({text, st, Rect{0, 0, w, 0}});
        }
        line.width += w;
        // The tallest span on a line sets its height.
        line.height = std::max(line.height, measurer.LineHeight(span.fontSize));
    };

    for (const Piece& p : SplitWords(spans)) {
        if (p.text == "\n") {
            Line& line = layout.lines_.back();
            // A blank line has no run to give it a height, so it takes the size of the span
            // holding the newline.
            if (line.runs.empty())
                line.height = std::max(line.height, measurer.LineHeight(p.span->fontSize));
            newLine();
            continue;
        }
        if (maxWidth >= 0) {
            // Trailing spaces do not count towards the fit, so a word is not pushed down by the
            // space after it. They still count in the line's width once appended.
            float visible = Width(measurer, TrimRight(p.text), *p.span);
            Line& line = layout.lines_.back();
            // An empty line is never left behind, or a word wider than the box would put a blank
            // line above itself.
            if (!line.runs.empty() && line.width + visible > maxWidth) newLine();
            if (visible > maxWidth) {
                // A word wider than the box breaks between code points.
                std::string chunk;
                for (size_t i = 0; i < p.text.size();) {
                    size_t n = CodePointLength(p.text, i);
                    std::string next = chunk + p.text.substr(i, n);
                    float lineW = layout.lines_.back().width;
                    // The chunk grows until one more code point would not fit. With a width of 25
                    // and glyphs 10 wide, "abcde" becomes "ab", "cd" and "e". A chunk holds at
                    // least one code point, so a very narrow box still makes progress.
                    if (!chunk.empty() &&
                        lineW + Width(measurer, TrimRight(next), *p.span) > maxWidth) {
                        append(chunk, *p.span);
                        newLine();
                        chunk = p.text.substr(i, n);
                    } else {
                        chunk = std::move(next);
                    }
                    i += n;
                }
                if (!chunk.empty()) append(chunk, *p.span);
                continue;
            }
        }
        append(p.text, *p.span);
    }
    // Covers lines that received nothing, such as the one after a final newline; they take the
    // first span's size.
    for (Line& l : layout.lines_)
        if (l.height == 0) l.height = measurer.LineHeight(baseSize);
    return layout;
}

float TextLayout::width() const {
    float w = 0;
    for (const Line& l : lines_) w = std::max(w, l.width);
    return w;
}

// Spacing applies between lines, not after the last: two lines of 20 with spacing 1.5 give 20 *
// 1.5 + 20 = 50.
float TextLayout::height() const {
    float h = 0;
    for (size_t i = 0; i < lines_.size(); ++i)
        h += i + 1 < lines_.size() ? lines_[i].height * lineSpacing_ : lines_[i].height;
    return h;
}

void TextLayout::Place(const Rect& area, TextAnchor alignment, bool truncate) {
    // Relies on the enum listing left, centre and right for each row, from the top row down: 5
    // gives column 2 and row 1, so middle right.
    int a = static_cast<int>(alignment);
    float hAlign = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    int row = a / 3;                                  // 0 upper, 1 middle, 2 lower
    if (truncate) {
        float used = 0;
        size_t keep = 0;
        for (; keep < lines_.size(); ++keep) {
            // Tests the plain height but advances by the spaced one, as height() does. In an area
            // 45 high, two lines of 20 with spacing 1.5 need 50, so one is kept. The small margin
            // absorbs rounding errors.
            if (used + lines_[keep].height > area.height + 1e-3f) break;
            used += lines_[keep].height * lineSpacing_;
        }
        lines_.resize(keep);
    }
    // Taken after truncation, so the lines that remain are the ones aligned.
    float total = height();
    // The top edge of the first line, with y growing upwards. For an area from 0 to 100 and a
    // total of 40, it is 100, 70 or 40.
    float top = row == 0   ? area.yMax()
                : row == 1 ? area.y + (area.height + total) * 0.5f
                           : area.y + total;
    for (Line& line : lines_) {
        float x = area.x + (area.width - line.width) * hAlign;
        float y = top - line.height;
        for (Run& r : line.runs) {
            // Keeps the width measured in Build; runs follow one another from left to right and
            // share the line's height.
            r.rect = {x, y, r.rect.width, line.height};
            x += r.rect.width;
        }
        top -= line.height * lineSpacing_;
    }
}

}  // namespace engine
