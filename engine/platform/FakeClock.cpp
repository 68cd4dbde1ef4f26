/*
 * Holds the current instant as a single atomic tick count: Set rejects local times and stores the
 * ticks, and Advance goes through Set, while zone names are resolved by the base class.
 */
#include "engine/platform/FakeClock.h"

#include <stdexcept>

namespace engine {

FakeClock::FakeClock(DateTime utc, std::string_view zone) : ticks_(0) {
    SetZone(zone);
    Set(utc);
}

DateTime FakeClock::UtcNow() const {
    return DateTime(ticks_.load(), DateTimeKind::Utc);
}

void FakeClock::Set(DateTime utc) {
    if (utc.Kind() == DateTimeKind::Local)
        throw std::invalid_argument("FakeClock::Set takes a UTC time");
    ticks_ = utc.Ticks();
}

void FakeClock::Advance(TimeSpan span) {
    Set(UtcNow() + span);
}

void FakeClock::SetZone(std::string_view zone) {
    SetTimeZone(FindZone(zone));
}

}  // namespace engine
