/*
 * Scans the text once, copying characters into a pending buffer and turning accepted tags into
 * style changes. ParseTag decides whether a bracketed piece is well formed and which style it
 * would set; Parse decides whether it takes effect, saving the previous style on a stack for the
 * closing tag to restore. Pending text becomes a span whenever the style is about to change.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <string>

namespace engine {

namespace {

struct Style {
    Color color;
    float size;
    bool bold;
};

// Parse uses the value as an index into its table of closing tags, so both must keep the same
// order.
enum class TagKind { Color, Bold, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    Style applied{};  // the style an opening tag sets
};

// `body` is the text between the brackets. The style starts as a copy of the current one, so a
// nested tag changes one property and inherits the rest. `out` may be partly filled even when the
// result is false.
bool ParseTag(std::string_view body, const Style& current, Tag& out) {
    bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    std::string_view name = body, value;
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        // Removes one matching pair of quotes; a mismatched pair stays in the value and makes the
        // size or colour fail to parse.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    out.closing = closing;
    out.applied = current;
    if (name == "b") {
        if (!value.empty()) return false;
        out.kind = TagKind::Bold;
        out.applied.bold = true;
        return true;
    }
    if (name == "color") {
        out.kind = TagKind::Color;
        if (closing) return value.empty();
        return RichText::ParseColor(value, out.applied.color);
    }
    if (name == "size") {
        out.kind = TagKind::Size;
        if (closing) return value.empty();
        float v = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        // The number must use up the whole value and be positive, so "12px" and "0" are rejected.
        if (ec != std::errc() || p != value.data() + value.size() || v <= 0) return false;
        out.applied.size = v;
        return true;
    }
    return false;
}

}  // namespace

// Names match exactly, in lower case; an unknown one leaves `out` untouched.
bool RichText::ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') {
        // A string_view need not end in a null character, so a copy supplies the C string.
        std::string s(value);
        return Color::TryParseHtml(s.c_str(), out);
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"red", Color::red()},     {"green", Color::green()}, {"blue", Color::blue()},
        {"white", Color::white()}, {"black", Color::black()}, {"yellow", {1, 1, 0, 1}},
        {"grey", Color::gray()},   {"gray", Color::gray()},   {"orange", {1, 0.647f, 0, 1}},
        {"cyan", {0, 1, 1, 1}},    {"magenta", {1, 0, 1, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
        {"clear", Color::clear()}};
    for (const auto& n : kNames)
        if (n.name == value) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<TextSpan> RichText::Parse(std::string_view text, Color color, float fontSize, bool bold,
                                      bool rich) {
    std::vector<TextSpan> spans;
    std::vector<std::pair<TagKind, Style>> stack;  // style before each open tag
    Style style{color, fontSize, bold};
    std::string pending;
    // Must run before `style` changes, since the pending text belongs to the old style. Equal
    // neighbours are merged: "a<b></b>b" gives the single span "ab".
    auto flush = [&] {
        if (pending.empty()) return;
        if (!spans.empty() && spans.back().color == style.color &&
            spans.back().fontSize == style.size && spans.back().bold == style.bold)
            spans.back().text += pending;
        else
            spans.push_back({pending, style.color, style.size, style.bold});
        pending.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            Tag tag{};
            if (close != std::string_view::npos &&
                ParseTag(text.substr(i + 1, close - i - 1), style, tag)) {
                static constexpr std::string_view kClose[] = {"</color>", "</b>", "</size>"};
                // An opening tag needs its closing tag somewhere after it, so the tag in "<b>hi"
                // stays as text.
                bool closedLater = text.find(kClose[static_cast<int>(tag.kind)], close + 1) !=
                                   std::string_view::npos;
                if (!tag.closing && closedLater) {
                    flush();
                    stack.emplace_back(tag.kind, style);
                    style = tag.applied;
                    i = close + 1;
                    continue;
                }
                // A closing tag has to match the innermost open one: in "<b><size=20>x</b></size>"
                // the "</b>" is kept as text.
                if (!stack.empty() && stack.back().first == tag.kind) {
                    flush();
                    style = stack.back().second;
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is taken, so in "a < b <b>c</b>" the stray "<" is copied and the real
        // tag after it is still found.
        pending += text[i];
        ++i;
    }
    flush();
    return spans;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // The base style has no say in which tags are accepted, so any values serve here.
    for (const auto& s : Parse(text, Color::white(), 1, false, true)) out += s.text;
    return out;
}

}  // namespace engine
