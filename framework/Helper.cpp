#include "framework/Helper.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/Random.h"
#include "framework/FormulaCache.h"

namespace ramparion {

namespace {

std::string Grouped(int64_t value) {
    // Work on the magnitude as unsigned so the smallest int64 has a magnitude too.
    const bool negative = value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Length in bytes of the UTF-8 sequence starting with `lead`, 0 when it cannot start one.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool ValidContinuation(const std::string& s, size_t start, size_t length) {
    if (start + length > s.size()) return false;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(s[start + i]) & 0xC0) != 0x80) return false;
    return true;
}

// The text as the peer's ASCII encoder sees it: one "?" per UTF-16 code unit outside ASCII, so a
// character beyond the basic plane gives two. A broken UTF-8 byte decodes to one replacement
// character, hence one "?".
std::string AsciiForDigest(const std::string& input) {
    std::string out;
    out.reserve(input.size());
    for (size_t i = 0; i < input.size();) {
        const auto lead = static_cast<unsigned char>(input[i]);
        const size_t length = Utf8Length(lead);
        if (length == 1) {
            out.push_back(static_cast<char>(lead));
            ++i;
        } else if (length > 1 && ValidContinuation(input, i, length)) {
            out.append(length == 4 ? "??" : "?");
            i += length;
        } else {
            out.push_back('?');
            ++i;
        }
    }
    return out;
}

}  // namespace

double Helper::EvaluationString(const std::string& formula,
                                const std::map<std::string, double>& parameters) {
    return FormulaCache::ForThisThread().Evaluate(formula, parameters);
}

std::string Helper::ConvertNumberToStr(int64_t val) {
    if (val < 1'000'000) return Grouped(val);
    if (val < 1'000'000'000) return Grouped(val / 1'000) + "K";
    if (val < 1'000'000'000'000) return Grouped(val / 1'000'000) + "M";
    return Grouped(val / 1'000'000'000) + "B";
}

std::string Helper::ConvertSecondToStr(int64_t totalSec) {
    if (totalSec < 60) return fmt::format("{}s", totalSec);
    const int64_t seconds = totalSec % 60;
    if (totalSec < 3600) {
        const int64_t minutes = totalSec / 60;
        return seconds != 0 ? fmt::format("{}m{}s", minutes, seconds) : fmt::format("{}m", minutes);
    }
    const int64_t hours = totalSec / 3600;
    const int64_t minutes = totalSec % 3600 / 60;
    if (seconds != 0) return fmt::format("{}h{}m{}s", hours, minutes, seconds);
    if (minutes != 0) return fmt::format("{}h{}m", hours, minutes);
    return fmt::format("{}h", hours);
}

std::string Helper::CreateMD5(const std::string& input) {
    const std::string ascii = AsciiForDigest(input);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(ascii.data(), ascii.size(), digest.data(), &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0F]);
    }
    return out;
}

std::string Helper::MyEscapeURL(const std::string& url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size() * 3);
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                                byte == '.' || byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::vector<int32_t> Helper::GetRandom(int32_t minInclusive, int32_t maxInclusive, int32_t count) {
    const int64_t size = int64_t{maxInclusive} - minInclusive + 1;
    if (size < count) throw std::invalid_argument("");
    std::vector<int32_t> range;
    range.reserve(static_cast<size_t>(std::max<int64_t>(size, 0)));
    for (int64_t v = minInclusive; v <= maxInclusive; ++v) range.push_back(static_cast<int32_t>(v));
    if (size == count) return range;

    std::vector<int32_t> result;
    result.reserve(static_cast<size_t>(std::max(count, 0)));
    auto& random = engine::Random::Default();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = random.Range(0, static_cast<int32_t>(range.size()));
        result.push_back(range[static_cast<size_t>(index)]);
        range.erase(range.begin() + index);
    }
    return result;
}

std::vector<int32_t> Helper::GetRandom(const std::vector<int32_t>& arr, int32_t count) {
    if (static_cast<int64_t>(arr.size()) < count)
        throw std::invalid_argument("count must be less than arr length");
    std::vector<int32_t> indices = GetRandom(0, static_cast<int32_t>(arr.size()) - 1, count);
    std::sort(indices.begin(), indices.end());
    std::vector<int32_t> result;
    result.reserve(indices.size());
    for (const int32_t i : indices) result.push_back(arr[static_cast<size_t>(i)]);
    return result;
}

}  // namespace ramparion
