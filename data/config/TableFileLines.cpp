/*
 * Walks JSON text one character at a time, tracking line, nesting depth and string state, to list
 * the line where each top-level element begins; LineOfRow picks one entry from that list. It does
 * not validate the text: brackets and braces share one depth count.
 */
#include "data/config/TableFileLines.h"

#include <cctype>

namespace ramparion {

std::vector<int> TableFileLines::RowStarts(std::string_view text) {
    std::vector<int> starts;
    int line = 1;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    bool expectElement = false;  // inside the top array, before an element's first character
    for (const char c : text) {
        // Counted ahead of the string check, so that a line break inside a string still advances
        // the line.
        if (c == '\n') ++line;
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (depth == 0) {
            if (c != '[') return {};
            depth = 1;
            expectElement = true;
            continue;
        }
        // Excluding ']' keeps an empty array from reporting a row. The character then goes on to
        // the switch, since it may also open a string or a nested level.
        if (depth == 1 && expectElement && c != ']') {
            starts.push_back(line);
            expectElement = false;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                ++depth;
                break;
            case ']':
            case '}':
                if (--depth == 0) return starts;
                break;
            case ',':
                if (depth == 1) expectElement = true;
                break;
            default:
                break;
        }
    }
    return starts;
}

int TableFileLines::LineOfRow(std::string_view text, int rowIndex) {
    const std::vector<int> starts = RowStarts(text);
    return rowIndex >= 0 && static_cast<size_t>(rowIndex) < starts.size() ? starts[rowIndex] : 0;
}

}  // namespace ramparion
