#pragma once
// The wall clock: UTC now and the local time zone, swappable so tests can jump and cross DST.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/DateTimeOffset.h"
#include "engine/core/TimeSpan.h"

namespace date {
class time_zone;
}

namespace engine {

namespace detail {
struct ZoneRules;
}

// Game logic reads wall time only through Clock::Current(); SystemClock alone asks the OS.
// Zone rules come from the system's time zone database.
class Clock {
  public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    // Local time now, kind Local.
    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTimeOffset NowOffset() const;
    // Local midnight of today, at the local offset now (the calendar day the player lives in).
    DateTimeOffset Today() const;
    DateTimeOffset UtcNowOffset() const { return DateTimeOffset::FromUtc(UtcNow()); }

    // Offset of local time from UTC at that instant, daylight saving included.
    virtual TimeSpan UtcOffset(DateTime utc) const;
    // The zone's offset without daylight saving, now.
    TimeSpan StandardOffset() const { return StandardOffsetAt(UtcNow()); }
    TimeSpan StandardOffsetAt(DateTime utc) const;
    bool IsDaylightSavingTime(DateTime utc) const;

    // A Local input is returned as it is (and a Utc one by ToUtc).
    DateTime ToLocal(DateTime utc) const;
    // Clock times skipped or repeated by a DST change are read at the standard offset.
    DateTime ToUtc(DateTime local) const;
    // The same instant at the local offset of that instant.
    DateTimeOffset ToLocal(DateTimeOffset value) const;

    // IANA name of the zone ("Europe/Berlin"), "UTC" without one.
    std::string ZoneName() const;

    static Clock& Current();
    // nullptr goes back to the system clock.
    static void SetCurrent(std::shared_ptr<Clock> clock);

  protected:
    Clock() = default;
    // Throws std::runtime_error "Unknown time zone <name>".
    static const date::time_zone* FindZone(std::string_view name);
    // nullptr means UTC.
    void SetTimeZone(const date::time_zone* zone);

  private:
    std::shared_ptr<const detail::ZoneRules> zone_;
};

}  // namespace engine
