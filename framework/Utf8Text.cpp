/*
 * Walks text one UTF-8 sequence at a time: SequenceLength judges the bytes at a position, and the
 * public methods advance their index by its result. That result is at least 1 and never reaches
 * past the end of the text, so the loops finish on any input; empty text skips them.
 */
#include "framework/Utf8Text.h"

namespace ramparion {

// `pos` must be below text.size(), because the lead byte is read without a check.
size_t Utf8Text::SequenceLength(std::string_view text, size_t pos, bool& valid) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    valid = true;
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80,
                  high = 0xBF;  // range of the second byte; excludes overlongs/surrogates
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // After F4, a second byte above 8F would pass U+10FFFF, the last code point.
        if (lead == 0xF4) high = 0x8F;
    } else {
        valid = false;
        return 1;
    }
    // A broken sequence counts as one unit over its longest valid start, as decoders replace it.
    for (size_t i = 1; i < length; ++i) {
        // The size test comes first, so a cut-off sequence is not read past the end. E2 82 at the
        // end of the text returns 2 and is replaced as one unit; E2 41 returns 1, and 41 is then
        // read as "A".
        const bool inRange = pos + i < text.size() && (i == 1 ? byte(i) >= low && byte(i) <= high
                                                              : (byte(i) & 0xC0) == 0x80);
        if (!inRange) {
            valid = false;
            return i;
        }
    }
    return length;
}

std::string Utf8Text::Sanitize(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        bool valid = false;
        const size_t length = SequenceLength(bytes, i, valid);
        if (valid)
            out.append(bytes.substr(i, length));
        else
            out.append("\xEF\xBF\xBD");
        i += length;
    }
    return out;
}

bool Utf8Text::IsValid(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        bool valid = false;
        i += SequenceLength(bytes, i, valid);
        if (!valid) return false;
    }
    return true;
}

std::string Utf8Text::ToAsciiWithQuestionMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        bool valid = false;
        const size_t length = SequenceLength(text, i, valid);
        if (valid && length == 1)
            out.push_back(text[i]);
        else
            out.append(valid && length == 4 ? "??" : "?");
        i += length;
    }
    return out;
}

}  // namespace ramparion
