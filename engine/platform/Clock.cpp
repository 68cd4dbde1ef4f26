/*
 * Converts between UTC and local time for the zone a Clock was given; no zone means UTC. Setting a
 * zone pairs the date library's listed periods with the closing rule parsed from the system zone
 * file. Offset lookups use that rule from the last listed change onward and the library before it.
 * Ticks become whole seconds since 1970 for a lookup, and the offset found is applied to the ticks
 * again. A mutex-guarded holder keeps the current clock, a SystemClock unless another was set.
 */
#include "engine/platform/Clock.h"

#include <date/tz.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/platform/SystemClock.h"

namespace engine {

namespace chr = std::chrono;

namespace {

// The rule a zone file gives for times after its last listed change, in the POSIX TZ form
// "CET-1CEST,M3.5.0,M10.5.0/3". Offsets here are east of UTC (POSIX writes them west).
struct PosixRule {
    struct Day {
        char form = 'M';  // 'J': 1-365 without Feb 29, 'N': 0-365, 'M': month.week.weekday
        int month = 0, week = 0, weekday = 0, day = 0;
        chr::seconds time = chr::hours(2);
    };

    chr::seconds standard{0};
    chr::seconds daylight{0};
    bool hasDaylight = false;
    Day start, end;

    // One index runs through the text and each helper moves it past what it took; any failure
    // refuses the whole rule. In the example above, "-1" gives standard +3600 s, and daylight,
    // having no offset of its own, gets +7200 s.
    static std::optional<PosixRule> Parse(std::string_view text) {
        PosixRule r;
        size_t i = 0;
        if (!Name(text, i)) return std::nullopt;
        auto west = Offset(text, i);
        if (!west) return std::nullopt;
        r.standard = -*west;
        if (i == text.size()) return r;
        if (!Name(text, i)) return std::nullopt;
        r.hasDaylight = true;
        r.daylight = r.standard + chr::hours(1);
        if (i < text.size() && text[i] != ',') {
            auto dst = Offset(text, i);
            if (!dst) return std::nullopt;
            r.daylight = -*dst;
        }
        // Without dates the change days are unknown; the database alone then decides.
        if (i >= text.size() || text[i++] != ',' || !RuleDay(text, i, r.start)) return std::nullopt;
        if (i >= text.size() || text[i++] != ',' || !RuleDay(text, i, r.end)) return std::nullopt;
        if (i != text.size()) return std::nullopt;
        return r;
    }

    // The year is taken from local standard time, because around New Year the UTC year can differ
    // from it.
    bool IsDaylight(date::sys_seconds t) const {
        if (!hasDaylight) return false;
        auto year =
            static_cast<int>(date::year_month_day(date::floor<date::days>(t + standard)).year());
        date::sys_seconds s = Start(year), e = End(year);
        // With a start in October and an end in April, s is after e, so daylight is everything
        // outside the stretch from e to s.
        return s < e ? (t >= s && t < e) : !(t >= e && t < s);
    }

    chr::seconds OffsetAt(date::sys_seconds t) const { return IsDaylight(t) ? daylight : standard; }

  private:
    static bool Name(std::string_view text, size_t& i) {
        size_t from = i;
        if (i < text.size() && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close == std::string_view::npos) return false;
            i = close + 1;
            return close - from > 1;
        }
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
        return i - from >= 3;
    }

    static std::optional<int> Digits(std::string_view text, size_t& i, int maxDigits) {
        int v = 0, n = 0;
        while (i < text.size() && n < maxDigits && text[i] >= '0' && text[i] <= '9') {
            v = v * 10 + (text[i++] - '0');
            ++n;
        }
        return n > 0 ? std::optional<int>(v) : std::nullopt;
    }

    // [+-]hh[:mm[:ss]], hours up to 167 as rule times may be.
    static std::optional<chr::seconds> Offset(std::string_view text, size_t& i) {
        // The sign covers the minutes too: "-3:30" gives -(10800 + 1800) = -12600 s.
        int sign = 1;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
        auto h = Digits(text, i, 3);
        if (!h || *h > 167) return std::nullopt;
        int m = 0, sec = 0;
        if (i < text.size() && text[i] == ':') {
            auto v = Digits(text, ++i, 2);
            if (!v) return std::nullopt;
            m = *v;
            if (i < text.size() && text[i] == ':') {
                auto w = Digits(text, ++i, 2);
                if (!w) return std::nullopt;
                sec = *w;
            }
        }
        return chr::seconds(sign * (*h * 3600 + m * 60 + sec));
    }

    static bool RuleDay(std::string_view text, size_t& i, Day& d) {
        if (i >= text.size()) return false;
        std::optional<int> a, b, c;
        if (text[i] == 'M') {
            d.form = 'M';
            a = Digits(text, ++i, 2);
            if (!a || i >= text.size() || text[i] != '.') return false;
            b = Digits(text, ++i, 1);
            if (!b || i >= text.size() || text[i] != '.') return false;
            c = Digits(text, ++i, 1);
            if (!c || *a < 1 || *a > 12 || *b < 1 || *b > 5 || *c > 6) return false;
            d.month = *a;
            d.week = *b;
            d.weekday = *c;
        } else {
            d.form = text[i] == 'J' ? 'J' : 'N';
            if (d.form == 'J') ++i;
            a = Digits(text, i, 3);
            if (!a || *a > 365 || (d.form == 'J' && *a < 1)) return false;
            d.day = *a;
        }
        // Without a slash the default 02:00 stays. The time may be negative or exceed 24 hours, so
        // "/-1" means 23:00 on the day before.
        if (i < text.size() && text[i] == '/') {
            auto t = Offset(text, ++i);
            if (!t) return false;
            d.time = *t;
        }
        return true;
    }

    static date::sys_days LocalDay(int year, const Day& d) {
        using namespace date;
        sys_days jan1 = year_month_day(date::year(year), January, date::day(1));
        if (d.form == 'N') return jan1 + days(d.day);
        if (d.form == 'J') {
            // Day 60 is March 1 in every year, so from there on a leap year needs one day more to
            // step over February 29.
            bool leap = date::year(year).is_leap();
            return jan1 + days(d.day - 1 + (leap && d.day >= 60 ? 1 : 0));
        }
        sys_days first =
            year_month_day(date::year(year), month(static_cast<unsigned>(d.month)), date::day(1));
        int firstWeekday = static_cast<int>(weekday(first).c_encoding());
        // Takes the first such weekday of the month and adds whole weeks; the loop below steps
        // back when week 5 overshoots. For M10.5.0 in 2024, October 1 is a Tuesday (2), so 1 + 5 +
        // 28 = 34, which becomes 27.
        int dayOfMonth = 1 + (d.weekday - firstWeekday + 7) % 7 + (d.week - 1) * 7;
        auto length = static_cast<int>(static_cast<unsigned>(
            year_month_day_last(date::year(year),
                                month_day_last(month(static_cast<unsigned>(d.month))))
                .day()));
        while (dayOfMonth > length) dayOfMonth -= 7;
        return first + days(dayOfMonth - 1);
    }

    // The start is written in standard time, the end in daylight time.
    date::sys_seconds Start(int year) const {
        // The example rule in 2024 starts at March 31 02:00 minus 1 h and ends at October 27 03:00
        // minus 2 h, both 01:00 UTC.
        return LocalDay(year, start) + start.time - standard;
    }
    date::sys_seconds End(int year) const { return LocalDay(year, end) + end.time - daylight; }
};

}  // namespace

namespace detail {

// A zone of the system database, extended past its last listed change by the rule its file
// gives for later times.
struct ZoneRules {
    struct Offsets {
        chr::seconds offset{0};
        chr::seconds standard{0};
        bool daylight = false;
    };

    const date::time_zone* zone = nullptr;
    std::optional<PosixRule> tail;
    date::sys_seconds tailFrom;

    Offsets At(date::sys_seconds t) const {
        if (tail && t >= tailFrom) {
            bool dst = tail->IsDaylight(t);
            return {dst ? tail->daylight : tail->standard, tail->standard, dst};
        }
        date::sys_info info = zone->get_info(t);
        bool dst = info.save != chr::minutes(0);
        return {info.offset, dst ? StandardBefore(info) : info.offset, dst};
    }

    // Local clock times skipped or repeated by a change read at the standard offset.
    chr::seconds OffsetForLocal(date::local_seconds t) const {
        date::sys_seconds asUtc(t.time_since_epoch());
        // The local reading is taken as if it were UTC, so the true instant is earlier by the
        // offset. The margin tops the +14 h of the easternmost zones, keeping that instant within
        // the rule's range.
        if (tail && asUtc - chr::hours(15) >= tailFrom) {
            // An offset fits when the instant it yields lies in its own season. Under the example
            // rule, 02:30 on March 31, 2024 fits neither and 02:30 on October 27 fits both; either
            // way the standard offset is returned.
            bool standardFits = !tail->IsDaylight(asUtc - tail->standard);
            bool daylightFits = tail->hasDaylight && tail->IsDaylight(asUtc - tail->daylight);
            return !standardFits && daylightFits ? tail->daylight : tail->standard;
        }
        date::local_info info = zone->get_info(t);
        switch (info.result) {
            case date::local_info::unique:
                return info.first.offset;
            case date::local_info::nonexistent:
                // The first period is the one before the gap, and its last second still tells
                // which standard offset applied there.
                return At(info.first.end - chr::seconds(1)).standard;
            default:
                // Of the two periods sharing a repeated reading, the one without daylight saving
                // wins; in autumn that is the second.
                return info.first.save == chr::minutes(0) ? info.first.offset : info.second.offset;
        }
    }

    // The database marks daylight saving but does not say by how much, so the standard offset
    // is the offset of the nearest earlier period without it.
    chr::seconds StandardBefore(const date::sys_info& info) const {
        // Steps back by asking for the second before each period begins. If no period without
        // saving turns up by 1800, a saving of one hour is assumed.
        for (date::sys_info back = info;;) {
            if (back.begin <= date::sys_days(date::year(1800) / 1 / 1))
                return info.offset - chr::hours(1);
            back = zone->get_info(back.begin - chr::seconds(1));
            if (back.save == chr::minutes(0)) return back.offset;
        }
    }

    // A file that is missing, of version 1 or without a parsable rule leaves the tail empty, and
    // the database then answers for all times.
    static std::shared_ptr<const ZoneRules> Make(const date::time_zone* zone) {
        auto rules = std::make_shared<ZoneRules>();
        rules->zone = zone;
        std::ifstream in("/usr/share/zoneinfo/" + std::string(zone->name()), std::ios::binary);
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Version 2+ files end with "\n<rule>\n".
        if (data.size() > 6 && data.compare(0, 4, "TZif") == 0 && data[4] >= '2' &&
            data.back() == '\n') {
            // The search starts before the final newline, so it finds the one that opens the rule.
            size_t from = data.rfind('\n', data.size() - 2);
            if (from != std::string::npos) {
                rules->tail = PosixRule::Parse(
                    std::string_view(data).substr(from + 1, data.size() - from - 2));
                // The period covering the year 9999 begins at the last listed change, where the
                // rule takes over.
                rules->tailFrom = zone->get_info(date::sys_days(date::year(9999) / 1 / 1)).begin;
            }
        }
        return rules;
    }
};

}  // namespace detail

namespace {

// Dividing before subtracting floors times before 1970 as well: half a second before the epoch
// gives -1, not 0.
date::sys_seconds ToSys(DateTime utc) {
    // Floor to whole seconds; ticks are never negative.
    return date::sys_seconds(chr::seconds(utc.Ticks() / TimeSpan::TicksPerSecond -
                                          DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond));
}

date::local_seconds ToLocalSeconds(DateTime local) {
    return date::local_seconds(chr::seconds(local.Ticks() / TimeSpan::TicksPerSecond -
                                            DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond));
}

TimeSpan FromSeconds(chr::seconds s) {
    return TimeSpan(s.count() * TimeSpan::TicksPerSecond);
}

// Shifting by an offset clamps to the calendar's ends rather than failing: the zero date of a save
// must stay usable in any zone.
DateTime Shifted(DateTime value, TimeSpan offset, DateTimeKind kind) {
    // A value that was clamped does not return to its old ticks when shifted back by the same
    // offset.
    int64_t ticks = value.Ticks() + offset.Ticks();
    if (ticks < DateTime::MinTicks) ticks = DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    return DateTime(ticks, kind);
}

// DateTimeOffset keeps whole minutes; historical offsets with seconds lose them.
TimeSpan WholeMinutes(TimeSpan offset) {
    // Integer division cuts toward zero: 1172 s becomes 1140 s, and -1521 s becomes -1500 s.
    return TimeSpan(offset.Ticks() / TimeSpan::TicksPerMinute * TimeSpan::TicksPerMinute);
}

struct CurrentClock {
    std::mutex mutex;
    std::shared_ptr<Clock> clock;
};

// Built on first use, so static initialisers elsewhere can already ask for the clock.
CurrentClock& Holder() {
    static CurrentClock holder;
    return holder;
}

}  // namespace

// Null selects UTC, which is why the queries below test zone_ first; any other zone has its file
// read here.
void Clock::SetTimeZone(const date::time_zone* zone) {
    zone_ = zone == nullptr ? nullptr : detail::ZoneRules::Make(zone);
}

DateTimeOffset Clock::NowOffset() const {
    return ToLocal(UtcNowOffset());
}

// The clock is read once, so date and offset belong to the same instant even around midnight.
DateTimeOffset Clock::Today() const {
    const DateTimeOffset now = NowOffset();
    return DateTimeOffset(now.Date(), now.Offset());
}

TimeSpan Clock::UtcOffset(DateTime utc) const {
    if (!zone_) return TimeSpan::Zero();
    return FromSeconds(zone_->At(ToSys(utc)).offset);
}

TimeSpan Clock::StandardOffsetAt(DateTime utc) const {
    if (!zone_) return TimeSpan::Zero();
    return FromSeconds(zone_->At(ToSys(utc)).standard);
}

bool Clock::IsDaylightSavingTime(DateTime utc) const {
    return zone_ && zone_->At(ToSys(utc)).daylight;
}

// A value marked Local comes back unchanged, so converting twice does not shift twice; any other
// kind is read as UTC.
DateTime Clock::ToLocal(DateTime utc) const {
    if (utc.Kind() == DateTimeKind::Local) return utc;
    return Shifted(utc, UtcOffset(utc), DateTimeKind::Local);
}

// Any kind but Utc is read as local. A repeated hour resolves to standard time, so under the
// example rule 00:30 UTC on October 27, 2024 becomes 02:30 local and returns as 01:30 UTC.
DateTime Clock::ToUtc(DateTime local) const {
    if (local.Kind() == DateTimeKind::Utc) return local;
    if (!zone_) return DateTime::SpecifyKind(local, DateTimeKind::Utc);
    chr::seconds offset = zone_->OffsetForLocal(ToLocalSeconds(local));
    return Shifted(local, -FromSeconds(offset), DateTimeKind::Utc);
}

DateTimeOffset Clock::ToLocal(DateTimeOffset value) const {
    return value.ToOffset(WholeMinutes(UtcOffset(value.UtcDateTime())));
}

std::string Clock::ZoneName() const {
    return zone_ ? std::string(zone_->zone->name()) : std::string("UTC");
}

// A failed lookup throws instead of returning null, because SetTimeZone would take null to mean
// UTC.
const date::time_zone* Clock::FindZone(std::string_view name) {
    try {
        return date::locate_zone(name);
    } catch (const std::exception&) {
        throw std::runtime_error("Unknown time zone " + std::string(name));
    }
}

// The default is created under the lock, so two first callers share one clock; the holder keeps
// ownership.
Clock& Clock::Current() {
    auto& h = Holder();
    std::lock_guard lock(h.mutex);
    if (!h.clock) h.clock = std::make_shared<SystemClock>();
    return *h.clock;
}

// Passing null clears the clock, and the next call to Current makes a new SystemClock.
void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    auto& h = Holder();
    std::lock_guard lock(h.mutex);
    h.clock = std::move(clock);
}

}  // namespace engine
