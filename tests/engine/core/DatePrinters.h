/*
 * GoogleTest finds these overloads through argument-dependent lookup, so they must stay in the
 * namespace of the types they print.
 */
#pragma once
// Readable test failure output for dates and spans.
#include <ostream>

#include "engine/core/DateTime.h"
#include "engine/core/DateTimeOffset.h"
#include "engine/core/TimeSpan.h"

namespace engine {

inline void PrintTo(const TimeSpan& span, std::ostream* os) {
    *os << span.ToString();
}
// Two dates can compare equal and differ in kind, so it is printed too.
inline void PrintTo(const DateTime& date, std::ostream* os) {
    *os << date.ToString("yyyy-MM-dd HH:mm:ss.fffffff") << " kind "
        << static_cast<int>(date.Kind());
}
inline void PrintTo(const DateTimeOffset& date, std::ostream* os) {
    *os << date.ToString("yyyy-MM-dd HH:mm:ss.fffffff zzz");
}

}  // namespace engine
