/*
 * Checks text from markup to draw calls. RichText::Parse turns tags into styled spans,
 * TextLayout::Build breaks the spans into lines of runs for a width, and Place then positions
 * those runs in an area; the last test sends a label through the whole path into a
 * RecordingRenderer. The fixed measurer gives 5 px a character and 12 px a line at size 10, so the
 * expected positions can be worked out by hand.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingRenderer.h"
#include "UiScene.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

using engine::Color;
using engine::RichText;
using engine::TextSpan;

TEST(RichTextTest, TagsBecomeStyledSpans) {
    const Color base = Color::black();
    struct Case {
        const char* text;
        std::vector<TextSpan> spans;
    };
    const Color red = Color::red();
    // The base style is black, size 10, not bold. Nested tags around the same letters yield one
    // span with both styles, not empty spans in between. A tag that is unknown, unclosed, unopened
    // or has an unusable value stays in the text together with its partner, so nothing the user
    // typed disappears.
    const Case cases[] = {
        {"plain", {{"plain", base, 10, false}}},
        {"a<b>bold</b>c",
         {{"a", base, 10, false}, {"bold", base, 10, true}, {"c", base, 10, false}}},
        {"<color=#FF0000>x</color>y", {{"x", red, 10, false}, {"y", base, 10, false}}},
        {"<color=red><size=20>x</size></color>", {{"x", red, 20, false}}},
        {"<size=\"14\">q</size>", {{"q", base, 14, false}}},
        // Whatever is not a well-formed, closed tag is kept as typed.
        {"<i>x</i>", {{"<i>x</i>", base, 10, false}}},
        {"<b>open", {{"<b>open", base, 10, false}}},
        {"a < b > c", {{"a < b > c", base, 10, false}}},
        {"<color=nope>x</color>", {{"<color=nope>x</color>", base, 10, false}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", base, 10, false}}},
        {"x</b>", {{"x</b>", base, 10, false}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Parse(c.text, base, 10, false), c.spans) << c.text;
}

TEST(RichTextTest, OffSwitchShowsTagsLiterally) {
    // The last argument turns markup off, so the whole string comes back as one span in the base
    // style.
    auto spans = RichText::Parse("<b>x</b>", Color::white(), 10, false, false);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "<b>x</b>");
    EXPECT_FALSE(spans[0].bold);
    EXPECT_EQ(RichText::StripTags("<color=#00FF00>Gold</color> x<b>2</b>"), "Gold x2");
}

// Joins the runs of each line, so wrapping can be checked without regard to where the style
// changes.
std::vector<std::string> LineTexts(const engine::TextLayout& l) {
    std::vector<std::string> out;
    for (const auto& line : l.lines()) {
        std::string s;
        for (const auto& r : line.runs) s += r.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextLayoutTest, WrapsAtWordsAndBreaksLongWords) {
    engine::FixedTextMeasurer m;  // size 10: 5 px a code point, 12 px a line
    auto spans = [](const char* t) { return RichText::Parse(t, Color::black(), 10, false); };
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // A width of -1 means no limit, leaving just explicit newlines to break. At 40 px, "one two "
    // is 8 x 5 and fits, and the space at the break stays on its line. A word too long for the
    // width is cut every 20 / 5 = 4 letters, and empty text still gives one empty line.
    const Case cases[] = {
        {"one two three", -1, {"one two three"}}, {"one two three", 40, {"one two ", "three"}},
        {"one\ntwo", -1, {"one", "two"}},         {"abcdefghij", 20, {"abcd", "efgh", "ij"}},
        {"héllo wörld", 30, {"héllo ", "wörld"}}, {"", 50, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineTexts(engine::TextLayout::Build(spans(c.text), m, c.width)), c.lines)
            << c.text;
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheArea) {
    engine::FixedTextMeasurer m;
    struct Case {
        engine::TextAnchor anchor;
        float x, y;  // lower-left of the first run ("ab", 10 x 12)
    };
    // The spare space is 100 - 10 = 90 across and 100 - 12 = 88 up. Upper left uses all of the
    // height, the middle half of each, and lower right all of the width.
    const Case cases[] = {
        {engine::TextAnchor::UpperLeft, 0, 88},
        {engine::TextAnchor::MiddleCenter, 45, 44},
        {engine::TextAnchor::LowerRight, 90, 0},
    };
    for (const Case& c : cases) {
        // Built anew for each case because Place writes positions into the layout.
        auto l = engine::TextLayout::Build(RichText::Parse("ab", Color::black(), 10, false), m, -1);
        l.Place({0, 0, 100, 100}, c.anchor, false);
        EXPECT_FLOAT_EQ(l.lines()[0].runs[0].rect.x, c.x);
        EXPECT_FLOAT_EQ(l.lines()[0].runs[0].rect.y, c.y);
    }
}

TEST(TextLayoutTest, TruncateDropsLinesThatDoNotFit) {
    engine::FixedTextMeasurer m;
    auto l =
        engine::TextLayout::Build(RichText::Parse("a\nb\nc", Color::black(), 10, false), m, -1);
    // Three lines need 36 px and the area has 30, so the two that fit, 24 px, are kept.
    l.Place({0, 0, 100, 30}, engine::TextAnchor::UpperLeft, true);
    EXPECT_EQ(l.lines().size(), 2u);
}

TEST(TextDrawTest, RunsCarryTheirStyleAndTheCanvasScale) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas("Canvas");
    canvas->SetScaleFactor(2);
    auto* text = uitest::MakeNode<engine::Text>("Label", canvas, 10, 10, 200, 50);
    text->SetFontSize(10);
    text->SetColor(Color::white());
    text->SetText("a<color=#0000FF><b>bc</b></color>");
    uitest::RecordingRenderer r;
    // Draws without an explicit layout call, and each run becomes one call, hence two calls for
    // "a" and "bc".
    engine::CanvasSystem::Current().Draw(r);
    ASSERT_EQ(r.calls.size(), 2u);
    EXPECT_EQ(r.calls[0].text, "a");
    EXPECT_EQ(r.calls[1].text, "bc");
    EXPECT_TRUE(r.calls[1].bold);
    EXPECT_EQ(r.calls[1].color, Color::blue());
    // Size 10 is doubled by the canvas scale, so the renderer receives screen pixels, not canvas
    // units.
    EXPECT_FLOAT_EQ(r.calls[1].fontSize, 20);
    // Upper-left in a 200 x 50 box at (10, 10), all doubled.
    EXPECT_FLOAT_EQ(r.calls[0].rect.x, 20);
    EXPECT_FLOAT_EQ(r.calls[0].rect.y, 20 + 2 * (50 - 12));
    // The second run starts where "a" ends: 20 + 5 x 2 = 30.
    EXPECT_FLOAT_EQ(r.calls[1].rect.x, 30);
}

}  // namespace
