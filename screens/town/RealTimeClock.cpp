#include "screens/town/RealTimeClock.h"

#include "engine/core/Application.h"
#include "engine/platform/Clock.h"

namespace ramparion {

namespace {
// Frame times are sums of 1/60 s; a due time reached up to this much early still counts.
constexpr double kSlack = 1e-7;

double FrameTime() {
    return engine::Application::Current().time().unscaledTime();
}
}  // namespace

double RealTimeClock::Now() const {
    return inBackground_ ? frozenAt_ : FrameTime() + offset_;
}

void RealTimeClock::EnterBackground() {
    if (inBackground_) return;
    frozenAt_ = Now();
    leftAtUtc_ = engine::Clock::Current().UtcNow();
    inBackground_ = true;
}

engine::TimeSpan RealTimeClock::ReturnFromBackground() {
    if (!inBackground_) return engine::TimeSpan::Zero();
    engine::TimeSpan away = engine::Clock::Current().UtcNow() - leftAtUtc_;
    if (away.Ticks() < 0) away = engine::TimeSpan::Zero();
    // Frames stepped while away do not count; the wall clock's span does.
    offset_ = frozenAt_ + away.TotalSeconds() - FrameTime();
    inBackground_ = false;
    return away;
}

engine::WaitAwaiter RealTimeClock::WaitForSeconds(double seconds) const {
    const double due = Now() + seconds;
    return engine::WaitUntil([this, due] { return Now() + kSlack >= due; });
}

}  // namespace ramparion
