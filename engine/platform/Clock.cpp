#include "engine/platform/Clock.h"

#include <date/tz.h>

#include <chrono>
#include <mutex>
#include <stdexcept>

#include "engine/platform/SystemClock.h"

namespace engine {

namespace chr = std::chrono;

namespace detail {

// A zone of the system database.
struct ZoneRules {
    const date::time_zone* zone = nullptr;

    date::sys_info Info(date::sys_seconds t) const { return zone->get_info(t); }
    date::local_info Info(date::local_seconds t) const { return zone->get_info(t); }

    // The database marks daylight saving but does not say by how much, so the standard offset
    // is the offset of the nearest earlier period without it.
    chr::seconds StandardOffset(date::sys_seconds t) const {
        date::sys_info info = Info(t);
        for (date::sys_info back = info; back.save != chr::minutes(0);) {
            if (back.begin <= date::sys_days(date::year(1800) / 1 / 1))
                return info.offset - chr::hours(1);
            back = zone->get_info(back.begin - chr::seconds(1));
            if (back.save == chr::minutes(0)) return back.offset;
        }
        return info.offset;
    }

    static std::shared_ptr<const ZoneRules> Make(const date::time_zone* zone) {
        auto rules = std::make_shared<ZoneRules>();
        rules->zone = zone;
        return rules;
    }
};

}  // namespace detail

namespace {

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
    int64_t ticks = value.Ticks() + offset.Ticks();
    if (ticks < DateTime::MinTicks) ticks = DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    return DateTime(ticks, kind);
}

// DateTimeOffset keeps whole minutes; historical offsets with seconds lose them.
TimeSpan WholeMinutes(TimeSpan offset) {
    return TimeSpan(offset.Ticks() / TimeSpan::TicksPerMinute * TimeSpan::TicksPerMinute);
}

struct CurrentClock {
    std::mutex mutex;
    std::shared_ptr<Clock> clock;
};

CurrentClock& Holder() {
    static CurrentClock holder;
    return holder;
}

}  // namespace

void Clock::SetTimeZone(const date::time_zone* zone) {
    zone_ = zone == nullptr ? nullptr : detail::ZoneRules::Make(zone);
}

DateTimeOffset Clock::NowOffset() const {
    return ToLocal(UtcNowOffset());
}

TimeSpan Clock::UtcOffset(DateTime utc) const {
    if (!zone_) return TimeSpan::Zero();
    return FromSeconds(zone_->Info(ToSys(utc)).offset);
}

TimeSpan Clock::StandardOffsetAt(DateTime utc) const {
    if (!zone_) return TimeSpan::Zero();
    return FromSeconds(zone_->StandardOffset(ToSys(utc)));
}

bool Clock::IsDaylightSavingTime(DateTime utc) const {
    return zone_ && zone_->Info(ToSys(utc)).save != chr::minutes(0);
}

DateTime Clock::ToLocal(DateTime utc) const {
    if (utc.Kind() == DateTimeKind::Local) return utc;
    return Shifted(utc, UtcOffset(utc), DateTimeKind::Local);
}

DateTime Clock::ToUtc(DateTime local) const {
    if (local.Kind() == DateTimeKind::Utc) return local;
    if (!zone_) return DateTime::SpecifyKind(local, DateTimeKind::Utc);
    date::local_info info = zone_->Info(ToLocalSeconds(local));
    chr::seconds offset = info.first.offset;
    switch (info.result) {
        case date::local_info::unique:
            break;
        case date::local_info::nonexistent:
            offset = zone_->StandardOffset(info.first.end - chr::seconds(1));
            break;
        case date::local_info::ambiguous:
            offset = info.first.save == chr::minutes(0) ? info.first.offset : info.second.offset;
            break;
    }
    return Shifted(local, -FromSeconds(offset), DateTimeKind::Utc);
}

DateTimeOffset Clock::ToLocal(DateTimeOffset value) const {
    return value.ToOffset(WholeMinutes(UtcOffset(value.UtcDateTime())));
}

std::string Clock::ZoneName() const {
    return zone_ ? std::string(zone_->zone->name()) : std::string("UTC");
}

const date::time_zone* Clock::FindZone(std::string_view name) {
    try {
        return date::locate_zone(name);
    } catch (const std::exception&) {
        throw std::runtime_error("Unknown time zone " + std::string(name));
    }
}

Clock& Clock::Current() {
    auto& h = Holder();
    std::lock_guard lock(h.mutex);
    if (!h.clock) h.clock = std::make_shared<SystemClock>();
    return *h.clock;
}

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    auto& h = Holder();
    std::lock_guard lock(h.mutex);
    h.clock = std::move(clock);
}

}  // namespace engine
