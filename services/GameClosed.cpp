#include "services/GameClosed.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace ramparion {

std::string ToIsoString(const engine::DateTimeOffset& value) {
    std::string text = value.ClockDateTime().ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    int64_t fraction = value.ClockDateTime().Ticks() % engine::TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        std::string f = buf;
        while (f.back() == '0') f.pop_back();
        text += f;
    }
    int64_t minutes = value.Offset().Ticks() / engine::TimeSpan::TicksPerMinute;
    char off[32];
    std::snprintf(off, sizeof off, "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                  static_cast<long long>((minutes < 0 ? -minutes : minutes) / 60),
                  static_cast<long long>((minutes < 0 ? -minutes : minutes) % 60));
    return text + off;
}

std::optional<engine::DateTimeOffset> ParseIsoDateTimeOffset(const std::string& text) {
    if (text.size() < 19) return std::nullopt;
    auto clock =
        engine::DateTime::TryParseExact(text.substr(0, 19), "yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    if (!clock) return std::nullopt;
    size_t i = 19;
    int64_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        int64_t scale = engine::TimeSpan::TicksPerSecond;
        ++i;
        size_t digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            if (digits < 7) {
                scale /= 10;
                fraction += (text[i] - '0') * scale;
            }
            ++digits;
            ++i;
        }
        if (digits == 0) return std::nullopt;
    }
    int64_t offsetMinutes = 0;
    if (i < text.size() && text[i] == 'Z') {
        ++i;
    } else if (i + 6 == text.size() && (text[i] == '+' || text[i] == '-') && text[i + 3] == ':') {
        auto num = [&](size_t at) -> int {
            if (!std::isdigit(static_cast<unsigned char>(text[at])) ||
                !std::isdigit(static_cast<unsigned char>(text[at + 1])))
                return -1;
            return (text[at] - '0') * 10 + (text[at + 1] - '0');
        };
        int h = num(i + 1), m = num(i + 4);
        if (h < 0 || m < 0 || h > 14 || m > 59) return std::nullopt;
        offsetMinutes = (h * 60 + m) * (text[i] == '-' ? -1 : 1);
        i += 6;
    } else {
        return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return engine::DateTimeOffset(
        clock->Ticks() + fraction,
        engine::TimeSpan(offsetMinutes * engine::TimeSpan::TicksPerMinute));
}

std::string GameClosed::ToJson() const {
    nlohmann::ordered_json j = {{"BattleMode", static_cast<int32_t>(BattleMode)},
                                {"LevelNumber", LevelNumber},
                                {"Progress", Progress},
                                {"UTCTimeStart", ToIsoString(UTCTimeStart)}};
    return j.dump();
}

std::optional<GameClosed> GameClosed::FromJson(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    try {
        GameClosed g;
        int32_t mode = j.at("BattleMode").get<int32_t>();
        if (mode < 0 || mode > 2) return std::nullopt;
        g.BattleMode = static_cast<ramparion::BattleMode>(mode);
        g.LevelNumber = j.at("LevelNumber").get<int32_t>();
        g.Progress = j.at("Progress").get<int32_t>();
        auto start = ParseIsoDateTimeOffset(j.at("UTCTimeStart").get<std::string>());
        if (!start) return std::nullopt;
        g.UTCTimeStart = *start;
        return g;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace ramparion
