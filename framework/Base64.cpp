/*
 * Converts bytes to Base64 text and back, with the decode table built at compile time from the
 * same alphabet that encoding uses. Encoding packs three bytes into a 24-bit number and writes it
 * as four 6-bit digits, and decoding reverses this. Decoding is strict: a length that is not a
 * multiple of four, a space or line break, or misplaced padding throws through Invalid.
 */
#include "framework/Base64.h"

#include <array>

#include "framework/FormatException.h"

namespace ramparion {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    // Characters outside the alphabet keep -1, so one lookup both decodes and validates. The
    // padding sign is among them, so Decode deals with it in its negative branch.
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto kDecode = MakeDecodeTable();

[[noreturn]] void Invalid() {
    throw FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more "
        "than two padding characters, or an illegal character among the padding characters.");
}

}  // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n =
            (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The left-over bytes fill the top of the 24 bits with zeros below: the single byte 0x4D
        // gives the digits 19 and 16, so "TQ==".
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    // Empty text passes this check and decodes to no bytes.
    if (text.size() % 4 != 0) Invalid();
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (padding == 1 && text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            int8_t v = kDecode[static_cast<unsigned char>(c)];
            if (v < 0) {
                // "=" only in the last group's padded places.
                if (c != '=' || !last || j < 4 - padding) Invalid();
                // Padding counts as six zero bits, which keeps the group at 24 bits.
                v = 0;
            }
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        // The last group gives 3 - padding bytes, so "TQ==" yields just 0x4D.
        if (!last || padding < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (!last || padding < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}

}  // namespace ramparion
